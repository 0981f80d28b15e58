// One character's box in Step 3, used four times by the form.
#pragma once

#include <QGroupBox>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "CharacterDisplay.h"
#include "Promotion.h"
#include "Savegame.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vdhpromo {

// The character's name as title (the full stored name also as tooltip), race and class, the
// quest it is on and its experience; below them either the quest choice list or the edit for new
// experience. The form makes the controls (Main.ui, named after the box: "Character1GroupBox"
// holds "Character1ClassLabel", "Character1QuestLabel", "Character1ExperienceLabel",
// "Character1Label", "Character1ComboBox" and "Character1Edit").
class CharacterBox final : public QGroupBox {
    Q_OBJECT

  public:
    explicit CharacterBox(QWidget* parent = nullptr);

    // Finds the controls the form made in this box and gives the list and the edit their look
    // and the edit its digits-only input. Call once, after the form is set up; throws
    // std::logic_error when a control is missing.
    void TakeControls();

    // The loaded character, with the list and the edit hidden; its name decoded in codePage.
    void ShowCharacter(const CharacterSlot& slot, const CharacterDisplay& display,
                       unsigned codePage);
    // The name again, decoded in another code page: in the title, the tooltip and what a screen
    // reader calls the list and the edit ("Ann: quest", "Ann: new experience").
    void ShowName(unsigned codePage);
    // The shown character's texts again, in the language installed now; the controls stay as
    // they are.
    void Retranslate(const CharacterDisplay& display, unsigned codePage);
    // The edit for new experience, starting at the loaded value, and its caption.
    void ShowExperienceEdit();
    // The choices of the selected promotion row, with its selection.
    void ShowQuestChoices(const ChoiceList& choices);

    // Puts the keyboard focus on the list or the edit, whichever is shown.
    void FocusInput();

    // The selected choice: 0 off the quest, 1 on it.
    std::int32_t QuestChoice() const;
    // The experience as typed.
    QString ExperienceText() const;

  private:
    QLabel* classLabel_ = nullptr;
    QLabel* questLabel_ = nullptr;
    QLabel* experienceLabel_ = nullptr;
    QLabel* editCaption_ = nullptr;
    QComboBox* choiceList_ = nullptr;
    QLineEdit* experienceEdit_ = nullptr;
    // Names the list for screen readers that take a list's name from its label (AT-SPI, where
    // Qt names a list by its value); never shown.
    QLabel* choiceListName_ = nullptr;
    std::string name_;    // the stored bytes
    QString experience_;  // as loaded
    std::vector<ChoiceItem>
        choices_;  // what the quest list offers, worded anew on a language change
};

}  // namespace vdhpromo
