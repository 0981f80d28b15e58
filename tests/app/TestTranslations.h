// The translators the window's tests and pictures install: the program's own translation into a
// language, or a pseudo-translation that stands in for the translations not written yet.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cmath>
#include <memory>

namespace vdhpromo::testing {

// Every text 40 % longer, its letters swapped for others of another height or script, with
// placeholders ("%1", "%n") and markup left as they are: the window meets long words, tall
// capitals and Cyrillic before a translator has written a line.
class PseudoTranslator final : public QTranslator {
  public:
    // Each letter a-z and A-Z (52 in all) stands for the letter at its place in letters; filler
    // lengthens the text.
    PseudoTranslator(const QString& letters, const QString& filler)
        : letters_(letters), filler_(filler) {}

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty()) {
            return {};
        }
        QString shown;
        bool inTag = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == '<') {
                inTag = true;
            } else if (c == '>') {
                inTag = false;
            } else if (c == '%' && i + 1 < text.size()) {
                shown += c;  // "%1", "%L1", "%n" as they are
                while (i + 1 < text.size() &&
                       (text[i + 1].isDigit() || text[i + 1] == 'L' || text[i + 1] == 'n')) {
                    shown += text[++i];
                }
                continue;
            }
            const int letter = c >= 'a' && c <= 'z'   ? c.unicode() - 'a'
                               : c >= 'A' && c <= 'Z' ? 26 + c.unicode() - 'A'
                                                      : -1;
            shown += inTag || letter < 0 ? c : letters_[letter];
        }
        // Words of the filler, so that a label has places to wrap.
        const auto extra =
            static_cast<qsizetype>(std::ceil(static_cast<double>(text.size()) * 0.4));
        for (qsizetype i = 0; i < extra; ++i) {
            shown += i % 5 == 0 ? QChar(' ') : filler_[i % filler_.size()];
        }
        return shown;
    }

  private:
    QString letters_;
    QString filler_;
};

inline std::unique_ptr<QTranslator> PseudoAccented() {
    return std::make_unique<PseudoTranslator>(
        QString::fromUtf8("\u00e1bcd\u00e9fgh\u00edjklmn\u00f6pqrst\u00fcvwxyz"
                          "\u00c0BCD\u00c9FGH\u00ceJKLMN\u00d6PQRST\u00dbVWXYZ"),
        QString::fromUtf8("W\u00c0\u00c9\u00ce\u00d6\u00c5\u00c7"));
}

// A transliteration into Cyrillic, with the tall "Й" and "Ё".
inline std::unique_ptr<QTranslator> PseudoCyrillic() {
    return std::make_unique<PseudoTranslator>(QString::fromUtf8("абцдефгхийклмнопкрстуввжыз"
                                                                "АБЦДЁФГХИЙКЛМНОПКРСТУВШЖЫЗ"),
                                              QString::fromUtf8("ЖЙЁЩЮФ"));
}

// "accented" or "cyrillic"; nothing for another name.
inline std::unique_ptr<QTranslator> PseudoTranslation(const QString& name) {
    if (name == "accented") {
        return PseudoAccented();
    }
    if (name == "cyrillic") {
        return PseudoCyrillic();
    }
    return nullptr;
}

// The program's translation into language ("de", "pt_BR"), from its resources; nothing where it
// carries none.
inline std::unique_ptr<QTranslator> ProgramTranslation(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), "vdhpromo", "_", ":/i18n")) {
        return nullptr;
    }
    return translator;
}

}  // namespace vdhpromo::testing
