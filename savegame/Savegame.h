// The loaded saved game and the loader that walks a header file into it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "File.h"
#include "Outcomes.h"

namespace vdhpromo {

enum class ClassCode : std::uint8_t {
    Fighter,
    Mercenary,
    Crusader,
    Assassin,
    Gladiator,
    Ranger,
    Paladin,
    Initiate,
    Scholar,
    Healer,
    Mage,
    Lich,
    Priest,
    Druid,
};
enum class RaceCode : std::uint8_t { Human, Elf, Dwarf, HalfOrc };

inline constexpr std::array<std::string_view, 14> ClassNames = {
    "Fighter",  "Mercenary", "Crusader", "Assassin", "Gladiator", "Ranger", "Paladin",
    "Initiate", "Scholar",   "Healer",   "Mage",     "Lich",      "Priest", "Druid",
};
// Each ends in a blank: it is written in front of the class name.
inline constexpr std::array<std::string_view, 4> RacePrefixes = {"Human ", "Elf ", "Dwarf ",
                                                                 "Half-Orc "};

inline std::string_view ClassName(ClassCode code) {
    return ClassNames.at(static_cast<std::size_t>(code));
}
inline std::string_view RacePrefix(RaceCode code) {
    return RacePrefixes.at(static_cast<std::size_t>(code));
}

// A 24-bit quest key, stored in 4 bytes whose fourth byte is 0.
using QuestKey = std::uint32_t;

struct CharacterSlot {
    std::string name;  // the stored bytes (single-byte code page), at most 64
    std::int64_t experienceOffset = 0;
    std::int64_t experience = 0;  // 0..2^63-1 after a load
    ClassCode classCode = ClassCode::Fighter;
    RaceCode raceCode = RaceCode::Human;
    std::int64_t classBlockOffset = 0;  // where the class and race codes' block starts
    bool onSelectedQuest = false;       // set by SelectPromotion
};

// The chosen promotion row's keys, copied by SelectPromotion.
struct SelectedPromotion {
    QuestKey haveKey = 0;
    QuestKey completedKey = 0;
    QuestKey turnedInKey = 0;
    ClassCode eligibleClass = ClassCode::Fighter;
};

struct SavegameState {
    std::filesystem::path headerPath;
    std::array<CharacterSlot, 4> characters{};
    std::vector<QuestKey> questKeys;      // stored order; never sorted
    std::int64_t questKeyListOffset = 0;  // offset of the 4-byte key count
    std::int64_t goldOffset = 0;          // always questKeyListOffset + 4 + 4 * key count
    std::uint32_t gold = 0;
    SelectedPromotion selectedPromotion;
    // The version of the file that was loaded; a save refuses a file that is no longer it.
    // Empty for a state walked from memory.
    std::optional<io::FileStamp> loadedFile;
};

// The file is malformed: Problem() says how, and the application words it. what() is the
// problem's English text without the path ("File is too short: "), for logs and tests. Offset()
// and Field() say where the walk stopped and what it was reading there (-1 and empty for the
// quest check's findings).
class SavegameFormatError : public std::runtime_error {
  public:
    explicit SavegameFormatError(FormatProblem problem, std::int64_t offset = -1,
                                 std::string field = {});
    // A finding about one character, named by its stored bytes.
    SavegameFormatError(FormatProblem problem, std::string characterName);
    FormatProblem Problem() const noexcept { return problem_; }
    std::int64_t Offset() const noexcept { return offset_; }
    const std::string& Field() const noexcept { return field_; }
    const std::optional<std::string>& CharacterName() const noexcept { return characterName_; }

  private:
    FormatProblem problem_;
    std::int64_t offset_;
    std::string field_;
    std::optional<std::string> characterName_;
};

// The header file cannot be opened for reading. It carries no message of its own; reason() is
// the system's own account, where there is one, for callers that say more.
class SavegameOpenError : public std::exception {
  public:
    SavegameOpenError() = default;
    explicit SavegameOpenError(std::string reason) : reason_(std::move(reason)) {}
    const char* what() const noexcept override { return "savegame cannot be opened"; }
    const std::string& Reason() const noexcept { return reason_; }

  private:
    std::string reason_;
};

// Where the loader's bytes come from: reads up to out.size() bytes at an absolute offset and
// returns how many arrived, fewer where the data ends or a read fails.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::size_t ReadAt(std::int64_t offset, std::span<std::byte> out) = 0;
};

class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::byte> data) : data_(data) {}
    std::size_t ReadAt(std::int64_t offset, std::span<std::byte> out) override;

  private:
    std::span<const std::byte> data_;
};

// Opens the file (others may read it, not write it), walks it and closes it.
// Throws SavegameOpenError or SavegameFormatError; anything else passes through.
SavegameState LoadSavegame(const std::filesystem::path& headerPath);
// The same walk over any source; headerPath is only recorded.
SavegameState LoadSavegameFrom(ByteSource& source, const std::filesystem::path& headerPath);

}  // namespace vdhpromo
