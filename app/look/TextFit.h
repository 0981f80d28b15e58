// Controls that make room for a text longer than the place the form gives it, as a translation
// may be: measured by the font, so that where the text fits (English) nothing moves.
#pragma once

class QLabel;
class QRect;
class QWidget;

namespace vdhpromo {

// Marks a control that places itself (the status line on its box's frame): the fit leaves it
// where it is.
void PlacesItself(QWidget& control);

// Lays the window's controls out again from the form's places, then makes each text fit: a
// button widens, keeping whichever edge is nearer the side of its box, and a list or an edit
// beside it gives way; a label moves a label beside it over, or (the caption of the control
// beside it) widens to the left, or wraps into the room above and below it; where a box has no
// room left for a wrapped label, the box and the window grow below it (a list's popup fits its
// entries as it opens: DropDownList). Call after texts change.
void FitTexts(QWidget& window);

// After one label's text changed: the same, where that text does not fit its place or an earlier
// fit moved anything; otherwise nothing moves. SetCaption calls it.
void FitText(QLabel& label);

// While one lives, FitText leaves the window alone: many texts set at once (a change of
// language) are fitted by one FitTexts afterwards, not each time a label changes.
class HeldFits {
  public:
    explicit HeldFits(QWidget& window);
    ~HeldFits();
    HeldFits(const HeldFits&) = delete;
    HeldFits& operator=(const HeldFits&) = delete;

  private:
    QWidget& window_;
};

// Where the form puts the control at the scale it is drawn at, before any text was fitted.
QRect FormGeometry(const QWidget& control);

}  // namespace vdhpromo
