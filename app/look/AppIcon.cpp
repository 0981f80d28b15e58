#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vdhpromo {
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

}  // namespace vdhpromo
