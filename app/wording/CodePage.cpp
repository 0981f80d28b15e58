/*
 * Turns the stored bytes of a character's name into text, and picks the code page to read them in.
 * SystemCodePage finds a default, off Windows by passing the player's locale to CodePageOfLocale;
 * DecodeName then does the decoding, trying UTF-8 strictly and handing anything else to
 * DecodeSingleByte, which has one body for Windows and one for iconv. The list of choosable pages
 * and their titles serve menus and messages and play no part in decoding. The functions keep no
 * state between calls, so they need no order.
 */
#include "CodePage.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace vdhpromo {
namespace {

// The order here is the order NameCodePages hands out. A page added here also needs a case in
// CodePageTitle, or its title is the bare number.
constexpr std::array<unsigned, 11> Choosable = {874,  1250, 1251, 1252, 1253,        1254,
                                                1255, 1256, 1257, 1258, Utf8CodePage};

#ifdef _WIN32

// Windows' own conversion; where the code page is not installed, the Western one.
QString DecodeWith(std::string_view bytes, unsigned codePage, DWORD flags) {
    // MultiByteToWideChar treats a length of 0 as an error, so an empty name is answered before
    // the call.
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    // The first call has no output buffer and only measures, in UTF-16 units. With
    // MB_ERR_INVALID_CHARS it returns 0 for malformed bytes, and the empty result is how
    // DecodeName learns of that.
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), length);
    return QString::fromWCharArray(text.data(), length);
}

QString DecodeSingleByte(std::string_view bytes, unsigned codePage) {
    // Without MB_ERR_INVALID_CHARS in the flags, a bad byte does not make the whole name fail.
    return DecodeWith(bytes, IsValidCodePage(codePage) ? codePage : WesternCodePage, 0);
}

#else

// The C library's iconv: each byte it cannot convert becomes U+FFFD and the rest goes on.
// iconv_open's failure is (iconv_t)-1.
bool Opened(iconv_t converter) {
    return reinterpret_cast<std::intptr_t>(converter) != -1;
}

QString DecodeSingleByte(std::string_view bytes, unsigned codePage) {
    const std::string name = "CP" + std::to_string(codePage);
    iconv_t converter = iconv_open("UTF-8", name.c_str());
    if (!Opened(converter)) {
        converter = iconv_open("UTF-8", "CP1252");
    }
    // The last resort when iconv offers neither page: Latin-1 maps each byte to one character and
    // needs no converter.
    if (!Opened(converter)) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    // A byte becomes at most one character of three UTF-8 bytes (1255 and 1258 may add a
    // combining mark, still no more than four bytes a byte).
    std::string out(bytes.size() * 4 + 4, '\0');
    // iconv's parameter is not const, though it only moves the pointer and leaves the bytes as
    // they are.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) {
            break;
        }
        // EILSEQ is a byte the page does not define, EINVAL a sequence cut off at the end; both
        // leave in at the offending byte. Any other error, such as a full buffer, ends the loop
        // with what has been converted so far.
        if (errno != EILSEQ && errno != EINVAL) {
            break;
        }
        // Stepping over exactly one byte guarantees progress: without it the next call would stop
        // at the same place for ever.
        ++in;
        --inLeft;
        static constexpr char Replacement[] = "\xEF\xBF\xBD";
        if (toLeft < 3) {
            break;
        }
        to = std::copy_n(Replacement, 3, to);
        toLeft -= 3;
    }
    // A call without input flushes what the converter holds back. Pages with combining marks, such
    // as 1258, may keep the last letter waiting for a mark, and the name would lose it here.
    iconv(converter, nullptr, nullptr, &to, &toLeft);
    iconv_close(converter);
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(to - out.data()));
}

#endif

}  // namespace

std::span<const unsigned> NameCodePages() {
    return Choosable;
}

bool IsNameCodePage(unsigned codePage) {
    return std::find(Choosable.begin(), Choosable.end(), codePage) != Choosable.end();
}

