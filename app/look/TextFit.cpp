#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace vdhpromo {
namespace {

// Where the form put each control of a window, and where the last fit left it; kept by the
// window. A control found elsewhere than the fit left it has been placed anew (the form drawn at
// another scale): that place is the form's now.
class FitRecord final : public QObject {
  public:
    struct Places {
        QRect form;
        QRect fitted;
    };
    explicit FitRecord(QWidget& window) : QObject(&window) {}

    static FitRecord* Of(const QWidget& window) {
        for (QObject* child : window.children()) {
            if (auto* record = dynamic_cast<FitRecord*>(child)) {
                return record;
            }
        }
        return nullptr;
    }

    std::unordered_map<const QWidget*, Places> places;
    bool moved = false;  // whether the last fit left anything elsewhere than the form puts it
};

// The property that PlacesItself sets.
constexpr char PlacesItselfProperty[] = "vdhpromoPlacesItself";

// The form's own controls, placed by hand: not the parts Qt makes inside them, not what a layout
// places, and not a control that places itself.
bool IsControl(const QWidget& window, const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
           widget->window() == &window && widget->parentWidget() != nullptr &&
           widget->parentWidget()->layout() == nullptr &&
           !widget->property(PlacesItselfProperty).toBool();
}

std::vector<QWidget*> ControlsIn(const QWidget& window, const QWidget& box) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsControl(window, widget)) {
            controls.push_back(widget);
        }
    }
    return controls;
}

bool LeftAsFitted(const QWidget& widget, const FitRecord::Places& places) {
    if (widget.isWindow()) {
        return widget.size() == places.fitted.size();
    }
    // A label's size follows its text (SetCaption): only its place tells.
    if (qobject_cast<const QLabel*>(&widget) != nullptr) {
        return widget.pos() == places.fitted.topLeft();
    }
    return widget.geometry() == places.fitted;
}

QRect FormGeometryIn(const FitRecord* record, const QWidget& control) {
    if (record != nullptr) {
        const auto found = record->places.find(&control);
        if (found != record->places.end() && LeftAsFitted(control, found->second)) {
            return found->second.form;
        }
    }
    return control.geometry();
}

// What a control takes of its box's room. A label without text yet keeps its place: only where
// it starts counts.
QRect Footprint(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label != nullptr && label->text().isEmpty()) {
        return {control.pos(), QSize(1, control.height())};
    }
    return control.geometry();
}

bool SharesRows(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool SharesColumns(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

void PlaceAsForm(QWidget* control, const QRect& form) {
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr) {
        control->setGeometry(form);
        return;
    }
    if (label->wordWrap()) {
        label->setWordWrap(false);
    }
    if (label->text().isEmpty()) {
        label->move(form.topLeft());
        return;
    }
    // On one line, as SetCaption sizes it.
    const QSize hint = label->sizeHint();
    label->setGeometry(form.x(), form.y(), hint.width(), std::max(form.height(), hint.height()));
}

// The width a button has for its text, as its style draws it.
int TextRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
    return button.style()
        ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                         &option, &button)
        .width();
}

// The room inside a box: below its title, clear of its frame.
QRect Inside(const QWidget& box, int gap) {
    const auto* group = qobject_cast<const QGroupBox*>(&box);
    if (group == nullptr) {
        return box.rect();
    }
    const int top = group->title().isEmpty() ? gap : QFontMetrics(box.font()).height();
    return box.rect().adjusted(gap, top, -gap, -gap);
}

// Makes dy more room in box below y: what lies lower moves down, and the box grows, and so on
// out to the window.
void MakeRoom(const QWidget& window, QWidget* box, int y, int dy) {
    while (true) {
        for (QWidget* control : ControlsIn(window, *box)) {
            if (control->y() >= y) {
                control->move(control->x(), control->y() + dy);
            }
        }
        if (box->isWindow()) {
            box->setFixedSize(box->width(), box->height() + dy);
            return;
        }
        // What starts on its bottom line, sharing the frame, moves with what lies below.
        y = box->y() + box->height() - 1;
        box->resize(box->width(), box->height() + dy);
        box = box->parentWidget();
    }
}

