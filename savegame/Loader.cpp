#include <algorithm>
#include <array>
#include <cstring>

#include "Endian.h"
#include "File.h"
#include "Layout.h"
#include "Messages.h"
#include "Savegame.h"

namespace vdhpromo {

namespace L = layout;

namespace {

std::string_view ProblemText(FormatProblem problem) {
    switch (problem) {
        case FormatProblem::TooShort:
            return FileTooShortMessage;
        case FormatProblem::Invalid:
            return InvalidSavegameMessage;
        case FormatProblem::DuplicateQuestKeys:
            return DuplicateKeysMessage;
        case FormatProblem::OnSeveralQuests:
            return MultipleQuestsMessage;
    }
    return InvalidSavegameMessage;
}

}  // namespace

SavegameFormatError::SavegameFormatError(FormatProblem problem, std::int64_t offset,
                                         std::string field)
    : std::runtime_error(std::string(ProblemText(problem))),
      problem_(problem),
      offset_(offset),
      field_(std::move(field)) {}

SavegameFormatError::SavegameFormatError(FormatProblem problem, std::string characterName)
    : std::runtime_error(characterName + std::string(ProblemText(problem))),
      problem_(problem),
      offset_(-1),
      characterName_(std::move(characterName)) {}

std::size_t MemorySource::ReadAt(std::int64_t offset, std::span<std::byte> out) {
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= data_.size()) {
        return 0;
    }
    const std::size_t start = static_cast<std::size_t>(offset);
    const std::size_t n = std::min(out.size(), data_.size() - start);
    std::memcpy(out.data(), data_.data() + start, n);
    return n;
}

namespace {

[[noreturn]] void FailTooShort(std::int64_t offset, const char* field) {
    throw SavegameFormatError(FormatProblem::TooShort, offset, field);
}
[[noreturn]] void FailInvalid(std::int64_t offset, const char* field) {
    throw SavegameFormatError(FormatProblem::Invalid, offset, field);
}

// A read failure of the file counts as the file ending there.
class FileSource final : public ByteSource {
  public:
    explicit FileSource(io::File& file) : file_(file) {}
    std::size_t ReadAt(std::int64_t offset, std::span<std::byte> out) override {
        try {
            return file_.ReadAt(offset, out);
        } catch (const io::FileError&) {
            return 0;
        }
    }

  private:
    io::File& file_;
};

// Walks the source from front to back. Blocks are read whole or the walk fails as too short;
// skipped stretches are never read, only stepped over.
class HeaderReader {
  public:
    explicit HeaderReader(ByteSource& source) : source_(source) {}

    std::int64_t Position() const { return position_; }
    void Seek(std::int64_t offset) { position_ = offset; }
    // Counts are below 2^24 and record sizes small, so the position stays far below 2^63.
    void Skip(std::int64_t count) { position_ += count; }

    // A block of the file and where it starts, so that a bad field can be named by offset.
    template <std::size_t N>
    struct Block {
        std::array<std::byte, N> bytes;
        std::int64_t start = 0;
        const char* name = "";
    };

    template <std::size_t N>
    Block<N> Read(const char* name) {
        Block<N> block{{}, position_, name};
        if (source_.ReadAt(position_, block.bytes) != N) {
            FailTooShort(position_, name);
        }
        position_ += static_cast<std::int64_t>(N);
        return block;
    }

    // Reads up to out.size() bytes; returns how many arrived.
    std::size_t ReadSome(std::span<std::byte> out) {
        const std::size_t n = source_.ReadAt(position_, out);
        position_ += static_cast<std::int64_t>(n);
        return n;
    }

