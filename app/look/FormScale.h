// The form drawn smaller as a whole, for a screen too small for it: every control's place, size
// and font shrink by one factor, so the layout stays the form's.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace vdhpromo {

class FormScale {
  public:
    // Records the form as stored (its places before any text was fitted): call once, after the
    // form is set up.
    explicit FormScale(QWidget& form);

    // Draws the form at factor (0 < factor <= 1) of its stored size; 1 restores it.
    void Apply(qreal factor);
    qreal Factor() const { return factor_; }
    // The window's size at factor 1.
    QSize StoredSize() const { return size_; }

  private:
    struct Control {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
    };

    QWidget& form_;
    QSize size_;
    std::vector<Control> controls_;
    qreal factor_ = 1.0;
};

}  // namespace vdhpromo