class BoxFit {
  public:
    BoxFit(const QWidget& window, QWidget& box)
        : window_(window),
          box_(box),
          controls_(ControlsIn(window, box)),
          gap_(std::max(2, QFontMetrics(box.font()).height() / 3)),
          inside_(Inside(box, gap_)) {}

    void Fit() {
        for (QWidget* control : controls_) {
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                FitButton(button);
            }
        }
        std::vector<QLabel*> labels;
        for (QWidget* control : controls_) {
            auto* label = qobject_cast<QLabel*>(control);
            if (label != nullptr && !label->text().isEmpty()) {
                labels.push_back(label);
            }
        }
        // Left to right: a label moved over by the one before it fits itself in its new place.
        std::stable_sort(labels.begin(), labels.end(),
                         [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        for (QLabel* label : labels) {
            FitLabel(label);
        }
    }

    // Whether a label's text fits on its line where it is.
    bool Fits(const QLabel* label) const {
        const QRect line = label->geometry();
        return label->text().isEmpty() || line.right() < Beside(label).second;
    }

  private:
    // Widens a button whose text is wider than its room, keeping the edge nearer its box's side;
    // a list or an edit it then runs into gives way.
    void FitButton(QAbstractButton* button) {
        const int wanted = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        const int grow = wanted - TextRoom(*button);
        if (grow <= 0) {
            return;
        }
        QRect place = button->geometry();
        const bool keepRight = place.center().x() > box_.width() / 2;
        if (keepRight) {
            place.setLeft(std::max(inside_.left(), place.left() - grow));
        } else {
            place.setRight(std::min(inside_.right(), place.right() + grow));
        }
        button->setGeometry(place);
        for (QWidget* other : controls_) {
            const bool givesWay =
                qobject_cast<QComboBox*>(other) != nullptr || qobject_cast<QLineEdit*>(other);
            if (!givesWay || !other->geometry().intersects(place)) {
                continue;
            }
            QRect narrower = other->geometry();
            if (keepRight) {
                narrower.setRight(place.left() - gap_);
            } else {
                narrower.setLeft(place.right() + gap_);
            }
            other->setGeometry(narrower);
        }
    }

    // The nearest control to a label's right on its line, and where it starts; without one, the
    // box's edge.
    std::pair<QWidget*, int> Beside(const QLabel* label) const {
        const QRect line = label->geometry();
        QWidget* beside = nullptr;
        int limit = box_.width();
        for (QWidget* other : controls_) {
            const QRect footprint = Footprint(*other);
            if (other != label && SharesRows(footprint, line) && footprint.left() > line.left() &&
                footprint.left() < limit) {
                limit = footprint.left();
                beside = other;
            }
        }
        return {beside, limit};
    }

    void FitLabel(QLabel* label) {
        const QRect line = label->geometry();
        const auto [beside, limit] = Beside(label);
        if (line.right() < limit) {
            return;  // as the form has it
        }
        const int right = beside != nullptr ? limit - gap_ : inside_.right() + 1;

        // A label beside it that captions no control moves over, as far as the box has room.
        auto* next = qobject_cast<QLabel*>(beside);
        if (next != nullptr && next->buddy() == nullptr) {
            const int x = line.right() + 1 + gap_;
            if (x < inside_.right()) {
                next->move(x, next->y());
                return;
            }
        }

        // The caption of the control beside it widens to the left, up to what lies there.
        int left = line.left();
        if (beside != nullptr && label->buddy() == beside) {
            // No further left than the box's first column.
            int leftmost = inside_.right();
            for (const QWidget* other : controls_) {
                leftmost = std::min(leftmost, other->x());
            }
            for (QWidget* other : controls_) {
                const QRect footprint = Footprint(*other);
                if (other != label && SharesRows(footprint, line) &&
                    footprint.right() < line.left()) {
                    leftmost = std::max(leftmost, footprint.right() + 1 + gap_);
                }
            }
            if (right - line.width() >= leftmost) {
                label->move(right - line.width(), line.y());
                return;
            }
            left = std::min(left, leftmost);
        }

        // It wraps within the width it has, into the room above and below it.
        const int width = right - left;
        if (width <= 0) {
            return;
        }
        label->setWordWrap(true);
        const int height = label->heightForWidth(width);
        const QRect columns(left, 0, width, box_.height());
        int top = inside_.top();
        int bottom = inside_.bottom() + 1;
        for (QWidget* other : controls_) {
            const QRect footprint = Footprint(*other);
            if (other == label || !SharesColumns(footprint, columns)) {
                continue;
            }
            if (footprint.bottom() < line.top()) {
                top = std::max(top, footprint.bottom() + 1);
            } else if (footprint.top() > line.bottom()) {
                bottom = std::min(bottom, footprint.top());
            }
        }
        const int y = std::max(top, std::min(line.top(), bottom - height));
        label->setGeometry(left, y, width, height);
        if (y + height > bottom) {
            // No room left in the box: it grows below the label.
            MakeRoom(window_, &box_, line.bottom() + 1, y + height - bottom);
        }
    }

    const QWidget& window_;
    QWidget& box_;
    std::vector<QWidget*> controls_;
    int gap_;
    QRect inside_;
};

// A window grown past the bottom of its screen's work area moves up into it, as far as it can.
void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!window.isVisible() || screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const int over = window.frameGeometry().bottom() - area.bottom();
    if (over > 0) {
        window.move(window.pos().x(), std::max(area.top(), window.pos().y() - over));
    }
}

}  // namespace