  private:
    ByteSource& source_;
    std::int64_t position_ = 0;
};

template <std::size_t N>
using Block = HeaderReader::Block<N>;

template <std::size_t N>
std::uint64_t Field(const Block<N>& block, std::int64_t offset, std::size_t width) {
    return LoadLittleEndian(
        std::span<const std::byte>(block.bytes).subspan(static_cast<std::size_t>(offset), width));
}

std::uint8_t Byte(std::span<const std::byte> block, std::int64_t offset) {
    return std::to_integer<std::uint8_t>(block[static_cast<std::size_t>(offset)]);
}

// A 24-bit count field: three value bytes and a fourth that must be 0.
template <std::size_t N>
std::int64_t Count24(const Block<N>& block, std::int64_t offset, const char* field) {
    if (Byte(block.bytes, offset + 3) != 0) {
        FailInvalid(block.start + offset, field);
    }
    return static_cast<std::int64_t>(Field(block, offset, 3));
}

// A 4-byte number whose first byte is at most max and whose other bytes are 0.
template <std::size_t N>
std::uint8_t SmallCode(const Block<N>& block, std::int64_t offset, std::uint8_t max,
                       const char* field) {
    const auto bytes = std::span<const std::byte>(block.bytes);
    if (Byte(bytes, offset + 1) != 0 || Byte(bytes, offset + 2) != 0 ||
        Byte(bytes, offset + 3) != 0 || Byte(bytes, offset) > max) {
        FailInvalid(block.start + offset, field);
    }
    return Byte(bytes, offset);
}

void ReadCharacter(HeaderReader& reader, CharacterSlot& slot) {
    slot.experienceOffset = reader.Position() + L::ExperienceOffset;

    const auto head = reader.Read<L::HeadBlockSize>("character head block");
    const auto* name = reinterpret_cast<const char*>(head.bytes.data() + L::NameOffset);
    slot.name.assign(name, strnlen(name, L::NameSize));
    const std::uint64_t experience = Field(head, L::ExperienceOffset, L::ExperienceSize);
    if (experience >> 63 != 0) {
        FailInvalid(slot.experienceOffset, "experience");
    }
    slot.experience = static_cast<std::int64_t>(experience);
    reader.Skip(L::FirstListRecordSize *
                Count24(head, L::FirstListCountOffset, "first list count"));

    const auto middle = reader.Read<L::MiddleBlockSize>("character middle block");
    reader.Skip(L::SecondListRecordSize *
                Count24(middle, L::SecondListCountOffset, "second list count"));

    const auto flags = reader.Read<L::FlagTableSize>("flag table");
    std::int64_t set = 0;
    for (std::int64_t i = 0; i < L::FlagCount; ++i) {
        set += SmallCode(flags, i * L::FlagSize, 1, "flag");
    }
    reader.Skip(L::ThirdListRecordSize * set);

    slot.classBlockOffset = reader.Position();
    const auto classBlock = reader.Read<L::ClassBlockSize>("class block");
    slot.classCode = static_cast<ClassCode>(
        SmallCode(classBlock, L::ClassCodeOffset, L::MaxClassCode, "class code"));
    slot.raceCode = static_cast<RaceCode>(
        SmallCode(classBlock, L::RaceCodeOffset, L::MaxRaceCode, "race code"));
    reader.Skip(L::TailBlockSize);
}

// Reads the keys in large chunks through a cache-sized buffer, checking each chunk before the
// next, and appends them without first zero-filling the list.
void ReadQuestKeys(HeaderReader& reader, std::int64_t count, std::vector<QuestKey>& keys) {
    constexpr std::size_t ChunkKeys = std::size_t{1} << 16;
    keys.clear();
    keys.reserve(static_cast<std::size_t>(count));  // address space only until keys arrive
    std::vector<QuestKey> chunk(std::min(static_cast<std::size_t>(count), ChunkKeys));
    const auto raw = std::as_writable_bytes(std::span(chunk));
    std::size_t remaining = static_cast<std::size_t>(count);
    while (remaining > 0) {
        const std::size_t want = std::min(remaining, ChunkKeys);
        const std::int64_t chunkStart = reader.Position();
        const std::size_t got =
            reader.ReadSome(raw.first(want * L::QuestKeySize)) / L::QuestKeySize;
        for (std::size_t i = 0; i < got; ++i) {
            const auto key = raw.subspan(i * L::QuestKeySize, L::QuestKeySize);
            if (Byte(key, 3) != 0) {
                FailInvalid(chunkStart + static_cast<std::int64_t>(i) * L::QuestKeySize,
                            "quest key");
            }
            chunk[i] = static_cast<QuestKey>(LoadLittleEndian(key.first(3)));
        }
        if (got < want) {
            FailTooShort(chunkStart + static_cast<std::int64_t>(got) * L::QuestKeySize,
                         "quest key");
        }
        keys.insert(keys.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(want));
        remaining -= want;
    }
}

void ReadPartyBlock(HeaderReader& reader, SavegameState& state) {
    const auto entryCount = reader.Read<L::PartyEntryCountSize>("party entry count");
    const std::uint8_t entries = SmallCode(entryCount, 0, L::MaxPartyEntries, entryCount.name);
    for (std::uint8_t e = 0; e < entries; ++e) {
        const auto head = reader.Read<L::PartyEntryHeadSize>("party entry head");
        reader.Skip(L::PartyEntryBodySize +
                    L::PartyEntryRecordSize *
                        Count24(head, L::PartyEntryCountOffset, "party entry record count"));
    }
    reader.Skip(L::PartyGapSize);

    const auto fourth = reader.Read<L::CountFieldSize>("fourth list count");
    reader.Skip(L::FourthListRecordSize * Count24(fourth, 0, fourth.name));

    state.questKeyListOffset = reader.Position();
    const auto keyCount = reader.Read<L::CountFieldSize>("quest key count");
    ReadQuestKeys(reader, Count24(keyCount, 0, keyCount.name), state.questKeys);

    state.goldOffset = reader.Position();
    const auto gold = reader.Read<L::GoldSize>("gold");
    if (Byte(gold.bytes, 3) & 0x80) {
        FailInvalid(gold.start, gold.name);
    }
    state.gold = static_cast<std::uint32_t>(Field(gold, 0, L::GoldSize));
}

}  // namespace

SavegameState LoadSavegameFrom(ByteSource& source, const std::filesystem::path& headerPath) {
    SavegameState state;
    state.headerPath = headerPath;
    HeaderReader reader(source);
    reader.Seek(L::FirstCharacterOffset);
    for (CharacterSlot& slot : state.characters) {
        ReadCharacter(reader, slot);
    }
    ReadPartyBlock(reader, state);
    return state;
}

SavegameState LoadSavegame(const std::filesystem::path& headerPath) {
    io::File file;
    io::FileStamp stamp;
    try {
        file = io::File::OpenForSharedRead(headerPath);
        stamp = file.Stamp();
    } catch (const io::FileError& error) {
        throw SavegameOpenError(error.Reason());
    }
    FileSource source(file);
    SavegameState state = LoadSavegameFrom(source, headerPath);
    state.loadedFile = stamp;
    try {
        file.Close();
    } catch (const io::FileError&) {
        // The file was only read: a failing close loses nothing.
    }
    return state;
}

}  // namespace vdhpromo
