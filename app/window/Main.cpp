/*
 * Runs the editor's window, taking a save header from loading through the choice of promotion and
 * the edit to the save, while session_ does the file work. Enabled and disabled controls keep the
 * order of steps: ShowLoaded opens the choice, Step2ButtonClick locks it and opens the save, and
 * ResetToEmpty closes both. Session commands return a SessionOutcome, which ShowOutcome turns into
 * window contents and status line. selectedInputs_ holds the inputs as they stood after the
 * choice, so that MayLeaveEdit can ask before a load, a close or a restore drops changes. Button,
 * shortcut and link commands run inside RunCommand, which reports their exceptions.
 */
#include "Main.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <string>

#include "About.h"
#include "AppIcon.h"
#include "ApplicationTitle.h"
#include "CharacterBox.h"
#include "CodePage.h"
#include "DigitsValidator.h"
#include "ErrorDisplay.h"
#include "QuestText.h"
#include "Services.h"
#include "Style.h"
#include "SystemMenu.h"
#include "TextFit.h"
#include "Version.h"
#include "VersionsDialog.h"
#include "WindowPlacement.h"
#include "ui_Main.h"

namespace vdhpromo {
namespace {

// One of a menu's exclusive choices, checked where it is the current one.
QAction* AddChoice(QMenu& menu, QActionGroup* group, const QString& text, bool checked) {
    // The menu owns the action, so the returned pointer is good for as long as the menu lives.
    QAction* action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
}

// These two strings are the targets of the status line's links; OnStatusLink compares against them
// to find the command.
const QString VersionsCommand = QStringLiteral("versions");
const QString UndoCommand = QStringLiteral("undo");
const QString OpenDialogDefaultSuffix = QStringLiteral("HDR");

// The picked file's folder, up to and including its last separator, in the platform's own
// separators (a dropped or named file may come with '/' on Windows); empty without one.
QString FolderOf(const QString& path) {
    qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
#ifdef _WIN32
    // The later of the two kinds of separator counts: in "C:\saves\A.HDR" there is no '/' (-1) and
    // the last '\' is at 8, so the first 9 characters, "C:\saves\", are the folder. Elsewhere '\'
    // is an ordinary character in a file name and must not split the path.
    separator = std::max(separator, path.lastIndexOf(QLatin1Char('\\')));
#endif
    return separator < 0 ? QString() : QDir::toNativeSeparators(path.left(separator + 1));
}

// Plain digits without group separators in every locale, so that the text can also fill Step4Edit
// and be read back from there.
QString Decimal(std::uint64_t value) {
    return QString::number(value);
}

// What a player typed, for the model's number parsing: only the digits 0-9 reach it, and any
// other character counts as one byte that is no digit.
std::string TypedBytes(const QString& text) {
    std::string bytes;
    // Going by code points makes a character outside the 16-bit range count once, not as two
    // surrogates. ASCII passes unchanged, anything else becomes '?': "1", an Arabic digit and "2"
    // give "1?2".
    for (const char32_t c : text.toUcs4()) {
        bytes.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return bytes;
}

}  // namespace

// CustomizeWindowHint drops the default decorations, so the flags listed here are the whole set;
// there is no maximize button, in keeping with the fixed size.
TMainForm::TMainForm(Services& services, std::optional<VersionHistory> history,
                     HeaderFileViews views, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TMainForm>()),
      services_(services),
      session_(std::move(history), std::move(views)) {
    {
        // Lives for setupUi alone; the braces end it before the rest of the constructor runs.
        const ApplicationFontAsForm building;
        ui_->setupUi(this);
    }
    setFixedSize(785, 523);
    setWindowIcon(ApplicationIcon());
    QPalette face = palette();
    face.setBrush(QPalette::Window, face.brush(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    // Step1Label keeps the system's window-text colour inside its blue group box.
    QPalette windowText = ui_->Step1Label->palette();
    // Copied group by group, because setting the role without a group would give the active,
    // inactive and disabled states one and the same brush.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        windowText.setBrush(group, QPalette::WindowText,
                            QApplication::palette().brush(group, QPalette::WindowText));
    }
    ui_->Step1Label->setPalette(windowText);
    // The order is the index used throughout: box c shows loaded.characters[c], takes
    // selection.choices[c] and fills entry c of the saved edit. The form's widget tree owns the
    // boxes; the array just points at them.
    characters_ = {ui_->Character1GroupBox, ui_->Character2GroupBox, ui_->Character3GroupBox,
                   ui_->Character4GroupBox};
    for (CharacterBox* box : characters_) {
        box->TakeControls();
        box->setVisible(false);
    }
    DigitsValidator::Install(ui_->Step4Edit);
    // A buddy lets the label's mnemonic key move the focus to the control beside it.
    ui_->Step2Label->setBuddy(ui_->Step2ComboBox);
    ui_->Step4NewLabel->setBuddy(ui_->Step4Edit);
    // The status line's links come after the form's own controls, for the keyboard too.
    setTabOrder(ui_->Step5Button, ui_->StatusLabel);
    // Outside a QDialog a push button answers to Space but not to Enter; eventFilter adds that.
    for (QPushButton* button : {ui_->Step1Button, ui_->Step2Button, ui_->Step5Button}) {
        button->installEventFilter(this);
    }
    BindCommand(ui_->Step1Button, QKeySequence::Open, &TMainForm::Step1ButtonClick);
    BindCommand(ui_->Step2Button, QKeySequence(), &TMainForm::Step2ButtonClick);
    BindCommand(ui_->Step5Button, QKeySequence::Save, &TMainForm::Step5ButtonClick);
    // Must exist before RetranslateWindow below, which sets its text. Adding it to the window
    // makes its shortcut work without any menu open; contextMenuEvent shows the same action.
    aboutAction_ = new QAction(this);
    aboutAction_->setShortcut(QKeySequence::HelpContents);
    addAction(aboutAction_);
    connect(aboutAction_, &QAction::triggered, this,
            [this] { RunCommand([this] { ShowAbout(); }); });
    connect(ui_->StatusLabel, &QLabel::linkActivated, this, &TMainForm::OnStatusLink);
    // Row 0 stands for editing experience and gold; the rows after it are promotions.
    ui_->Step2ComboBox->setCurrentIndex(0);
    {
        const HeldFits held(*this);  // fitted once below
        RetranslateWindow();
    }
    // showEvent dereferences scale_, so it has to be filled before the window is first shown.
    scale_.emplace(*this);
    FitTexts(*this);
}

// Defined here, where ui_Main.h makes Ui::TMainForm complete; the header just declares that type,
// and unique_ptr cannot delete an incomplete one.
TMainForm::~TMainForm() = default;

// Called at the end of construction and again by changeEvent, so it must work both with and
// without a loaded file.
void TMainForm::RetranslateWindow() {
    //: The window's title: %1 is the version ("1.0").
    setWindowTitle(
        tr("VDH Promotion Quest Editor v%1 by Quorveth").arg(QStringLiteral(VDH_VERSION)));
    // findChildren searches the whole widget tree, so labels nested inside other controls are
    // covered too.
    for (QLabel* label : findChildren<QLabel*>()) {
        SetCaption(label, label->text());
    }
    // What a screen reader says for each control: what it is for, not its value or its step.
    ui_->Step2ComboBox->setAccessibleName(tr("Promotion to modify"));
    ui_->Step2Label->setAccessibleName(ui_->Step2ComboBox->accessibleName());
    ui_->Step4Edit->setAccessibleName(tr("New party gold"));
    aboutAction_->setText(tr("About vdhpromo..."));
    // With a file loaded the accessible name also carries the amount, which ShowLoaded and
    // changeEvent set themselves.
    if (!session_.IsLoaded()) {
        ui_->Step4GoldLabel->setAccessibleName(tr("Current party gold"));
    }
}

void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) {
        return;
    }
    // The form's own texts come back from the form; what the window wrote over them comes back
    // from what it shows. Fitted once, when every text is set.
    std::optional<HeldFits> held(std::in_place, *this);
    // Read before retranslateUi, which writes the form's own texts over the label and may disturb
    // the chosen row. The gold is digits alone, so the old caption can be put back in any
    // language.
    const QString gold = ui_->Step4GoldLabel->text();
    const int promotion = ui_->Step2ComboBox->currentIndex();
    ui_->retranslateUi(this);
    ui_->Step2ComboBox->setCurrentIndex(promotion);
    // Unlike the gold, this warning is made of words, so it is built anew from the remembered row
    // and quest state instead of being copied across.
    SetCaption(ui_->Step3WarningLabel,
               shownQuest_ ? QuestStatusText(shownQuest_->first, shownQuest_->second) : QString());
    SetCaption(ui_->Step4GoldLabel, gold);
    RetranslateWindow();
    if (session_.IsLoaded()) {
        const SavegameState& loaded = session_.State();
        const unsigned codePage = NameCodePage();
        for (std::size_t c = 0; c < characters_.size(); ++c) {
            characters_[c]->Retranslate(
                CharacterDisplayOf(loaded, session_.Membership(), c, codePage), codePage);
        }
        //: %1: the party's gold, in digits.
        ui_->Step4GoldLabel->setAccessibleName(
            tr("Current party gold: %1").arg(Decimal(loaded.gold)));
    }
    // statusWords_ is called again to produce the message in the new language; when it is unset,
    // an empty text is passed.
    ui_->StatusLabel->Reword(statusWords_ ? statusWords_() : QString(),
                             VersionsLink() << StatusLink{UndoCommand, tr("Undo")});
    // The hold has to end before FitTexts; the optional allows that here, ahead of the end of the
    // function.
    held.reset();
    FitTexts(*this);
}

