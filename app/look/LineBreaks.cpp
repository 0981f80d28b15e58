/*
 * Puts word joiners into arrows for display and takes them out again; the removal drops every
 * U+2060, whatever put it there.
 */
#include "LineBreaks.h"

namespace vdhpromo {
namespace {

constexpr QChar WordJoiner(0x2060);

}  // namespace

QString KeepQuestNamesTogether(const QString& text) {
    QString shown = text;
    return shown.replace(QLatin1String("->"), QStringLiteral("-\u2060>"));
}

QString WithoutJoiners(const QString& text) {
    QString written = text;
    return written.remove(WordJoiner);
}

}  // namespace vdhpromo
