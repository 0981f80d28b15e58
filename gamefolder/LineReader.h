// A text file a line at a time through a fixed buffer: registry files and Steam's library list
// are read this way, however large they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vdhpromo::gamefolder {

// Lines longer than this are cut off and never match: no key or value the search wants comes
// near it, and a file without line ends cannot make the reader hold more.
inline constexpr std::size_t MaxLine = std::size_t{64} * 1024;

class LineReader {
  public:
    explicit LineReader(const std::filesystem::path& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    bool Failed() const { return failed_; }

    // The next line without its line end (LF, or CR LF), valid until the next call; false after
    // the last line or on a read error. A line longer than MaxLine comes back cut off, with
    // `overlong` set.
    bool Next(std::string_view& line, bool& overlong);

    // The next line that starts with `first`, given as Next gives it; the lines before it are
    // passed over at the speed of memchr.
    bool NextStartingWith(char first, std::string_view& line, bool& overlong);

  private:
    bool Fill();

    std::FILE* file_;
    std::array<char, MaxLine> buffer_{};
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
    std::string carry_;
    char prev_ = '\n';  // the byte before buffer_[pos_]; the file starts a line
};

}  // namespace vdhpromo::gamefolder
