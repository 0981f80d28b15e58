// Any header file ends in a loaded state or in one of the loader's two format errors; a loaded
// state records offsets that match the file, and the quest check then gives a membership or
// one of its two messages. Anything else (another exception, a crash, a leak) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "Messages.h"
#include "Savegame.h"

using namespace vdhpromo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::byte>& file = fuzz::WholeFile(data, size);
    MemorySource source(file);
    SavegameState state;
    try {
        state = LoadSavegameFrom(source, "fuzz.HDR");
    } catch (const SavegameFormatError& e) {
        const std::string_view message = e.what();
        fuzz::Require(message == FileTooShortMessage || message == InvalidSavegameMessage,
                      "the loader fails with one of its two messages");
        return 0;
    }
    fuzz::CheckLoadedState(state, file);
    fuzz::CheckMembership(state);
    return 0;
}
