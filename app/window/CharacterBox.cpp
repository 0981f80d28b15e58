#include "CharacterBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <stdexcept>

#include "CodePage.h"
#include "DigitsValidator.h"
#include "QuestText.h"
#include "Style.h"
#include "TextFit.h"

namespace vdhpromo {
namespace {

// Draws the frame of an edit or a drop-down list as one dark line, the flat look of the
// controls in a flat box, and leaves everything else to the application's style.
class FlatFrameStyle final : public QProxyStyle {
  public:
    explicit FlatFrameStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameLineEdit) {
            DrawLine(option->rect, option->palette, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control == CC_ComboBox && list != nullptr && list->frame) {
            QStyleOptionComboBox flat = *list;
            flat.frame = false;
            QProxyStyle::drawComplexControl(control, &flat, painter, widget);
            DrawLine(option->rect, option->palette, painter);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

  private:
    static void DrawLine(const QRect& rect, const QPalette& palette, QPainter* painter) {
        painter->save();
        painter->setPen(palette.color(QPalette::Shadow));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// A group box caption shows the name as stored: '&' is no shortcut marker here.
QString PlainTitle(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A tooltip shows its text as written, even text that looks like markup.
QString PlainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

template <class Control>
Control* TakeControl(const CharacterBox& box, const QString& prefix, const char* suffix) {
    const QString name = prefix + QLatin1String(suffix);
    auto* control = box.findChild<Control*>(name, Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        throw std::logic_error("the form has no control " + name.toStdString());
    }
    return control;
}

}  // namespace

CharacterBox::CharacterBox(QWidget* parent) : QGroupBox(parent) {}

void CharacterBox::TakeControls() {
    QString prefix = objectName();
    prefix.chop(static_cast<qsizetype>(qstrlen("GroupBox")));
    classLabel_ = TakeControl<QLabel>(*this, prefix, "ClassLabel");
    questLabel_ = TakeControl<QLabel>(*this, prefix, "QuestLabel");
    experienceLabel_ = TakeControl<QLabel>(*this, prefix, "ExperienceLabel");
    editCaption_ = TakeControl<QLabel>(*this, prefix, "Label");
    choiceList_ = TakeControl<QComboBox>(*this, prefix, "ComboBox");
    experienceEdit_ = TakeControl<QLineEdit>(*this, prefix, "Edit");

    // The style is this box's child, made after the controls, so it outlives them.
    auto* flat = new FlatFrameStyle(QStyleFactory::create(style()->name()));
    flat->setParent(this);
    choiceList_->setStyle(flat);
    experienceEdit_->setStyle(flat);
    DigitsValidator::Install(experienceEdit_);
    editCaption_->setBuddy(experienceEdit_);
    choiceListName_ = new QLabel(this);
    choiceListName_->setObjectName(prefix + QStringLiteral("ComboBoxName"));
    choiceListName_->setGeometry(choiceList_->geometry());
    choiceListName_->setVisible(false);
    choiceListName_->setBuddy(choiceList_);
}

void CharacterBox::ShowCharacter(const CharacterSlot& slot, const CharacterDisplay& display,
                                 unsigned codePage) {
    name_ = slot.name;
    ShowName(codePage);
    experience_ = QString::number(slot.experience);
    experienceEdit_->setText(experience_);
    Retranslate(display, codePage);
    choiceList_->setVisible(false);
    editCaption_->setVisible(false);
    experienceEdit_->setVisible(false);
}

void CharacterBox::Retranslate(const CharacterDisplay& display, unsigned codePage) {
    //: %1: the character's experience points, in digits.
    SetCaption(experienceLabel_, tr("%1 Experience Points").arg(experience_));
    SetCaption(classLabel_, display.raceAndClass);
    SetCaption(questLabel_, display.quest);
    ShowName(codePage);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choiceList_->setItemText(static_cast<int>(i), ChoiceItemText(choices_[i]));
    }
}

void CharacterBox::ShowName(unsigned codePage) {
    const QString name = DecodeName(name_, codePage);
    setTitle(PlainTitle(name));
    setToolTip(PlainToolTip(name));
    setAccessibleName(name);
    //: What a screen reader says for a character's quest list: %1 is the character's name.
    choiceList_->setAccessibleName(tr("%1: quest").arg(name));
    choiceListName_->setAccessibleName(choiceList_->accessibleName());
    //: What a screen reader says for a character's experience edit: %1 is the character's name.
    experienceEdit_->setAccessibleName(tr("%1: new experience").arg(name));
}

void CharacterBox::ShowExperienceEdit() {
    editCaption_->setVisible(true);
    experienceEdit_->setVisible(true);
}

void CharacterBox::ShowQuestChoices(const ChoiceList& choices) {
    choiceList_->clear();
    choices_ = choices.items;
    for (const ChoiceItem item : choices.items) {
        choiceList_->addItem(ChoiceItemText(item));
    }
    choiceList_->setCurrentIndex(choices.selected);
    choiceList_->setVisible(true);
    FitTexts(*window());  // the popup as wide as the entries
}

void CharacterBox::FocusInput() {
    if (choiceList_->isVisibleTo(this)) {
        choiceList_->setFocus(Qt::OtherFocusReason);
    } else if (experienceEdit_->isVisibleTo(this)) {
        experienceEdit_->setFocus(Qt::OtherFocusReason);
    }
}

std::int32_t CharacterBox::QuestChoice() const {
    return choiceList_->currentIndex();
}

QString CharacterBox::ExperienceText() const {
    return experienceEdit_->text();
}

}  // namespace vdhpromo