// The clicked signal and the shortcut's action share one lambda, so both get the same check and
// the same error handling. An empty shortcut leaves the action without a key.
void TMainForm::BindCommand(QPushButton* button, const QKeySequence& shortcut,
                            void (TMainForm::*handler)()) {
    const auto run = [this, button, handler] {
        // The action stays enabled when its button is not, so without this test Ctrl+S would start
        // a save before a promotion was selected.
        if (button->isEnabled()) {
            RunCommand([this, handler] { (this->*handler)(); });
        }
    };
    connect(button, &QPushButton::clicked, this, run);
    auto* action = new QAction(button->text(), this);
    action->setShortcut(shortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, run);
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window can be shown many times, after being hidden for instance; the system menu entries
    // and the placement are wanted once, and just for a top-level window.
    if (centred_ || !isWindow()) {
        return;
    }
    // Set before the calls below, so that a further show event during them returns early.
    centred_ = true;
    AddAboutToSystemMenu(*this);
    PlaceWhenShown(*this, *scale_, [this] { ui_->StatusLabel->Refresh(); });
}

// Enter on a focused button presses it, as Space does.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the keypad's key and arrives with KeypadModifier, which is masked out;
        // Alt+Enter, Ctrl+Enter and the like are left to the normal handling.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Repeats from a held key are swallowed without a click, so one long press cannot
            // start the command several times.
            if (!key->isAutoRepeat() && button->isEnabled()) {
                button->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Exceptions must not travel through Qt's event loop, so they stop here. Calls may nest:
// MayLeaveEdit runs a save in its own RunCommand inside the command that asked, and the outer one
// goes on after the message.
void TMainForm::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowApplicationError(services_, this, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowApplicationError(services_, this, tr("Unknown error"));
    }
}

