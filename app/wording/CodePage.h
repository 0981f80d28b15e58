// Names in a saved game are bytes in the code page of the Windows system that saved them. The
// window decodes them once, here, with the platform's own conversion (Windows' tables on Windows,
// the C library's iconv elsewhere); the model keeps them as bytes.
#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace vdhpromo {

// Windows' number for UTF-8 as a system code page (the "use Unicode UTF-8" option).
inline constexpr unsigned Utf8CodePage = 65001;
inline constexpr unsigned WesternCodePage = 1252;

// The code pages names can be shown in: those of the game's editions, and UTF-8.
std::span<const unsigned> NameCodePages();
bool IsNameCodePage(unsigned codePage);
// "1251 (Cyrillic)", for menus and messages.
QString CodePageTitle(unsigned codePage);

// The bytes in the code page. UTF-8 takes only valid UTF-8 and reads anything else as 1252, as
// text from a Western system; a byte the code page does not define becomes U+FFFD.
QString DecodeName(std::string_view bytes, unsigned codePage);

// The code page Windows gives a locale ("ru_RU.UTF-8", "sr_RS@latin"), as Wine does: 1252 for
// every language without one of its own.
unsigned CodePageOfLocale(std::string_view locale);

// The system's code page for names: Windows' ANSI code page; elsewhere the one of the player's
// locale (LC_ALL, LC_CTYPE or LANG, the first that is set).
unsigned SystemCodePage();

}  // namespace vdhpromo
