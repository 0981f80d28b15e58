// Composes header files for tests: every field has a sensible default, so a case states only
// what it changes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vdhpromo::testing {

// The fields of one character record that the loader reads; everything else is pattern fill.
struct CharacterFields {
    std::string name = "Hero";
    std::uint64_t experience = 1000;
    // Records of 28 bytes after the head block; its count field is bytes 85..88 of the record.
    std::uint32_t firstListCount = 0;
    std::uint32_t secondListCount = 0;  // records of 30 bytes after the second count
    std::array<std::uint32_t, 16> flags{};
    std::uint32_t classCode = 0;
    std::uint32_t raceCode = 0;
    // When set, the 64 name bytes are exactly these (no terminating 0 is added).
    std::vector<std::uint8_t> rawName;
};

// One entry of the party list between the characters and the quest keys.
struct PartyEntryFields {
    std::uint32_t recordCount = 0;  // records of 28 bytes; the entry head's bytes 4..7
};

// Every field of a header file that the loader reads, each with a sensible default.
struct HeaderFields {
    std::array<CharacterFields, 4> characters{};
    std::uint32_t partyEntryCount = 0;  // whole 4-byte field; entries below are written
    std::vector<PartyEntryFields> partyEntries;
    std::uint32_t fourthListCount = 0;
    std::vector<std::uint32_t> questKeys;  // each written as a full 4-byte number
    std::uint32_t gold = 500;
    std::vector<std::uint8_t> tail;  // bytes after the gold
    // When set, the key count field is written as this instead of questKeys.size().
    std::int64_t keyCountOverride = -1;
};

struct Offsets {
    std::array<std::int64_t, 4> experience{};
    std::int64_t questKeyList = 0;
    std::int64_t gold = 0;
};

class HeaderBuilder {
  public:
    static constexpr std::size_t kPrefixSize = 120088;

    // Fills skipped stretches with a pattern so that copies can be told from zero fill.
    static std::vector<std::uint8_t> Build(const HeaderFields& fields, Offsets* offsets = nullptr) {
        std::vector<std::uint8_t> out;
        out.reserve(kPrefixSize + 4096);
        Pattern(out, kPrefixSize, 0x11);
        for (std::size_t c = 0; c < 4; ++c) {
            const CharacterFields& ch = fields.characters[c];
            const std::size_t head = out.size();
            if (offsets) {
                offsets->experience[c] = static_cast<std::int64_t>(head + 69);
            }
            std::array<std::uint8_t, 64> name{};
            if (!ch.rawName.empty()) {
                std::copy_n(ch.rawName.begin(), std::min<std::size_t>(64, ch.rawName.size()),
                            name.begin());
            } else {
                std::copy_n(ch.name.begin(), std::min<std::size_t>(63, ch.name.size()),
                            name.begin());
            }
            out.insert(out.end(), name.begin(), name.end());
            Pattern(out, 5, 0x22);
            Put(out, ch.experience, 8);
            Pattern(out, 8, 0x23);
            Put(out, ch.firstListCount, 4);
            Pattern(out, 40, 0x24);
            Pattern(out, 28 * static_cast<std::size_t>(ch.firstListCount & 0xFFFFFF), 0x31);
            Pattern(out, 42, 0x25);
            Put(out, ch.secondListCount, 4);
            Pattern(out, 30 * static_cast<std::size_t>(ch.secondListCount & 0xFFFFFF), 0x32);
            std::size_t set = 0;
            for (std::uint32_t f : ch.flags) {
                Put(out, f, 4);
                set += (f == 1);
            }
            Pattern(out, 30 * set, 0x33);
            Pattern(out, 4, 0x26);
            Put(out, ch.classCode, 4);
            Put(out, ch.raceCode, 4);
            Pattern(out, 96, 0x27);
            Pattern(out, 233, 0x28);
        }
        Put(out, fields.partyEntryCount, 4);
        for (const PartyEntryFields& e : fields.partyEntries) {
            Pattern(out, 4, 0x41);
            Put(out, e.recordCount, 4);
            Pattern(out, 52 + 28 * static_cast<std::size_t>(e.recordCount & 0xFFFFFF), 0x42);
        }
        Pattern(out, 28, 0x43);
        Put(out, fields.fourthListCount, 4);
        Pattern(out, 30 * static_cast<std::size_t>(fields.fourthListCount & 0xFFFFFF), 0x44);
        if (offsets) {
            offsets->questKeyList = static_cast<std::int64_t>(out.size());
        }
        Put(out,
            fields.keyCountOverride >= 0 ? static_cast<std::uint32_t>(fields.keyCountOverride)
                                         : static_cast<std::uint32_t>(fields.questKeys.size()),
            4);
        for (std::uint32_t k : fields.questKeys) {
            Put(out, k, 4);
        }
        if (offsets) {
            offsets->gold = static_cast<std::int64_t>(out.size());
        }
        Put(out, fields.gold, 4);
        out.insert(out.end(), fields.tail.begin(), fields.tail.end());
        return out;
    }

    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
        std::ifstream f(path, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
    }

    // Sets a 4- or 8-byte little-endian value in place.
    static void Poke(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint64_t value,
                     int width) {
        for (int i = 0; i < width; ++i) {
            bytes.at(offset + static_cast<std::size_t>(i)) =
                static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

  private:
    static void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }
    static void Pattern(std::vector<std::uint8_t>& out, std::size_t n, std::uint8_t seed) {
        for (std::size_t i = 0; i < n; ++i) {
            out.push_back(static_cast<std::uint8_t>(seed + i * 7));
        }
    }
};

// A party for pictures and runs of the real program: a Human Fighter on the Fighter's promotion
// quest, an Elf Mercenary, a Dwarf Initiate and a Half-Orc Healer.
inline HeaderFields SampleParty() {
    HeaderFields fields;
    const char* names[] = {"Aldric", "Sylwen", "Brunhild", "Gorak"};
    const std::uint64_t experience[] = {15000, 250000, 0, 123456};
    const std::uint32_t classes[] = {0, 1, 7, 9};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].name = names[c];
        fields.characters[c].experience = experience[c];
        fields.characters[c].classCode = classes[c];
        fields.characters[c].raceCode = static_cast<std::uint32_t>(c);
    }
    fields.questKeys = {124, 401, 120};
    fields.gold = 31337;
    return fields;
}

}  // namespace vdhpromo::testing
