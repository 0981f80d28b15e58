/*
 * Records each named control's place and font once, then works out every scaling from those
 * records. Nothing is scaled from its current size, so rounding does not build up over repeated
 * calls.
 */
#include "FormScale.h"

#include <QWidget>
#include <cmath>

#include "TextFit.h"

namespace vdhpromo {

FormScale::FormScale(QWidget& form) : form_(form), size_(FormGeometry(form).size()) {
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // The form's own controls; the parts Qt makes inside them follow their control.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            controls_.push_back({widget, FormGeometry(*widget), widget->font()});
        }
    }
}

void FormScale::Apply(qreal factor) {
    // The factor starts at 1, so a first call with 1 changes nothing.
    if (factor == factor_) {
        return;
    }
    factor_ = factor;
    // Rounds to the nearest pixel: 75 at factor 0.5 becomes 38.
    const auto scaled = [factor](int value) {
        return static_cast<int>(std::lround(value * factor));
    };
    for (const Control& control : controls_) {
        // The QPointer turns null once its control is deleted.
        if (control.widget == nullptr) {
            continue;
        }
        QFont font = control.font;
        font.setPointSizeF(control.font.pointSizeF() * factor);
        control.widget->setFont(font);
        const QRect& g = control.geometry;
        control.widget->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()),
                                    scaled(g.height()));
    }
    form_.setFixedSize(scaled(size_.width()), scaled(size_.height()));
}

}  // namespace vdhpromo
