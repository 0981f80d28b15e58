#include "LineReader.h"

#include <algorithm>
#include <cstring>

namespace vdhpromo::gamefolder {

LineReader::LineReader(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rb")) {}

LineReader::~LineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool LineReader::Next(std::string_view& line, bool& overlong) {
    overlong = false;
    bool carrying = false;  // the line spans buffer fills, and is gathered in carry_
    carry_.clear();
    for (;;) {
        if (pos_ == end_ && !Fill()) {
            line = carry_;
            return carrying;
        }
        const char* start = buffer_.data() + pos_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
        const std::size_t length =
            newline != nullptr ? static_cast<std::size_t>(newline - start) : end_ - pos_;
        pos_ += length;
        if (newline != nullptr && !carrying) {
            ++pos_;
            prev_ = '\n';
            // Never overlong: it lies whole in the buffer of MaxLine bytes.
            line = std::string_view(start, length);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            return true;
        }
        carrying = true;
        const std::size_t room = MaxLine - carry_.size();
        if (length > room) {
            overlong = true;
        }
        carry_.append(start, std::min(length, room));
        if (newline != nullptr) {
            ++pos_;
            prev_ = '\n';
            if (carry_.ends_with('\r') && !overlong) {
                carry_.pop_back();
            }
            line = carry_;
            return true;
        }
    }
}

bool LineReader::NextStartingWith(char first, std::string_view& line, bool& overlong) {
    for (;;) {
        if (pos_ == end_ && !Fill()) {
            return false;
        }
        if (prev_ == '\n' && buffer_[pos_] == first) {
            return Next(line, overlong);
        }
        const char* base = buffer_.data();
        const void* hit = std::memchr(base + pos_ + 1, first, end_ - pos_ - 1);
        if (hit == nullptr) {
            prev_ = base[end_ - 1];
            pos_ = end_;
            continue;
        }
        pos_ = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
        prev_ = base[pos_ - 1];
    }
}

bool LineReader::Fill() {
    if (file_ == nullptr || failed_) {
        return false;
    }
    pos_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (end_ == 0 && std::ferror(file_) != 0) {
        failed_ = true;
    }
    return end_ != 0;
}

}  // namespace vdhpromo::gamefolder
