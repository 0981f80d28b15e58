#include "Style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QStyleFactory>
#include <algorithm>

namespace vdhpromo {

void InstallFontSubstitutes() {
    const QString layoutFont = QStringLiteral("MS Sans Serif");
    if (!QFontDatabase::families().contains(layoutFont, Qt::CaseInsensitive)) {
        // Liberation Sans has Arial's metrics, the closest to the layout's narrow UI font.
        QFont::insertSubstitution(layoutFont, QStringLiteral("Liberation Sans"));
    }
}

void PrepareApplication() {
    InstallFontSubstitutes();
#ifndef _WIN32
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
#endif
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (!text.isEmpty()) {
        const QSize hint = label->sizeHint();
        label->resize(hint.width(), std::max(label->height(), hint.height()));
    }
}

}  // namespace vdhpromo
