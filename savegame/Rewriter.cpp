/*
 * Produces a header file front to back by mixing stretches copied from a source with freshly
 * written integers, sending the bytes either to a file or to a digest. Small values gather in
 * pending_ and go out before a copy, so output keeps the order of the calls. Writing a value does
 * not move the source position, so a sequence must seek past the old bytes it replaces. A sequence
 * can end with values still pending, so Finish must follow the last write.
 */
#include "Rewriter.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "Endian.h"

namespace vdhpromo {

SavegameRewriter::SavegameRewriter(io::File& source, io::File& destination)
    : source_(source), destination_(&destination) {
    pending_.reserve(std::size_t{64} << 10);
}

SavegameRewriter::SavegameRewriter(io::File& source, ContentDigest& digest)
    : source_(source), digest_(&digest) {
    pending_.reserve(std::size_t{64} << 10);
}

namespace {

// Adds count bytes of source from offset to digest; fewer only where the source ends.
std::int64_t DigestSegment(io::File& source, std::int64_t offset, std::int64_t count,
                           ContentDigest& digest) {
    std::vector<std::byte> chunk(std::size_t{64} << 10);
    std::int64_t done = 0;
    while (done < count) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(count - done, static_cast<std::int64_t>(chunk.size())));
        // A short read is not the end: the loop resumes after the bytes it got, and only a read of
        // zero stops it.
        const std::size_t n = source.ReadAt(offset + done, std::span(chunk).first(want));
        if (n == 0) {
            break;
        }
        digest.Add(std::span(chunk).first(n));
        done += static_cast<std::int64_t>(n);
    }
    return done;
}

}  // namespace

void SavegameRewriter::SeekSource(std::int64_t offset) {
    if (offset < 0) {
        throw SavegameWriteError();
    }
    sourcePosition_ = offset;
}

void SavegameRewriter::CopySegment(std::int64_t count) {
    // Offsets out of order arrive here as a negative count: a source of 1000 bytes with goldOffset
    // 1004 asks for -4.
    if (count < 0) {
        throw SavegameWriteError();
    }
    if (count == 0) {
        return;
    }
    Finish();
    std::int64_t copied = 0;
    try {
        copied = destination_ != nullptr ? destination_->CopyFrom(source_, sourcePosition_, count)
                                         : DigestSegment(source_, sourcePosition_, count, *digest_);
    } catch (const io::FileError& error) {
        throw SavegameWriteError(error.ErrorKind() == io::FileError::Kind::NoSpace);
    }
    // The sink may already hold part of the segment, so a short copy cannot simply be retried.
    if (copied != count) {
        throw SavegameWriteError();
    }
    sourcePosition_ += count;
}

void SavegameRewriter::WriteValue(std::uint64_t value, int width) {
    if (width != 4 && width != 8) {
        throw SavegameWriteError();
    }
    const auto bytes = StoreLittleEndian(value);
    // Higher bytes are dropped: 258 at width 4 is stored as 02 01 00 00.
    pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + width);
    if (pending_.size() >= (std::size_t{64} << 10)) {
        Finish();
    }
}

void SavegameRewriter::Finish() {
    if (pending_.empty()) {
        return;
    }
    try {
        if (destination_ != nullptr) {
            destination_->Write(pending_);
        } else {
            digest_->Add(pending_);
        }
    } catch (const io::FileError& error) {
        // Cleared on failure too, so that a later Finish does not send the same bytes twice.
        pending_.clear();
        throw SavegameWriteError(error.ErrorKind() == io::FileError::Kind::NoSpace);
    }
    pending_.clear();
}

void SavegameRewriter::WriteBytes(std::span<const std::byte> bytes) {
    Finish();
    if (destination_ != nullptr) {
        destination_->Write(bytes);
    } else {
        digest_->Add(bytes);
    }
}

std::int64_t SavegameRewriter::SourceSize() const {
    try {
        return source_.Size();
    } catch (const io::FileError&) {
        throw SavegameWriteError();
    }
}

void RewriteQuestKeyList(SavegameRewriter& rewriter, const SavegameState& state) {
    const std::int64_t sourceSize = rewriter.SourceSize();
    rewriter.SeekSource(0);
    rewriter.CopySegment(state.questKeyListOffset);
    rewriter.WriteValue(state.questKeys.size(), 4);
    for (const QuestKey key : state.questKeys) {
        rewriter.WriteValue(key, 4);
    }
    // Skips the old list using its offset in the source, whatever the new length. With the list at
    // 100, gold at 116 and two keys, 12 bytes replace 16.
    rewriter.SeekSource(state.goldOffset);
    rewriter.CopySegment(sourceSize - state.goldOffset);
}

void WriteExperienceAndGold(SavegameRewriter& rewriter, const SavegameState& state) {
    constexpr std::int64_t ExperienceWidth = 8;
    constexpr std::int64_t GoldWidth = 4;
    rewriter.SeekSource(0);
    std::int64_t copiedTo = 0;
    for (const CharacterSlot& slot : state.characters) {
        // Slots must come in ascending file order. With experience at 40 and 90, this copies 40
        // bytes, then 42 from position 48.
        rewriter.CopySegment(slot.experienceOffset - copiedTo);
        rewriter.WriteValue(static_cast<std::uint64_t>(slot.experience), ExperienceWidth);
        copiedTo = slot.experienceOffset + ExperienceWidth;
        rewriter.SeekSource(copiedTo);
    }
    rewriter.CopySegment(state.goldOffset - copiedTo);
    rewriter.WriteValue(state.gold, GoldWidth);
    rewriter.SeekSource(state.goldOffset + GoldWidth);
    rewriter.CopySegment(rewriter.SourceSize() - state.goldOffset - GoldWidth);
}

}  // namespace vdhpromo