// The callback lets the session empty the window in the middle of a command. The parent decides
// which window the message boxes open over: this one, or the versions dialog during a restore.
WindowPrompts TMainForm::PromptsOver(QWidget* parent) {
    return WindowPrompts(services_, parent, [this] { ResetToEmpty(); });
}

void TMainForm::OnStatusLink(const QString& command) {
    if (command == VersionsCommand) {
        RunCommand([this] { ShowVersions(); });
    } else if (command == UndoCommand) {
        RunCommand([this] { UndoSave(); });
    }
}

QList<StatusLink> TMainForm::VersionsLink() const {
    const std::size_t count = session_.CountVersions();
    if (count == 0) {
        return {};
    }
    return {{VersionsCommand, EarlierVersionsText(count)}};
}

void TMainForm::Step1ButtonClick() {
    Load(std::nullopt);
}

void TMainForm::Load(const std::optional<QString>& droppedPath) {
    //: %1: the loaded file's name.
    if (!MayLeaveEdit(tr("Do you want to save the changes to %1 before loading another file?"))) {
        return;
    }
    // The dialog starts in the game's save folder until a file was picked; only a dialog needs it.
    if (openDialogInitialDir_.isEmpty() && !droppedPath) {
        // Without a folder the string stays empty, and the next dialog asks the service again.
        openDialogInitialDir_ = services_.GameSaveFolder().value_or(QString());
    }
    // A dropped file takes the dialog's place.
    QString path;
    if (droppedPath) {
        path = *droppedPath;
    } else {
        const std::optional<QString> picked = services_.ExecuteOpenDialog(
            this, {tr("Select a saved game to load"),
                   {tr("Vardenholm Savegames (*.HDR)"), tr("All Files (*.*)")},
                   OpenDialogDefaultSuffix,
                   openDialogInitialDir_,
                   QString()});
        // Leaving the dialog changes nothing: the file on show and its edit remain, even when the
        // player has just answered Discard.
        if (!picked) {
            return;
        }
        path = *picked;
    }
    LoadFromPath(path);
}

