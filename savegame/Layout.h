// Byte layout of a saved game's header file. Every size and offset that the reader and the
// writers use lives here.
#pragma once

#include <cstdint>

namespace vdhpromo::layout {

// Prefix: nothing before the first character record is interpreted.
inline constexpr std::int64_t FirstCharacterOffset = 120088;
inline constexpr int CharacterCount = 4;

// A 24-bit count field or quest key: 3 value bytes and a fourth byte that must be 0.
inline constexpr std::uint32_t Max24 = 0xFFFFFF;
inline constexpr std::int64_t CountFieldSize = 4;

// Character record: head block.
inline constexpr std::int64_t HeadBlockSize = 129;
inline constexpr std::int64_t NameOffset = 0;
inline constexpr std::int64_t NameSize = 64;
inline constexpr std::int64_t ExperienceOffset = 69;
inline constexpr std::int64_t ExperienceSize = 8;
inline constexpr std::int64_t FirstListCountOffset = 85;
inline constexpr std::int64_t FirstListRecordSize = 28;

// Character record: middle block.
inline constexpr std::int64_t MiddleBlockSize = 46;
inline constexpr std::int64_t SecondListCountOffset = 42;
inline constexpr std::int64_t SecondListRecordSize = 30;

// Character record: flag table; each flag set adds one record to the third list.
inline constexpr std::int64_t FlagCount = 16;
inline constexpr std::int64_t FlagSize = 4;
inline constexpr std::int64_t FlagTableSize = FlagCount * FlagSize;
inline constexpr std::int64_t ThirdListRecordSize = 30;

// Character record: class block and tail.
inline constexpr std::int64_t ClassBlockSize = 108;
inline constexpr std::int64_t ClassCodeOffset = 4;
inline constexpr std::int64_t RaceCodeOffset = 8;
inline constexpr std::uint8_t MaxClassCode = 13;
inline constexpr std::uint8_t MaxRaceCode = 3;
inline constexpr std::int64_t TailBlockSize = 233;

inline constexpr std::int64_t MinCharacterRecordSize =
    HeadBlockSize + MiddleBlockSize + FlagTableSize + ClassBlockSize + TailBlockSize;

// Party block.
inline constexpr std::int64_t PartyEntryCountSize = 4;
inline constexpr std::uint8_t MaxPartyEntries = 3;
inline constexpr std::int64_t PartyEntryHeadSize = 8;
inline constexpr std::int64_t PartyEntryCountOffset = 4;
inline constexpr std::int64_t PartyEntryBodySize = 52;
inline constexpr std::int64_t PartyEntryRecordSize = 28;
inline constexpr std::int64_t PartyGapSize = 28;
inline constexpr std::int64_t FourthListRecordSize = 30;
inline constexpr std::int64_t QuestKeySize = 4;
inline constexpr std::int64_t GoldSize = 4;

inline constexpr std::int64_t MinHeaderFileSize =
    FirstCharacterOffset + CharacterCount * MinCharacterRecordSize + PartyEntryCountSize +
    PartyGapSize + CountFieldSize + CountFieldSize + GoldSize;

static_assert(HeadBlockSize == 129 && MiddleBlockSize == 46 && FlagTableSize == 64 &&
              ClassBlockSize == 108 && TailBlockSize == 233);
static_assert(MinCharacterRecordSize == 580);
static_assert(NameOffset + NameSize < ExperienceOffset);
static_assert(ExperienceOffset + ExperienceSize <= FirstListCountOffset);
static_assert(FirstListCountOffset + CountFieldSize <= HeadBlockSize);
static_assert(SecondListCountOffset + CountFieldSize == MiddleBlockSize);
static_assert(RaceCodeOffset + 4 <= ClassBlockSize);
static_assert(PartyEntryCountOffset + CountFieldSize == PartyEntryHeadSize);
static_assert(PartyEntryHeadSize + PartyEntryBodySize == 60);
static_assert(MinHeaderFileSize == 122452);
// The largest single skip must fit comfortably in a signed 32-bit count.
static_assert(std::int64_t{Max24} * 30 < INT32_MAX);

}  // namespace vdhpromo::layout