void PlacesItself(QWidget& control) {
    control.setProperty(PlacesItselfProperty, true);
}

QRect FormGeometry(const QWidget& control) {
    return FormGeometryIn(FitRecord::Of(*control.window()), control);
}

void FitTexts(QWidget& window) {
    FitRecord* record = FitRecord::Of(window);
    if (record == nullptr) {
        record = new FitRecord(window);
    }
    std::vector<QWidget*> controls;
    std::vector<QWidget*> boxes = {&window};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (IsControl(window, widget)) {
            controls.push_back(widget);
            if (qobject_cast<QGroupBox*>(widget) != nullptr) {
                boxes.push_back(widget);
            }
        }
    }
    // Back to the form's places, all read before any control moves.
    std::vector<QRect> form;
    form.reserve(controls.size());
    for (const QWidget* control : controls) {
        form.push_back(FormGeometryIn(record, *control));
    }
    const QSize formSize = FormGeometryIn(record, window).size();
    if (window.size() != formSize) {
        window.setFixedSize(formSize);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        PlaceAsForm(controls[i], form[i]);
    }
    // Outside in: a box that grows moves what lies below it before its own contents are fitted.
    for (QWidget* box : boxes) {
        BoxFit(window, *box).Fit();
    }
    std::unordered_map<const QWidget*, FitRecord::Places> places;
    bool moved = window.size() != formSize;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        places[control] = {form[i], control->geometry()};
        // A label sized to its text on one line, where the form puts it, is as the form has it.
        const auto* label = qobject_cast<const QLabel*>(control);
        moved = moved || (label != nullptr ? label->pos() != form[i].topLeft() || label->wordWrap()
                                           : control->geometry() != form[i]);
    }
    places[&window] = {QRect(QPoint(), formSize), QRect(QPoint(), window.size())};
    record->places = std::move(places);
    record->moved = moved;
    if (window.size() != formSize) {
        KeepOnScreen(window);
    }
}

namespace {

constexpr char HeldProperty[] = "vdhpromoFitsHeld";

int HeldCount(const QWidget& window) {
    return window.property(HeldProperty).toInt();
}

}  // namespace

HeldFits::HeldFits(QWidget& window) : window_(window) {
    window_.setProperty(HeldProperty, HeldCount(window_) + 1);
}

HeldFits::~HeldFits() {
    window_.setProperty(HeldProperty, HeldCount(window_) - 1);
}

void FitText(QLabel& label) {
    QWidget& window = *label.window();
    if (HeldCount(window) > 0) {
        return;
    }
    const FitRecord* record = FitRecord::Of(window);
    if ((record != nullptr && record->moved) ||
        (IsControl(window, &label) && !BoxFit(window, *label.parentWidget()).Fits(&label))) {
        FitTexts(window);
    }
}

}  // namespace vdhpromo