void TMainForm::LoadFromPath(const QString& picked) {
    // The next dialog starts in this file's folder, whatever the outcome.
    openDialogInitialDir_ = FolderOf(picked);
    WindowPrompts prompts = PromptsOver(this);
    ShowOutcome(session_.Load(picked, prompts));
}

// The one place where a command's result reaches the window. For a load the controls are filled
// first and the status line follows.
void TMainForm::ShowOutcome(const SessionOutcome& outcome) {
    switch (outcome.kind) {
        case SessionOutcome::Kind::Loaded:
            ShowLoaded(session_.State(), session_.Membership());
            ui_->StatusLabel->Show(outcome.text, session_.LoadedPath(), VersionsLink());
            statusWords_ = outcome.words;
            break;
        case SessionOutcome::Kind::Saved: {
            // The save reset the window before it rewrote the file.
            QList<StatusLink> links;
            // Undo is offered just while the session can still do it, and stands before the link
            // to the versions.
            if (session_.CanUndo()) {
                links << StatusLink{UndoCommand, tr("Undo")};
            }
            ui_->StatusLabel->Show(outcome.text, session_.LoadedPath(), links + VersionsLink());
            statusWords_ = outcome.words;
            break;
        }
        case SessionOutcome::Kind::Unloaded:
            ResetToEmpty();
            break;
        // Neither outcome touches the window here, so an edit in progress stays on show.
        case SessionOutcome::Kind::Cancelled:
        case SessionOutcome::Kind::Refused:
            break;
    }
}

// Brings the window to the point where a promotion can be chosen: the boxes and the gold are
// filled, while the gold edit and the save stay closed until Step2ButtonClick.
void TMainForm::ShowLoaded(const SavegameState& loaded, const QuestMembership& membership) {
    const unsigned codePage = NameCodePage();
    for (std::size_t c = 0; c < characters_.size(); ++c) {
        characters_[c]->ShowCharacter(
            loaded.characters[c], CharacterDisplayOf(loaded, membership, c, codePage), codePage);
    }
    SetCaption(ui_->Step4GoldLabel, Decimal(loaded.gold));
    //: %1: the party's gold, in digits.
    ui_->Step4GoldLabel->setAccessibleName(tr("Current party gold: %1").arg(Decimal(loaded.gold)));
    // The edit starts from the present amount, so saving without touching it keeps the party's
    // gold.
    ui_->Step4Edit->setText(Decimal(loaded.gold));
    for (CharacterBox* box : characters_) {
        box->setVisible(true);
    }
    ui_->Step2ComboBox->setEnabled(true);
    ui_->Step2ComboBox->setCurrentIndex(0);
    ui_->Step2Button->setEnabled(true);
    SetCaption(ui_->Step3WarningLabel, QString());
    shownQuest_.reset();
    ui_->Step4Edit->setEnabled(false);
    ui_->Step5Button->setEnabled(false);
}

