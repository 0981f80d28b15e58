/*
 * Shrinks a form until it and the frame around it fit the screen's work area, then centres the two
 * as one rectangle. Placement runs at once with the frame known so far; where that is null, a
 * timer owned by the window asks again and repeats it once a frame appears. The timer keeps
 * references to the window and the scale, so the scale must live as long as the window.
 */
#include "WindowPlacement.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "FormScale.h"
#include "Style.h"
#include "WindowFrame.h"

namespace vdhpromo {

void FitAndCentre(QWidget& window, FormScale& scale, const QMargins& frame,
                  const std::function<void()>& rescaled) {
    const QScreen* s = window.screen();
    if (s == nullptr) {
        return;
    }
    const QRect area = s->availableGeometry();
    const QSize stored = scale.StoredSize();
    // Measured from the stored size, not the current one, so a second run does not shrink twice. A
    // stored height of 600 in 560 pixels with a 30 pixel title bar gives 530 / 600, about 0.88;
    // the 1.0 prevents enlarging.
    const qreal fit =
        std::min({1.0, qreal(area.width() - frame.left() - frame.right()) / stored.width(),
                  qreal(area.height() - frame.top() - frame.bottom()) / stored.height()});
    if (fit > 0 && fit != scale.Factor()) {
        scale.Apply(fit);
        for (QLabel* label : window.findChildren<QLabel*>()) {
            SetCaption(label, label->text());
        }
        if (rescaled) {
            rescaled();
        }
    }
    QRect whole = QRect(QPoint(), window.size()).marginsAdded(frame);
    whole.moveCenter(area.center());
    // setGeometry takes the window without its frame, hence the step inwards by the left and top
    // margins.
    window.setGeometry(QRect(whole.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

void PlaceWhenShown(QWidget& window, FormScale& scale, const std::function<void()>& rescaled) {
    const QMargins known = WindowManagerFrame(window);
    FitAndCentre(window, scale, known, rescaled);
    if (!known.isNull()) {
        return;
    }
    auto* frameWatch = new QTimer(&window);
    frameWatch->setInterval(50);
    QObject::connect(frameWatch, &QTimer::timeout, &window,
                     [&window, &scale, rescaled, frameWatch, looks = 0]() mutable {
                         const QMargins frame = WindowManagerFrame(window);
                         if (!frame.isNull()) {
                             FitAndCentre(window, scale, frame, rescaled);
                         }
                         // Counts only looks that found no frame: 40 at 50 ms, about two seconds,
                         // then the timer gives up.
                         if (!frame.isNull() || ++looks == 40) {
                             frameWatch->stop();
                             frameWatch->deleteLater();
                         }
                     });
    frameWatch->start();
}

}  // namespace vdhpromo
