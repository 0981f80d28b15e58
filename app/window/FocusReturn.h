// The keyboard focus given back to the window once a dialog or message box has closed.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vdhpromo {

// Made before a dialog or message box is shown, with the widget it is shown over; once it goes,
// the window of that widget is active again and the control that had the focus has it again. A
// native dialog can close without activating its owner (the file dialog under Wine): no window
// is then active, and Tab and the shortcuts do nothing until the player clicks the window.
class FocusReturn {
  public:
    explicit FocusReturn(QWidget* parent);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

}  // namespace vdhpromo