// Only Load stays usable: after a failed load, and in a save once the backup is made and every
// input has been read.
void TMainForm::ResetToEmpty() {
    for (CharacterBox* box : characters_) {
        box->setVisible(false);
    }
    ui_->Step2ComboBox->setEnabled(false);
    ui_->Step2Button->setEnabled(false);
    SetCaption(ui_->Step3WarningLabel, QString());
    shownQuest_.reset();
    ui_->Step4Edit->setEnabled(false);
    ui_->Step5Button->setEnabled(false);
    SetCaption(ui_->Step4GoldLabel, QString());
    ui_->Step4GoldLabel->setAccessibleName(tr("Current party gold"));
    ui_->Step4Edit->setText(QString());
    ui_->StatusLabel->Show(QString());
    statusWords_ = nullptr;
    // An empty list makes HasUnsavedChanges false, which is how MayLeaveEdit recognises that a
    // save went through.
    selectedInputs_.clear();
}

// Splits on the row: row 0 opens the experience and gold edits, any other row asks the session for
// that promotion's quest choices. The gold edit stays disabled for a promotion.
void TMainForm::Step2ButtonClick() {
    const int row = ui_->Step2ComboBox->currentIndex();
    if (row == 0) {
        for (CharacterBox* box : characters_) {
            box->ShowExperienceEdit();
        }
        ui_->Step4Edit->setEnabled(true);
    } else {
        PromotionSelection selection;
        try {
            // Runs before any control is changed, so when the quest keys are inconsistent the
            // early return leaves the list open for another choice.
            selection = session_.SelectPromotion(row);
        } catch (const InconsistentQuestKeysError&) {
            PromptsOver(this).TellError(InconsistentQuestKeysText());
            return;
        }
        for (std::size_t c = 0; c < characters_.size(); ++c) {
            characters_[c]->ShowQuestChoices(selection.choices[c]);
        }
        shownQuest_.emplace(row, selection.state);
        SetCaption(ui_->Step3WarningLabel, QuestStatusText(row, selection.state));
    }
    // The row is locked from here on, because EditInWindow reads it again at save time to decide
    // what kind of edit this is. ShowLoaded unlocks it.
    ui_->Step2ComboBox->setEnabled(false);
    ui_->Step2Button->setEnabled(false);
    ui_->Step5Button->setEnabled(true);
    characters_.front()->FocusInput();
    // Taken last, when the boxes already show their choices or edits, so that the switch itself
    // does not count as a change by the player.
    selectedInputs_ = Inputs();
}

// The list has a fixed layout, a choice and a text for each of the four boxes and then the gold, 9
// entries in all. It is therefore not empty even when every edit is blank, which leaves the empty
// list free to mean that nothing was selected.
QStringList TMainForm::Inputs() const {
    QStringList inputs;
    for (const CharacterBox* box : characters_) {
        inputs << QString::number(box->QuestChoice()) << box->ExperienceText();
    }
    inputs << ui_->Step4Edit->text();
    return inputs;
}

bool TMainForm::HasUnsavedChanges() const {
    // Compares contents, not keystrokes: gold changed from 500 to 700 and back to 500 is no
    // change.
    return !selectedInputs_.isEmpty() && Inputs() != selectedInputs_;
}

