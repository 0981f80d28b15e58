#include "DropDownList.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QItemDelegate>
#include <QScrollBar>

namespace vdhpromo {
namespace {

class ItemHeightDelegate final : public QItemDelegate {
  public:
    using QItemDelegate::QItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QItemDelegate::sizeHint(option, index).width(), 20};
    }
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {}

void DropDownList::showPopup() {
    // Qt sets its own item delegate when it makes the popup, which a screen reader's look at the
    // entries may do before the list ever opens.
    if (entryHeight_ == nullptr) {
        entryHeight_ = new ItemHeightDelegate(this);
        setItemDelegate(entryHeight_);
    }
    QAbstractItemView* entries = view();
    int wanted = 0;
    if (count() > 0) {
        wanted = entries->sizeHintForColumn(0) + 2 * entries->frameWidth();
        if (count() > maxVisibleItems()) {
            wanted += entries->verticalScrollBar()->sizeHint().width();
        }
    }
    entries->setMinimumWidth(wanted > width() ? wanted : 0);
    QComboBox::showPopup();
}

void DropDownList::changeEvent(QEvent* event) {
    // At a change of font or style Qt makes the popup, if it is not made yet, to update it, and
    // lays out every entry again. The form sets each list's font, and a character's box its
    // style, as the window is built: that cost more than the rest of the window's start. A list
    // not yet shown has no size worked out to forget, and its popup, made when it first opens,
    // takes the list's font and style then.
    const bool popupChange =
        event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    if (popupChange && !isVisible() && !PopupMade()) {
        // Past QComboBox's own on purpose: that is the work left out.
        QWidget::changeEvent(event);  // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QComboBox::changeEvent(event);
}

bool DropDownList::PopupMade() const {
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace vdhpromo
