#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>

#include "Services.h"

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

QString ApplicationErrorText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ShowApplicationError(Services& services, QWidget* parent, const QString& message) {
    services.ShowMessageBox(parent,
                            {QMessageBox::Critical, QString::fromLatin1(ApplicationTitle),
                             ApplicationErrorText(message), QMessageBox::Ok, QMessageBox::Ok});
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        // A blue shield with a gold chevron pointing up: a step up in class.
        QPainterPath shield;
        shield.moveTo(32, 4);
        shield.lineTo(56, 12);
        shield.cubicTo(56, 36, 48, 50, 32, 60);
        shield.cubicTo(16, 50, 8, 36, 8, 12);
        shield.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 128), 3));
        p.setBrush(QColor(0, 0, 255));
        p.drawPath(shield);
        QPainterPath chevron;
        chevron.moveTo(18, 38);
        chevron.lineTo(32, 22);
        chevron.lineTo(46, 38);
        p.setPen(QPen(QColor(255, 204, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chevron);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (!text.isEmpty()) {
        const QSize hint = label->sizeHint();
        label->resize(hint.width(), std::max(label->height(), hint.height()));
    }
}

}  // namespace vdhpromo