bool TMainForm::MayLeaveEdit(const QString& question, QWidget* parent) {
    if (!HasUnsavedChanges()) {
        return true;
    }
    switch (services_.ShowMessageBox(
        parent != nullptr ? parent : this,
        {QMessageBox::Warning, QString::fromLatin1(ApplicationTitle),
         question.arg(QFileInfo(session_.LoadedPath()).fileName()),
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save})) {
        case QMessageBox::Save:
            // RunCommand reports a failed save instead of passing the exception on, so the result
            // is read from the inputs: a completed save has reset the window, while one stopped
            // before the reset still has changes and returns false.
            RunCommand([this] { Step5ButtonClick(); });
            return !HasUnsavedChanges();
        case QMessageBox::Discard:
            return true;
        // Also covers a box dismissed with Esc or its close button.
        default:
            return false;
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    //: %1: the loaded file's name.
    if (MayLeaveEdit(tr("Do you want to save the changes to %1 before closing?"))) {
        QWidget::closeEvent(event);
    } else {
        // An ignored close event keeps the window open.
        event->ignore();
    }
}

void TMainForm::ShowAbout() {
    services_.ShowMessageBox(this,
                             {QMessageBox::Information, AboutCaption(),
                              AboutText(QDir::toNativeSeparators(FolderOf(session_.LoadedPath()))),
                              QMessageBox::Ok, QMessageBox::Ok});
}

void TMainForm::contextMenuEvent(QContextMenuEvent* event) {
    // Built anew for each request, so the check marks and the enabled state match the present file
    // and language. The About action belongs to the window and outlives this menu.
    QMenu menu(this);
    QMenu* codePages = menu.addMenu(tr("Code page for names"));
    codePages->setObjectName(QStringLiteral("CodePageMenu"));
    FillCodePageMenu(*codePages);
    QMenu* languages = menu.addMenu(tr("Language"));
    languages->setObjectName(QStringLiteral("LanguageMenu"));
    FillLanguageMenu(*languages);
    menu.addAction(aboutAction_);
    menu.exec(event->globalPos());
}

void TMainForm::UseCodePages(CodePageChoice codePages) {
    session_.UseCodePages(std::move(codePages));
}

unsigned TMainForm::NameCodePage() const {
    return session_.NameCodePage();
}

void TMainForm::ChooseCodePage(std::optional<unsigned> codePage) {
    if (!session_.IsLoaded()) {
        return;
    }
    // Filed under the path in View().load, the same one FillCodePageMenu looks up to set its check
    // mark.
    session_.CodePages().Choose(session_.View().load, codePage);
    // The names on show are redrawn just when the session needs no reload.
    if (!session_.NeedsReload()) {
        const unsigned shown = NameCodePage();
        for (CharacterBox* box : characters_) {
            box->ShowName(shown);
        }
    }
}

void TMainForm::FillCodePageMenu(QMenu& menu) {
    menu.setEnabled(session_.IsLoaded());
    if (!session_.IsLoaded()) {
        return;
    }
    const QString& file = session_.View().load;
    const std::optional<unsigned> chosen = session_.CodePages().Chosen(file);
    // The menu owns the group. A QActionGroup is exclusive by default, so one entry at a time is
    // checked.
    auto* group = new QActionGroup(&menu);
    // This helper is gone by the time an entry is picked, so the inner handler copies the code
    // page; the reference to the menu is used just while the menu is being filled.
    const auto add = [this, &menu, group](const QString& text, std::optional<unsigned> codePage,
                                          bool checked) {
        connect(AddChoice(menu, group, text, checked), &QAction::triggered, this,
                [this, codePage] { RunCommand([this, codePage] { ChooseCodePage(codePage); }); });
    };
    //: The code page picked for the game's folder or the system: %1 is its title.
    add(tr("Automatic: %1").arg(CodePageTitle(CodePageChoice::Automatic(file))), std::nullopt,
        !chosen);
    menu.addSeparator();
    for (const unsigned codePage : NameCodePages()) {
        // An empty optional equals no value, so with nothing chosen the check mark stays on the
        // automatic entry alone.
        add(CodePageTitle(codePage), codePage, chosen == codePage);
    }
}

void TMainForm::UseLanguages(LanguageChoice& languages) {
    // Kept as a pointer and not owned: the object has to outlive the window. Until this is called
    // the language menu is disabled and ChooseLanguage does nothing.
    languages_ = &languages;
}

void TMainForm::ChooseLanguage(const std::optional<QString>& code) {
    if (languages_ != nullptr) {
        // Installing the translations sends the window its LanguageChange.
        languages_->Choose(code);
    }
}

void TMainForm::FillLanguageMenu(QMenu& menu) {
    menu.setEnabled(languages_ != nullptr);
    if (languages_ == nullptr) {
        return;
    }
    const std::optional<QString> chosen = languages_->Chosen();
    auto* group = new QActionGroup(&menu);
    const auto add = [this, &menu, group](const QString& text, const std::optional<QString>& code,
                                          bool checked) {
        connect(AddChoice(menu, group, text, checked), &QAction::triggered, this,
                [this, code] { RunCommand([this, code] { ChooseLanguage(code); }); });
    };
    add(tr("Automatic (system)"), std::nullopt, !chosen);
    menu.addSeparator();
    for (const LanguageName& language : Languages()) {
        // As with code pages, no language matches an empty choice, and the automatic entry keeps
        // the mark.
        add(language.name, language.code, chosen == language.code);
    }
}

// Receives the choices from the system menu that showEvent extended. Returning true with a result
// of 0 tells Qt that the message is dealt with; everything else goes to the base class.
bool TMainForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (IsAboutChosen(eventType, message)) {
        RunCommand([this] { ShowAbout(); });
        *result = 0;
        return true;
    }
    if (IsCodePageChosen(eventType, message)) {
        QMenu menu(this);
        FillCodePageMenu(menu);
        // Opens at the mouse pointer, since there is no context-menu event here to give a
        // position.
        menu.exec(QCursor::pos());
        *result = 0;
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}

SaveEdit TMainForm::EditInWindow() const {
    // The locked row decides which of the two kinds of edit is returned: the quest choices with
    // their row, or the experience and gold texts.
    if (const int row = ui_->Step2ComboBox->currentIndex(); row != 0) {
        PromotionChoices choices{row, {}};
        for (std::size_t c = 0; c < characters_.size(); ++c) {
            choices.choices[c] = characters_[c]->QuestChoice();
        }
        return choices;
    }
    ExperienceAndGoldTexts texts;
    for (std::size_t c = 0; c < characters_.size(); ++c) {
        // The texts go out as typed and unparsed; reading them as numbers is left to the receiver.
        texts.experience[c] = TypedBytes(characters_[c]->ExperienceText());
    }
    texts.gold = TypedBytes(ui_->Step4Edit->text());
    return texts;
}

void TMainForm::Step5ButtonClick() {
    WindowPrompts prompts = PromptsOver(this);
    // EditInWindow copies every input before Save starts. This matters because the save resets the
    // window on its way, which blanks the gold edit.
    ShowOutcome(session_.Save(EditInWindow(), prompts));
}

void TMainForm::ShowVersions() {
    // The list is read from the history alone: looking at it leaves the window and the session
    // as they are, the undo of the last save too.
    if (!session_.History() || !session_.IsLoaded()) {
        return;
    }
    // The callback refers to the very dialog it is passed to, so it may run once the dialog is
    // built, not before. It hands the dialog on so that questions open over the list.
    VersionsDialog dialog(
        services_, *session_.History(), session_.SavedFile(), NameCodePage(),
        [this, &dialog](const EarlierVersion& version) { return RestoreVersion(version, &dialog); },
        this);
    services_.ExecuteDialog(dialog);
}

bool TMainForm::RestoreVersion(const EarlierVersion& version, QWidget* dialog) {
    // Only a cancel keeps the list open; whatever else happened, the window shows it.
    bool cancelled = false;
    // An exception from the restore ends in RunCommand's message with cancelled still false, so
    // the caller gets true, as after a restore that went through.
    RunCommand([&] {
        //: %1: the loaded file's name.
        if (!MayLeaveEdit(tr("Do you want to save the changes to %1 before restoring an earlier "
                             "version?"),
                          dialog)) {
            // This return leaves just the lambda; the flag carries the answer out to the
            // function's result.
            cancelled = true;
            return;
        }
        WindowPrompts prompts = PromptsOver(dialog);
        const SessionOutcome restored = session_.Restore(version, prompts);
        cancelled = restored.kind == SessionOutcome::Kind::Cancelled;
        ShowOutcome(restored);
    });
    return !cancelled;
}

void TMainForm::UndoSave() {
    WindowPrompts prompts = PromptsOver(this);
    // Unlike a load or a restore, this does not go through MayLeaveEdit first.
    ShowOutcome(session_.Undo(prompts));
}

void TMainForm::OpenFile(const QString& path) {
    // Callers such as the drop timer have no error handling of their own, so the load is wrapped
    // here.
    RunCommand([this, path] { Load(path); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Exactly one local file is accepted; several files or a web address are left unaccepted, and
    // the pointer shows that no drop is possible.
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Tests the data again, so that front() is not called on an empty list.
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    // Load after the drop has finished, so that the source is not held by our message boxes.
    const QString path = QDir::toNativeSeparators(urls.front().toLocalFile());
    // A zero delay runs the load on a later pass of the event loop. The path is copied because the
    // event is gone by then, and naming the window as context drops the call if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
}

}  // namespace vdhpromo
