#include <gtest/gtest.h>

#include "HeaderBuilder.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

using testing::HeaderBuilder;
using testing::HeaderSpec;

SavegameState LoadBytes(const std::vector<std::uint8_t>& bytes) {
    MemorySource source(std::as_bytes(std::span(bytes)));
    return LoadSavegameFrom(source, "mem.HDR");
}

TEST(Loader, SmallestFileLoads) {
    testing::Offsets offsets;
    const auto bytes = HeaderBuilder::Build(HeaderSpec{}, &offsets);
    ASSERT_EQ(bytes.size(), 122452u);
    const SavegameState s = LoadBytes(bytes);
    EXPECT_EQ(s.questKeyListOffset, 122444);
    EXPECT_EQ(s.goldOffset, 122448);
}

}  // namespace
}  // namespace vdhpromo
