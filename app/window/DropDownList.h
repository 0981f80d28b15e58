// A drop-down list of the form: its popup made when it first opens, with entries 20 pixels high
// whatever the style would make them, and as wide as its widest entry.
#pragma once

#include <QComboBox>

class QAbstractItemDelegate;

namespace vdhpromo {

class DropDownList : public QComboBox {
    Q_OBJECT

  public:
    explicit DropDownList(QWidget* parent = nullptr);

    void showPopup() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    bool PopupMade() const;

    QAbstractItemDelegate* entryHeight_ = nullptr;
};

}  // namespace vdhpromo
