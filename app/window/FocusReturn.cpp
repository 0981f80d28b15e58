#include "FocusReturn.h"

namespace vdhpromo {

FocusReturn::FocusReturn(QWidget* parent)
    : window_(parent != nullptr ? parent->window() : nullptr),
      control_(window_ != nullptr ? window_->focusWidget() : nullptr) {}

FocusReturn::~FocusReturn() {
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    window_->activateWindow();
    // A control that the command has since hidden or disabled leaves the focus to Qt.
    if (control_ != nullptr && control_->window() == window_ && control_->isVisible() &&
        control_->isEnabled()) {
        control_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

}  // namespace vdhpromo
