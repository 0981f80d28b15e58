// Writes the fuzz targets' seed corpora, built with the tests' own header builder:
//   fuzz_seeds OUTDIR  ->  OUTDIR/load, OUTDIR/roundtrip, OUTDIR/decimal
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "HeaderBuilder.h"

namespace {

using vdhpromo::testing::CharacterFields;
using vdhpromo::testing::HeaderBuilder;
using vdhpromo::testing::HeaderFields;

void WriteSeed(const std::filesystem::path& folder, const std::string& name,
               const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The header file from its first character record on, as the targets take it.
std::vector<std::uint8_t> Body(const HeaderFields& fields) {
    std::vector<std::uint8_t> file = HeaderBuilder::Build(fields);
    return {file.begin() + static_cast<std::ptrdiff_t>(vdhpromo::fuzz::kPrefixSize), file.end()};
}

HeaderFields Party(std::uint32_t classCode) {
    HeaderFields fields;
    const char* names[] = {"Aldric", "Brenna", "Corwin", "Dagny"};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].name = names[c];
        fields.characters[c].classCode = classCode;
        fields.characters[c].raceCode = static_cast<std::uint32_t>(c);
    }
    return fields;
}

struct Named {
    std::string name;
    HeaderFields fields;
};

std::vector<Named> HeaderSeeds() {
    std::vector<Named> seeds;
    seeds.push_back({"empty-lists", HeaderFields{}});

    HeaderFields lists = Party(0);
    lists.characters[0].firstListCount = 2;
    lists.characters[1].secondListCount = 1;
    lists.characters[2].flags[0] = 1;
    lists.characters[2].flags[2] = 1;
    lists.characters[3].classCode = 13;
    lists.characters[3].raceCode = 3;
    lists.partyEntryCount = 3;
    lists.partyEntries = {{0}, {1}, {2}};
    lists.fourthListCount = 2;
    lists.questKeys = {124, 401, 406, 203};
    lists.tail = {1, 2, 3, 4, 5};
    seeds.push_back({"lists-and-party", lists});

    HeaderFields fighters = Party(0);
    fighters.questKeys = {124, 126, 401, 402};
    seeds.push_back({"fighters-row1-completed", fighters});

    HeaderFields turnedIn = Party(0);
    turnedIn.questKeys = {124, 126, 127, 403};
    seeds.push_back({"fighters-row1-turned-in", turnedIn});

    HeaderFields initiates = Party(7);
    initiates.questKeys = {201, 202, 203, 204, 205, 425, 446};
    seeds.push_back({"initiates-row7", initiates});

    HeaderFields scholars = Party(8);
    scholars.questKeys = {4, 493, 430, 431, 432};
    seeds.push_back({"scholars-row8", scholars});

    HeaderFields last = Party(9);
    last.questKeys = {264, 448};
    seeds.push_back({"healers-row12", last});

    HeaderFields extremes = Party(1);
    extremes.characters[0].experience = 0x7FFFFFFFFFFFFFFF;
    extremes.characters[1].experience = 0;
    extremes.characters[2].rawName = std::vector<std::uint8_t>(64, 'x');
    extremes.characters[3].name = "";
    extremes.gold = 0x7FFFFFFF;
    seeds.push_back({"extremes", extremes});

    HeaderFields duplicate = Party(0);
    duplicate.questKeys = {124, 124};
    seeds.push_back({"duplicate-keys", duplicate});

    HeaderFields twoQuests = Party(0);
    twoQuests.questKeys = {402, 406, 401, 405};
    seeds.push_back({"two-quests", twoQuests});

    HeaderFields invalid = Party(0);
    invalid.characters[1].experience = 0x8000000000000000;
    seeds.push_back({"experience-bit63", invalid});
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];

    for (const Named& seed : HeaderSeeds()) {
        const std::vector<std::uint8_t> body = Body(seed.fields);
        WriteSeed(out / "load", seed.name, body);
        std::vector<std::uint8_t> shorter = body;
        shorter.pop_back();
        WriteSeed(out / "load", seed.name + "-cut", shorter);

        // Round trip: byte 0 picks the save and the row, bytes 1..4 the four choices (or the new
        // experience), then the header file.
        for (const auto& [control, name] :
             {std::pair<std::vector<std::uint8_t>, const char*>{{0x80, 0, 0, 0, 0}, "unchanged"},
              {{0x85, 1, 2, 255, 0}, "some"},
              {{0xFF, 255, 255, 255, 255}, "largest"}}) {
            std::vector<std::uint8_t> input = control;
            input.insert(input.end(), body.begin(), body.end());
            WriteSeed(out / "roundtrip", seed.name + "-experience-" + name, input);
        }
        for (std::uint8_t row : {0, 6, 7, 11}) {
            for (std::uint8_t choices : {0x0, 0x5, 0xF}) {
                std::vector<std::uint8_t> input = {row};
                for (int c = 0; c < 4; ++c) {
                    input.push_back(static_cast<std::uint8_t>((choices >> c) & 1));
                }
                input.insert(input.end(), body.begin(), body.end());
                WriteSeed(
                    out / "roundtrip",
                    seed.name + "-row" + std::to_string(row + 1) + "-" + std::to_string(choices),
                    input);
            }
        }
    }

    // Decimal: byte 0 picks the field (even: experience, odd: gold), the rest is the text.
    const std::string_view texts[] = {"",
                                      "0",
                                      "12a",
                                      "-5",
                                      "1,000",
                                      " 7",
                                      "7 ",
                                      "9223372036854775807",
                                      "9223372036854775808",
                                      "9223372036854775806",
                                      "1000000000000000000",
                                      "00000000000000000001",
                                      "0000000000000000001",
                                      "aaaaaaaaaaaaaaaaaaa",
                                      "                   ",
                                      "2147483647",
                                      "2147483648",
                                      "4294967295",
                                      "999999999"};
    int index = 0;
    for (std::string_view text : texts) {
        for (std::uint8_t field : {0, 1}) {
            std::vector<std::uint8_t> input = {field};
            input.insert(input.end(), text.begin(), text.end());
            WriteSeed(out / "decimal", "text" + std::to_string(index++), input);
        }
    }
    return 0;
}
