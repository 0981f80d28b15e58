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
    const std::vector<std::uint8_t> bytes = HeaderBuilder::Build(SampleParty());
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
