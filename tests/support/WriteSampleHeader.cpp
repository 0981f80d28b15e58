// Writes a small, valid header file with a party of four for runs of the real program (the
// Windows smoke and code-page runs): vdhpromo_sample_header PATH [NAME_HEX...]
// Each NAME_HEX replaces a character's name, in order, by the bytes its hex digits spell
// ("c8e2e0ed"), so that a shell script can write names in any code page.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "HeaderBuilder.h"

namespace {

std::optional<std::string> FromHex(std::string_view hex) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vdhpromo::testing;
    HeaderFields party = SampleParty();
    const int names = argc - 2;
    if (argc < 2 || names > static_cast<int>(party.characters.size())) {
        std::fprintf(stderr,
                     "usage: vdhpromo_sample_header PATH [NAME_HEX...] (at most four names)\n");
        return 2;
    }
    for (int i = 0; i < names; ++i) {
        const std::optional<std::string> name = FromHex(argv[2 + i]);
        if (!name) {
            std::fprintf(stderr, "vdhpromo_sample_header: not a name in hex digits: %s\n",
                         argv[2 + i]);
            return 2;
        }
        party.characters[static_cast<std::size_t>(i)].name = *name;
    }
    const std::vector<std::uint8_t> bytes = HeaderBuilder::Build(party);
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