QString CodePageTitle(unsigned codePage) {
    // QT_TRANSLATE_NOOP only marks the word for the translation tools; the lookup happens in the
    // translate call at the end, so the context "CodePage" must be the same in both.
    const char* script = "";
    switch (codePage) {
        case 874:
            script = QT_TRANSLATE_NOOP("CodePage", "Thai");
            break;
        case 1250:
            script = QT_TRANSLATE_NOOP("CodePage", "Central European");
            break;
        case 1251:
            script = QT_TRANSLATE_NOOP("CodePage", "Cyrillic");
            break;
        case 1252:
            script = QT_TRANSLATE_NOOP("CodePage", "Western");
            break;
        case 1253:
            script = QT_TRANSLATE_NOOP("CodePage", "Greek");
            break;
        case 1254:
            script = QT_TRANSLATE_NOOP("CodePage", "Turkish");
            break;
        case 1255:
            script = QT_TRANSLATE_NOOP("CodePage", "Hebrew");
            break;
        case 1256:
            script = QT_TRANSLATE_NOOP("CodePage", "Arabic");
            break;
        case 1257:
            script = QT_TRANSLATE_NOOP("CodePage", "Baltic");
            break;
        case 1258:
            script = QT_TRANSLATE_NOOP("CodePage", "Vietnamese");
            break;
        case Utf8CodePage:
            return QStringLiteral("UTF-8");
        default:
            return QString::number(codePage);
    }
    //: %1 is the code page's number, %2 the scripts it writes: "1251 (Cyrillic)".
    return QCoreApplication::translate("CodePage", "%1 (%2)")
        .arg(QString::number(codePage), QCoreApplication::translate("CodePage", script));
}

QString DecodeName(std::string_view bytes, unsigned codePage) {
    if (codePage == Utf8CodePage) {
#ifdef _WIN32
        QString text = DecodeWith(bytes, CP_UTF8, MB_ERR_INVALID_CHARS);
        // Empty text from bytes that are not empty means the strict conversion refused them, so
        // control goes on to 1252. The bytes 41 E9, for example, are not valid UTF-8 and come out
        // as "Aé".
        if (!text.isEmpty() || bytes.empty()) {
            return text;
        }
#else
        // Stateless makes a sequence cut off at the end an error; otherwise the decoder would hold
        // it back for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // decode converts only when its result becomes a QString. Keep the type spelled out: with
        // auto, hasError would be asked before anything was decoded.
        QString text =
            utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!utf8.hasError()) {
            return text;
        }
#endif
        codePage = WesternCodePage;
    }
    return DecodeSingleByte(bytes, codePage);
}

unsigned CodePageOfLocale(std::string_view locale) {
    // "ru_RU.UTF-8" is cut at the underscore to "ru"; with no separator, find_first_of gives npos
    // and substr keeps the whole string, so "C" matches no entry and gets 1252.
    const std::size_t end = locale.find_first_of("_.@-");
    const std::string_view language = locale.substr(0, end);
    const bool latinScript = locale.find("@latin") != std::string_view::npos;
    static constexpr std::pair<std::string_view, unsigned> Languages[] = {
        {"ru", 1251}, {"uk", 1251}, {"bg", 1251}, {"be", 1251}, {"mk", 1251}, {"pl", 1250},
        {"cs", 1250}, {"sk", 1250}, {"hu", 1250}, {"sl", 1250}, {"hr", 1250}, {"ro", 1250},
        {"bs", 1250}, {"sq", 1250}, {"el", 1253}, {"tr", 1254}, {"he", 1255}, {"iw", 1255},
        {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"lt", 1257}, {"lv", 1257}, {"et", 1257},
        {"vi", 1258}, {"th", 874},
    };
    // Serbian is written in two scripts, so the language alone does not decide: "sr_RS" gives
    // 1251, "sr_RS@latin" 1250.
    if (language == "sr") {
        return latinScript ? 1250 : 1251;
    }
    for (const auto& [code, codePage] : Languages) {
        if (language == code) {
            return codePage;
        }
    }
    return WesternCodePage;
}

unsigned SystemCodePage() {
#ifdef _WIN32
    return GetACP();
#else
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C
        // gives 1252 even where LANG is ru_RU.
        if (value != nullptr && *value != '\0') {
            return CodePageOfLocale(value);
        }
    }
    return WesternCodePage;
#endif
}

}  // namespace vdhpromo
