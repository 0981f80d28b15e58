#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <algorithm>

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

namespace {

// A blue shield with a gold chevron pointing up: a step up in class. Drawn on a 64-unit square
// centred in the rectangle.
void DrawShield(QPainter& p, const QRect& rect) {
    const qreal side = std::min(rect.width(), rect.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    p.scale(side / 64.0, side / 64.0);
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
    p.restore();
}

// Draws the icon only at the sizes the window system asks for, when it asks: drawing every size
// up front cost more than a tenth of the time to the window's first paint.
class ShieldIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        DrawShield(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ShieldIconEngine; }
};

}  // namespace

QIcon ApplicationIcon() {
    return QIcon(new ShieldIconEngine);
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (!text.isEmpty()) {
        const QSize hint = label->sizeHint();
        label->resize(hint.width(), std::max(label->height(), hint.height()));
    }
}

}  // namespace vdhpromo
