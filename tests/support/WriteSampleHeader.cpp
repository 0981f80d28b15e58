// Writes a small, valid header file with a party of four for runs of the real program (the
// Windows smoke run): vdhpromo_sample_header PATH
#include <cstdio>
#include <fstream>

#include "HeaderBuilder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vdhpromo_sample_header PATH\n");
        return 2;
    }
    using namespace vdhpromo::testing;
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
    const std::vector<std::uint8_t> bytes = HeaderBuilder::Build(fields);
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "vdhpromo_sample_header: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
