// The one UTF-8 encoder and path conversion that the model, the game-folder search and the file
// layer share.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "Utf8.h"

namespace vdhpromo::io {
namespace {

TEST(Utf8FromUtf16, EachLengthOfSequenceAndLoneSurrogates) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::string utf8;
    };
    // Lone surrogates each become U+FFFD, bytes EF BF BD. The pair D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600. The explicit lengths keep the 0 inside its text, and split
    // literals keep "de" from being read as more hex digits.
    const Case cases[] = {
        {"empty", u"", ""},
        {"ASCII", u"Game1.HDR", "Game1.HDR"},
        {"two bytes", u"\u00d6de",
         "\xC3\x96"
         "de"},
        {"three bytes", u"\u20ac\u0416", "\xE2\x82\xAC\xD0\x96"},
        {"a surrogate pair", u"a\U0001F600b",
         "a\xF0\x9F\x98\x80"
         "b"},
        {"a lone high surrogate at the end", std::u16string_view(u"a\xD83D", 2), "a\xEF\xBF\xBD"},
        {"a lone low surrogate", std::u16string_view(u"\xDE00x", 2), "\xEF\xBF\xBDx"},
        {"a high surrogate before no low one", std::u16string_view(u"\xD83D\xD83Dx", 3),
         "\xEF\xBF\xBD\xEF\xBF\xBDx"},
        {"a 0 is kept", std::u16string_view(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8FromUtf16(c.text), c.utf8);
    }
}

TEST(PathToUtf8, RoundTripsNamesOutsideAnyCodePage) {
    const std::string text =
        "saves/\xC3\x96"
        "de \xD0\x96 \xF0\x9F\x98\x80.HDR";
    const std::filesystem::path path = PathFromUtf8(text);
    // The expected name comes from a u8 literal, which the standard library converts itself, so an
    // error made alike in both of our conversions would still show here.
    EXPECT_TRUE(path.filename() == std::filesystem::path(u8"\u00d6de \u0416 \U0001F600.HDR"));
    EXPECT_EQ(PathToUtf8(path), text);
}

}  // namespace
}  // namespace vdhpromo::io
