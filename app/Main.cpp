/*
 * Takes the player through loading a saved game, choosing a promotion or the experience and gold
 * edit, and saving, with restore and undo as further ways into the same save. LoadFromPath fills
 * state_, loadedPath_ and loadedView_; Step2ButtonClick opens the inputs and snapshots them in
 * selectedInputs_, which MayLeaveEdit compares before a load, a close or a restore.
 * Step5ButtonClick and RestoreVersion both confirm a list of changes and end in Save. Save sets
 * stale_ once it starts the rewrite, and ReloadAfterSave must then read the file again before
 * state_ is used. RunCommand wraps the commands so that an escaping exception ends in the error
 * box.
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
#include <QGroupBox>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <new>
#include <string>

#include "About.h"
#include "AppIcon.h"
#include "CharacterBox.h"
#include "Codepage.h"
#include "DigitsValidator.h"
#include "ErrorDisplay.h"
#include "FilePath.h"
#include "Save.h"
#include "SaveChanges.h"
#include "Services.h"
#include "Style.h"
#include "SystemMenu.h"
#include "VersionsDialog.h"
#include "WindowFrame.h"
#include "ui_Main.h"

namespace vdhpromo {
namespace {

const QString ErrorCaption = QStringLiteral("Error");
const QString ConfirmSaveCaption = QStringLiteral("Confirm Save");
const QString ConfirmSaveText = QStringLiteral(
    "Click OK to create a backup called 'vdhpromo.bak' of the HDR file ONLY (overwriting any "
    "existing file "
    "with that name) and proceed with save");
const QString ConfirmRestoreCaption = QStringLiteral("Confirm Restore");
// These two words are the link targets ShowStatus writes into its markup and OnStatusLink
// compares. ShowStatus does not escape them, so they must stay free of quotes and markup
// characters.
const QString VersionsCommand = QStringLiteral("versions");
const QString UndoCommand = QStringLiteral("undo");
const QString OpenDialogTitle = QStringLiteral("Select a saved game to load");
const QStringList OpenDialogFilters = {QStringLiteral("Vardenholm Savegames (*.HDR)"),
                                       QStringLiteral("All Files (*.*)")};
const QString OpenDialogDefaultSuffix = QStringLiteral("HDR");

// The picked file's folder, up to and including its last separator, in the platform's own
// separators (a dropped or named file may come with '/' on Windows); empty without one.
QString FolderOf(const QString& path) {
    qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
#ifdef _WIN32
    separator = std::max(separator, path.lastIndexOf(QLatin1Char('\\')));
#endif
    // The separator itself is kept: "/saves/a.HDR" has its last one at index 6, so left(7) gives
    // "/saves/". A bare "a.HDR" gives -1 and so an empty folder.
    return separator < 0 ? QString() : QDir::toNativeSeparators(path.left(separator + 1));
}

QString Decimal(std::uint64_t value) {
    return QString::number(value);
}

// What a player typed, for the model's number parsing: only the digits 0-9 reach it, and any
// other character counts as one byte that is no digit.
std::string TypedBytes(const QString& text) {
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        bytes.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return bytes;
}

// The confirmation's list of what the save will change, one line each, below its fixed text;
// the names in it decoded in codePage.
QString ChangeList(const SavegameState& state, const std::vector<SaveChange>& changes,
                   unsigned codePage) {
    // Both results start with a blank line, so callers can append them straight to their fixed
    // text. An edit without changes is still offered and still rewrites the file.
    if (changes.empty()) {
        return QStringLiteral("\n\nNothing will change: the saved game is written back as it is.");
    }
    QString list = QStringLiteral("\n\nThis save will change:");
    for (const SaveChange& change : changes) {
        // The model's own words are ASCII, the same in every code page.
        list += QStringLiteral("\n\u2022 ") + DecodeName(DescribeChange(state, change), codePage);
    }
    return list;
}

// Where the save cannot see another program that has the file open (no lease to be had: a
// file of another owner, a network file system), the confirmation says so in one line.
QString UnseenProgramsLine(const SavegameState& state) {
    if (io::CanSeeOtherPrograms(state.headerPath)) {
        return QString();
    }
    return QStringLiteral("\n\n") + QString::fromLatin1(OtherProgramsUnseenLine);
}

// Drop-down list items are 20 pixels high, whatever the style would make them.
class ItemHeightDelegate final : public QItemDelegate {
  public:
    using QItemDelegate::QItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QItemDelegate::sizeHint(option, index).width(), 20};
    }
};

}  // namespace

TMainForm::TMainForm(Services& services, std::optional<VersionHistory> history, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TMainForm>()),
      services_(services),
      history_(std::move(history)) {
    // setupUi creates the controls, so it must come before every use of ui-> below.
    ui->setupUi(this);
    setFixedSize(785, 523);
    setWindowIcon(ApplicationIcon());
    QPalette face = palette();
    // Takes the button face colour as the window background; without the auto-fill set below, the
    // palette change alone would not be sure to paint it.
    face.setBrush(QPalette::Window, face.brush(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    // Step1Label keeps the system's window-text colour inside its blue group box.
    QPalette windowText = ui->Step1Label->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        windowText.setBrush(group, QPalette::WindowText,
                            QApplication::palette().brush(group, QPalette::WindowText));
    }
    ui->Step1Label->setPalette(windowText);
    for (QLabel* label : findChildren<QLabel*>()) {
        SetCaption(label, label->text());
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        // A view does not take ownership of its delegate; the list as parent deletes it.
        list->setItemDelegate(new ItemHeightDelegate(list));
    }
    // The position in this array is the character's index everywhere else: in SavegameState,
    // QuestMembership, PromotionSelection and both kinds of edit. Reordering the boxes would show
    // and save one character's values under another.
    characters_ = {ui->Character1GroupBox, ui->Character2GroupBox, ui->Character3GroupBox,
                   ui->Character4GroupBox};
    for (CharacterBox* box : characters_) {
        box->TakeControls();
        // The boxes stay hidden until ShowLoaded has values for them.
        box->setVisible(false);
    }
    DigitsValidator::Install(ui->Step4Edit);
    // What a screen reader says for each control: what it is for, not its value or its step.
    ui->Step2ComboBox->setAccessibleName(QStringLiteral("Promotion to modify"));
    ui->Step2Label->setBuddy(ui->Step2ComboBox);
    ui->Step2Label->setAccessibleName(ui->Step2ComboBox->accessibleName());
    ui->Step4Edit->setAccessibleName(QStringLiteral("New party gold"));
    ui->Step4NewLabel->setBuddy(ui->Step4Edit);
    ui->Step4GoldLabel->setAccessibleName(QStringLiteral("Current party gold"));
    ui->StatusLabel->setVisible(false);
    // The status line's links come after the form's own controls, for the keyboard too.
    setTabOrder(ui->Step5Button, ui->StatusLabel);
    // The window itself is the event filter for these three buttons; see eventFilter for what
    // Enter does on them.
    for (QPushButton* button : {ui->Step1Button, ui->Step2Button, ui->Step5Button}) {
        button->installEventFilter(this);
    }
    BindCommand(ui->Step1Button, QKeySequence::Open, &TMainForm::Step1ButtonClick);
    BindCommand(ui->Step2Button, QKeySequence(), &TMainForm::Step2ButtonClick);
    BindCommand(ui->Step5Button, QKeySequence::Save, &TMainForm::Step5ButtonClick);
    aboutAction_ = new QAction(QStringLiteral("About vdhpromo..."), this);
    aboutAction_->setShortcut(QKeySequence::HelpContents);
    addAction(aboutAction_);
    connect(aboutAction_, &QAction::triggered, this,
            [this] { RunCommand([this] { ShowAbout(); }); });
    // The line sits on Step 3's frame, which its background hides behind it.
    ui->StatusLabel->setAutoFillBackground(true);
    ui->StatusLabel->setContentsMargins(3, 0, 3, 0);
    connect(ui->StatusLabel, &QLabel::linkActivated, this, &TMainForm::OnStatusLink);
    ui->Step2ComboBox->setCurrentIndex(0);
    scale_.emplace(*this);
}

TMainForm::~TMainForm() = default;

// Ties a button and a keyboard shortcut to one handler. The action is added to the window because
// a shortcut works only for an action that belongs to a widget; an empty key sequence, as for
// Step2Button, simply leaves the action without a key.
void TMainForm::BindCommand(QPushButton* button, const QKeySequence& shortcut,
                            void (TMainForm::*handler)()) {
    const auto run = [this, button, handler] {
        // The action stays enabled when its button is not, so this check keeps the shortcut from
        // running a step that is closed, such as a save before step 2.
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

// Shrinks the window where the screen is too small, then centres it together with its frame. It
// may run twice, first with the frame known at show time and again once the window manager has
// added one.
void TMainForm::FitAndCentre(const QMargins& frame) {
    const QScreen* s = screen();
    if (s == nullptr) {
        return;
    }
    const QRect area = s->availableGeometry();
    const QSize stored = scale_->StoredSize();
    // The factor is taken from the stored size, not the present one, so a second call does not
    // shrink an already shrunken window further. For a stored size of 785 by 523 on a free area of
    // 640 by 480 without a frame, the ratios are 0.815 and 0.918, and the smaller one wins. The
    // 1.0 keeps the window from growing.
    const qreal fit =
        std::min({1.0, qreal(area.width() - frame.left() - frame.right()) / stored.width(),
                  qreal(area.height() - frame.top() - frame.bottom()) / stored.height()});
    if (fit > 0 && fit != scale_->Factor()) {
        scale_->Apply(fit);
        // Captions were sized for the previous factor and must be measured again, and the status
        // line must be placed again from its remembered parts.
        for (QLabel* label : findChildren<QLabel*>()) {
            SetCaption(label, label->text());
        }
        ShowStatus(statusText_, statusPath_, statusLinks_);
    }
    // The rectangle centred includes the frame, while setGeometry takes the area inside it, so the
    // left and top margins are added back to its corner.
    QRect whole = QRect(QPoint(), size()).marginsAdded(frame);
    whole.moveCenter(area.center());
    setGeometry(QRect(whole.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Centring happens on the first show only; showing the window again later leaves it where the
    // player put it.
    if (centred_ || !isWindow()) {
        return;
    }
    centred_ = true;
    AddAboutToSystemMenu(*this);
    const QMargins known = WindowManagerFrame(*this);
    FitAndCentre(known);
    if (!known.isNull()) {
        return;
    }
    // A window manager puts its frame around the window once it is shown, without an event to
    // the window: look for it a few times and centre again with it. Without a window manager, or
    // with one that adds no frame, none comes.
    auto* frameWatch = new QTimer(this);
    frameWatch->setInterval(50);
    // The lambda is mutable so that it can count its looks: 40 of them at 50 ms apart give up
    // after about two seconds.
    connect(frameWatch, &QTimer::timeout, this, [this, frameWatch, looks = 0]() mutable {
        const QMargins frame = WindowManagerFrame(*this);
        if (!frame.isNull()) {
            FitAndCentre(frame);
        }
        if (!frame.isNull() || ++looks == 40) {
            frameWatch->stop();
            // The timer is still inside its own signal here, so it is deleted later and not at
            // once.
            frameWatch->deleteLater();
        }
    });
    frameWatch->start();
}

// Enter on a focused button presses it, as Space does.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, which is masked out so that both keys
        // count; Enter with Ctrl, Shift or Alt passes on to the default handling.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A held key clicks once. The repeats are still swallowed by the return below, so they
            // do not travel on to the window.
            if (!key->isAutoRepeat() && button->isEnabled()) {
                button->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Outermost handler for commands started by Qt signals and events, which must not let exceptions
// through. Failures with wording of their own are caught closer to their source; what arrives here
// gets the general error box.
void TMainForm::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowApplicationError(services_, this, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowApplicationError(services_, this, QStringLiteral("Unknown error"));
    }
}

void TMainForm::ShowError(const QString& text) {
    services_.ShowMessageBox(
        this, {QMessageBox::Warning, ErrorCaption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void TMainForm::ShowStatus(const QString& text, const QString& path,
                           const QList<StatusLink>& links) {
    // Kept so that FitAndCentre can lay the line out again after a change of scale.
    statusText_ = text;
    statusPath_ = path;
    statusLinks_ = links;
    QLabel* status = ui->StatusLabel;
    QGroupBox* step3 = ui->Step3GroupBox;
    const QFontMetrics metrics(status->font());
    const QMargins margins = status->contentsMargins();
    // The links follow the text, a dot set between them and after a text without a full stop.
    QString linksShown;
    QString linksMarkup;
    for (const StatusLink& link : links) {
        const bool afterSentence = linksShown.isEmpty() && text.endsWith(QLatin1Char('.'));
        const QString gap = afterSentence ? QStringLiteral(" ") : QStringLiteral(" \u00B7 ");
        linksShown += gap + link.text;
        linksMarkup += gap + QStringLiteral("<a href=\"") + link.command + QStringLiteral("\">") +
                       link.text.toHtmlEscaped() + QStringLiteral("</a>");
    }
    // Right-aligned on the frame line, clear of the box's title.
    const int titleEnd = QFontMetrics(step3->font()).horizontalAdvance(step3->title()) + 24;
    // Width left for the line between the box's title and its right edge. With a box 400 wide, a
    // title end of 100 and margins of 3 on both sides, it is 400 - 100 - 8 - 6 = 286 pixels. The
    // file name gets what remains of it after the fixed words and the links.
    const int room = step3->width() - titleEnd - 8 - margins.left() - margins.right();
    QString shown = text;
    if (text.contains(QLatin1String("%1"))) {
        // A long file name gives way in its middle, so that the line stays inside its box.
        shown = text.arg(
            metrics.elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle,
                               room - metrics.horizontalAdvance(text.arg(QString()) + linksShown)));
    }
    // Plain text shows a name as it is stored; only a line with links needs markup.
    status->setTextFormat(links.isEmpty() ? Qt::PlainText : Qt::RichText);
    // Tab reaches each link and Enter follows it; a line without links takes no focus.
    status->setTextInteractionFlags(links.isEmpty() ? Qt::NoTextInteraction
                                                    : Qt::LinksAccessibleByMouse |
                                                          Qt::LinksAccessibleByKeyboard);
    status->setFocusPolicy(links.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    status->setAccessibleName(shown + linksShown);
    // Rich text would fold runs of spaces and read a '<' or '&' in a file name as markup, so the
    // text is escaped and wrapped in a span that keeps its spaces.
    SetCaption(status, links.isEmpty()
                           ? shown
                           : QStringLiteral("<span style=\"white-space:pre\">") +
                                 shown.toHtmlEscaped() + linksMarkup + QStringLiteral("</span>"));
    const int titleHeight = QFontMetrics(step3->font()).height();
    // SetCaption has just resized the label, so its right edge can be set 8 pixels inside the box.
    // Vertically it is centred on the title's height: 16 for the title and 14 for the label put it
    // at 1.
    status->move(step3->width() - 8 - status->width(), (titleHeight - status->height()) / 2);
    status->setToolTip(QDir::toNativeSeparators(path));
    status->setVisible(!shown.isEmpty());
}

void TMainForm::OnStatusLink(const QString& command) {
    if (command == VersionsCommand) {
        RunCommand([this] { ShowVersions(); });
    } else if (command == UndoCommand) {
        RunCommand([this] { UndoSave(); });
    }
}

// The link to the earlier versions, or an empty list without a history or without a version to
// show, so that callers can append the result unconditionally.
QList<StatusLink> TMainForm::VersionsLink() const {
    if (!history_) {
        return {};
    }
    const std::size_t count = CountEarlierVersions(*history_, SavedFile());
    if (count == 0) {
        return {};
    }
    return {{VersionsCommand, EarlierVersionsText(count)}};
}

// Versions are looked up under the save path of the view, not the load path: the two can differ
// where a VirtualStore copy is involved.
std::filesystem::path TMainForm::SavedFile() const {
    return ToFilePath(loadedView_.save);
}

void TMainForm::Step1ButtonClick() {
    Load(std::nullopt);
}

void TMainForm::Load(const std::optional<QString>& droppedPath) {
    // Asked before the file dialog opens, so that cancelling here leaves both the edit and the
    // loaded file as they are.
    if (!MayLeaveEdit(QStringLiteral("loading another file"))) {
        return;
    }
    // The dialog starts in the game's save folder until a file was picked; only a dialog needs it.
    if (openDialogInitialDir_.isEmpty() && !droppedPath) {
        openDialogInitialDir_ = services_.GameSaveFolder().value_or(QString());
    }
    // A dropped file takes the dialog's place.
    QString path;
    if (droppedPath) {
        path = *droppedPath;
    } else {
        const std::optional<QString> picked = services_.ExecuteOpenDialog(
            this, {OpenDialogTitle, OpenDialogFilters, OpenDialogDefaultSuffix,
                   openDialogInitialDir_, QString()});
        if (!picked) {
            return;
        }
        path = *picked;
    }
    LoadFromPath(path);
}

void TMainForm::LoadFromPath(QString path) {
    // The next dialog starts in this file's folder, whatever the outcome.
    openDialogInitialDir_ = FolderOf(path);
    // The file the game itself reads: on Windows a VirtualStore copy may stand in for it.
    loadedView_ = services_.ViewOfHeaderFile(path);
    path = loadedView_.load;
    // Must come before the read: where the player has the backup put back, the bytes loaded next
    // are the restored ones.
    SettleInterruptedSave(path);

    QString failure;
    try {
        // The new game is read into a local and shown before state_ takes it over. An exception at
        // any of these steps, the display included, goes to the one handler below, which empties
        // the state and the window together.
        SavegameState loaded = LoadSavegame(ToFilePath(path));
        const QuestMembership membership = CheckQuestMembership(loaded);
        ShowLoaded(loaded, membership);
        state_ = std::move(loaded);
        loadedPath_ = path;
        stale_ = false;
        lastSave_.reset();
        ShowStatus(loadedView_.status.isEmpty() ? QStringLiteral("Loaded %1") : loadedView_.status,
                   path, VersionsLink());
        return;
    } catch (...) {
        failure = QString::fromStdString(
            LoadFailureText(ToFilePath(path), NameTextIn(codePages_.For(path))));
    }
    // After a failure the previous game is dropped too, because loadedView_ already describes the
    // file that was refused. An empty loadedPath_ is what ReloadAfterSave, UndoSave and the code
    // page menu test for.
    state_ = SavegameState{};
    loadedPath_.clear();
    stale_ = false;
    lastSave_.reset();
    ShowError(failure);
    ResetToEmpty();
}

// Leaves the file alone unless the player agrees. The load goes on in each case handled here: with
// nothing found, after a mere notice, after No, and after a SavegameSaveError from putting the
// backup back. Another kind of exception escapes and ends the load.
void TMainForm::SettleInterruptedSave(const QString& path) {
    const InterruptedSave found = FindInterruptedSave(ToFilePath(path));
    if (found.status == InterruptedSaveStatus::None) {
        return;
    }
    const QString text = QString::fromUtf8(InterruptedSaveText(found));
    if (found.status != InterruptedSaveStatus::Interrupted) {
        ShowError(text);
        return;
    }
    const QString question = text + QLatin1Char('\n') + QString::fromLatin1(PutBackupBackQuestion);
    if (services_.ShowMessageBox(
            this, {QMessageBox::Warning, QString::fromLatin1(ApplicationTitle), question,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) != QMessageBox::Yes) {
        return;
    }
    try {
        PutBackupBack(found);
    } catch (const SavegameSaveError& e) {
        ShowError(SaveFailureText(e));
    }
}

void TMainForm::ShowLoaded(const SavegameState& loaded, const QuestMembership& membership) {
    // Runs before state_ and loadedPath_ are set, so it may rely only on its arguments and on
    // loadedView_, which LoadFromPath has filled by now.
    const unsigned codePage = codePages_.For(loadedView_.load);
    for (std::size_t c = 0; c < characters_.size(); ++c) {
        characters_[c]->ShowCharacter(loaded.characters[c], membership.label[c], codePage);
    }
    SetCaption(ui->Step4GoldLabel, Decimal(loaded.gold));
    ui->Step4GoldLabel->setAccessibleName(QStringLiteral("Current party gold: ") +
                                          Decimal(loaded.gold));
    ui->Step4Edit->setText(Decimal(loaded.gold));
    for (CharacterBox* box : characters_) {
        box->setVisible(true);
    }
    ui->Step2ComboBox->setEnabled(true);
    ui->Step2ComboBox->setCurrentIndex(0);
    ui->Step2Button->setEnabled(true);
    SetCaption(ui->Step3WarningLabel, QString());
    // Gold and Save stay closed until step 2 has fixed which kind of edit this is.
    ui->Step4Edit->setEnabled(false);
    ui->Step5Button->setEnabled(false);
}

// Only Load stays usable: after a failed load, and in a save once the backup is made and every
// input has been read.
void TMainForm::ResetToEmpty() {
    // Clears controls only. state_ and loadedPath_ are left to the caller: a failed load empties
    // both, while Save still needs state_ for FinishSave and loadedPath_ for the reload.
    for (CharacterBox* box : characters_) {
        box->setVisible(false);
    }
    ui->Step2ComboBox->setEnabled(false);
    ui->Step2Button->setEnabled(false);
    SetCaption(ui->Step3WarningLabel, QString());
    ui->Step4Edit->setEnabled(false);
    ui->Step5Button->setEnabled(false);
    SetCaption(ui->Step4GoldLabel, QString());
    ui->Step4GoldLabel->setAccessibleName(QStringLiteral("Current party gold"));
    ui->Step4Edit->setText(QString());
    // Takes the links away with the text; Save writes its own line after this call.
    ShowStatus(QString());
    // An empty snapshot makes HasUnsavedChanges false, which is how MayLeaveEdit learns that a
    // save went past its first half.
    selectedInputs_.clear();
}

void TMainForm::Step2ButtonClick() {
    const int row = ui->Step2ComboBox->currentIndex();
    // Row 0 is the experience and gold edit; the other rows are promotions.
    if (row == 0) {
        for (CharacterBox* box : characters_) {
            box->ShowExperienceEdit();
        }
        ui->Step4Edit->setEnabled(true);
    } else {
        PromotionSelection selection;
        try {
            selection = SelectPromotion(state_, row);
        } catch (const InconsistentQuestKeysError& e) {
            ShowError(QString::fromUtf8(e.what()));
            // Nothing has been disabled yet, so the player can pick another row and try again.
            return;
        }
        for (std::size_t c = 0; c < characters_.size(); ++c) {
            characters_[c]->ShowQuestChoices(selection.choices[c]);
        }
        SetCaption(ui->Step3WarningLabel, QString::fromStdString(selection.statusText));
    }
    // Locking the list keeps its row equal to the kind of input on show; EditInWindow reads that
    // row again at save time to decide what to collect.
    ui->Step2ComboBox->setEnabled(false);
    ui->Step2Button->setEnabled(false);
    ui->Step5Button->setEnabled(true);
    characters_.front()->FocusInput();
    // Taken last, when the boxes hold their starting values, so that only what the player changes
    // afterwards counts as unsaved.
    selectedInputs_ = Inputs();
}

// Two entries for each of the four boxes plus the gold make nine, so a snapshot is never empty and
// an empty list can stand for no snapshot. Both kinds of input are listed whichever is in use; the
// unused ones compare equal as long as they stay untouched.
QStringList TMainForm::Inputs() const {
    QStringList inputs;
    for (const CharacterBox* box : characters_) {
        inputs << QString::number(box->QuestChoice()) << box->ExperienceText();
    }
    inputs << ui->Step4Edit->text();
    return inputs;
}

bool TMainForm::HasUnsavedChanges() const {
    return !selectedInputs_.isEmpty() && Inputs() != selectedInputs_;
}

bool TMainForm::MayLeaveEdit(const QString& before) {
    if (!HasUnsavedChanges()) {
        return true;
    }
    const QString question = QStringLiteral("Do you want to save the changes to ") +
                             QFileInfo(loadedPath_).fileName() + QStringLiteral(" before ") +
                             before + QStringLiteral("?");
    switch (services_.ShowMessageBox(
        this,
        {QMessageBox::Warning, QString::fromLatin1(ApplicationTitle), question,
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save})) {
        case QMessageBox::Save:
            RunCommand([this] { Step5ButtonClick(); });
            // The save reports nothing back, so its effect on the snapshot is read instead.
            // Cancelling the confirmation, or a refusal before the window resets, leaves the
            // changes in place and gives false; once Save has called ResetToEmpty the answer is
            // true.
            return !HasUnsavedChanges();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (MayLeaveEdit(QStringLiteral("closing"))) {
        QWidget::closeEvent(event);
    } else {
        event->ignore();
    }
}

void TMainForm::ShowAbout() {
    services_.ShowMessageBox(this, {QMessageBox::Information, QString::fromLatin1(AboutCaption),
                                    AboutText(QDir::toNativeSeparators(FolderOf(loadedPath_))),
                                    QMessageBox::Ok, QMessageBox::Ok});
}

void TMainForm::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QMenu* codePages = menu.addMenu(QStringLiteral("Code page for names"));
    codePages->setObjectName(QStringLiteral("CodePageMenu"));
    FillCodePageMenu(*codePages);
    // The same action that carries the keyboard shortcut is reused, so the menu entry and the key
    // run one command.
    menu.addAction(aboutAction_);
    menu.exec(event->globalPos());
}

void TMainForm::UseCodePages(CodePageChoice codePages) {
    codePages_ = std::move(codePages);
}

unsigned TMainForm::NameCodePage() const {
    return codePages_.For(loadedView_.load);
}

void TMainForm::ChooseCodePage(std::optional<unsigned> codePage) {
    if (loadedPath_.isEmpty()) {
        return;
    }
    // The choice is stored even while the window is stale. The names are redrawn only when the
    // boxes describe the file; otherwise the next load picks the choice up through NameCodePage's
    // source, codePages_.
    codePages_.Choose(loadedView_.load, codePage);
    if (!stale_) {
        const unsigned shown = NameCodePage();
        for (CharacterBox* box : characters_) {
            box->ShowName(shown);
        }
    }
}

void TMainForm::FillCodePageMenu(QMenu& menu) {
    menu.setEnabled(!loadedPath_.isEmpty());
    if (loadedPath_.isEmpty()) {
        return;
    }
    const std::optional<unsigned> chosen = codePages_.Chosen(loadedView_.load);
    // An action group is exclusive by default, so one entry carries the mark at a time. Its parent
    // is the menu, which takes it along when it goes.
    auto* group = new QActionGroup(&menu);
    const auto add = [this, &menu, group](const QString& text, std::optional<unsigned> codePage,
                                          bool checked) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, codePage] { RunCommand([this, codePage] { ChooseCodePage(codePage); }); });
    };
    // The title names the code page that detection gives for this file, even while another one is
    // chosen. Passing nullopt to ChooseCodePage stands for this entry.
    add(QStringLiteral("Automatic: ") + CodePageTitle(CodePageChoice::Automatic(loadedView_.load)),
        std::nullopt, !chosen);
    menu.addSeparator();
    for (const unsigned codePage : NameCodePages()) {
        // An empty chosen compares unequal to each number, so none of these is marked while
        // Automatic is.
        add(CodePageTitle(codePage), codePage, chosen == codePage);
    }
}

// Handles the two entries chosen from the system menu, which arrive as native messages and not as
// Qt actions. Such a message has no position for a popup, so the code page menu opens at the mouse
// pointer.
bool TMainForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (IsAboutChosen(eventType, message)) {
        RunCommand([this] { ShowAbout(); });
        *result = 0;
        return true;
    }
    if (IsCodePageChosen(eventType, message)) {
        QMenu menu(this);
        FillCodePageMenu(menu);
        menu.exec(QCursor::pos());
        *result = 0;
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}

SaveEdit TMainForm::EditInWindow() const {
    // A promotion row yields the quest choice of each character; row 0 yields the typed texts. The
    // texts are passed on unparsed, so reading them as numbers is left to the model.
    if (const int row = ui->Step2ComboBox->currentIndex(); row != 0) {
        PromotionChoices choices{row, {}};
        for (std::size_t c = 0; c < characters_.size(); ++c) {
            choices.choices[c] = characters_[c]->QuestChoice();
        }
        return choices;
    }
    ExperienceAndGoldTexts texts;
    for (std::size_t c = 0; c < characters_.size(); ++c) {
        texts.experience[c] = TypedBytes(characters_[c]->ExperienceText());
    }
    texts.gold = TypedBytes(ui->Step4Edit->text());
    return texts;
}

bool TMainForm::Confirm(const QString& caption, const QString& text) {
    return services_.ShowMessageBox(
               this, {QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                      QMessageBox::Ok}) == QMessageBox::Ok;
}

void TMainForm::Step5ButtonClick() {
    // Everything the save needs is read before the window resets; the confirmation lists what it
    // will change.
    const SaveEdit edit = EditInWindow();
    // Worked out before anything is written; the same list feeds the confirmation and the summary
    // in the status line. The "%1" in that line stays open until ShowStatus puts the file name in.
    const std::vector<SaveChange> changes = ChangesOfSave(state_, edit);
    if (!Confirm(ConfirmSaveCaption,
                 ConfirmSaveText + ChangeList(state_, changes, NameCodePage()) +
                     UnseenProgramsLine(state_))) {
        return;
    }
    Save(edit, QStringLiteral("Saved %1 (") + QString::fromStdString(SummarizeChanges(changes)) +
                   QStringLiteral(")."));
}

// Shared last part of an edit, a restore and an undo; the caller has already had it confirmed.
// doneText may hold "%1" for the file's name.
void TMainForm::Save(const SaveEdit& edit, const QString& doneText) {
    // Where the game reads a protected file, its VirtualStore copy is made first and saved.
    if (MoveToSaveTarget(services_, loadedView_, state_)) {
        // The file edited is now the copy, so later reloads and the status line must name it.
        loadedPath_ = loadedView_.save;
    }
    // A failure before the rewrite leaves the window as it is; a read or write failure inside
    // the backup copy goes to the application's error display.
    std::optional<PendingSave> pending;
    try {
        pending.emplace(BeginSave(state_));
    } catch (const SavegameSaveError& e) {
        // Rethrown to RunCommand, unlike the other failures, which are shown here.
        if (e.Failure() == SaveFailure::BackupCopyFailed) {
            throw;
        }
        if (e.Failure() == SaveFailure::ChangedSinceLoad) {
            OfferToLoadAgain(SaveFailureText(e));
            return;
        }
        ShowError(SaveFailureText(e));
        return;
    }

    const QString savedPath = loadedPath_;
    ResetToEmpty();
    // Set before the rewrite and not after it, so that a failure halfway also forces a fresh read
    // before the next command. The earlier undo is dropped for the same reason: the file it was
    // meant for is about to change.
    stale_ = true;
    lastSave_.reset();
    SaveResult saved;
    try {
        saved = FinishSave(*pending, state_, edit, history_ ? &*history_ : nullptr);
    } catch (const SavegameSaveError& e) {
        ShowError(SaveFailureText(e));
        return;
    }
    QList<StatusLink> links;
    // Undo is offered only where the history really holds the replaced version; without it there
    // would be nothing to bring back.
    if (std::holds_alternative<VersionKept>(saved.version)) {
        links << StatusLink{UndoCommand, QStringLiteral("Undo")};
    }
    const QString outcome =
        VersionOutcomeText(saved.version, history_ ? history_->Limits() : HistoryLimits{});
    lastSave_ = std::move(saved);
    // VersionsLink is called after FinishSave, so its count includes the version just kept.
    ShowStatus(doneText + outcome, savedPath, links + VersionsLink());
}

// Brings state_ back in line with the file after a save. False means no file is loaded, either
// from the start or because this reload failed and has already shown its message.
bool TMainForm::ReloadAfterSave() {
    if (stale_) {
        LoadFromPath(loadedPath_);
    }
    return !loadedPath_.isEmpty();
}

void TMainForm::ShowVersions() {
    // Reloading first gives the dialog a path and code page that match the file as it is now.
    if (!history_ || !ReloadAfterSave()) {
        return;
    }
    VersionsDialog dialog(services_, *history_, SavedFile(), NameCodePage(), this);
    if (services_.ExecuteDialog(dialog) == QDialog::Accepted && dialog.Chosen()) {
        RestoreVersion(*dialog.Chosen());
    }
}

void TMainForm::UndoSave() {
    if (!lastSave_) {
        return;
    }
    // A copy, because LoadFromPath below resets lastSave_; kept points into this copy and stays
    // valid through the reload.
    const SaveResult save = *lastSave_;
    const auto* kept = std::get_if<VersionKept>(&save.version);
    if (kept == nullptr) {
        return;
    }
    // Only the file this save left goes back: a later change by the game is not undone unseen.
    LoadFromPath(loadedPath_);
    if (loadedPath_.isEmpty()) {
        return;
    }
    // loadedFile comes from the reload just made and savedFile from the save, so a difference
    // means something else wrote to the file in between.
    if (state_.loadedFile != save.savedFile) {
        OfferToLoadAgain(QString::fromStdString(
            SaveMessageText(SaveFailure::ChangedSinceLoad, state_.headerPath, {})));
        return;
    }
    RestoreVersion({kept->version, VersionPlace::History, VersionContents{}});
}

void TMainForm::RestoreVersion(const EarlierVersion& version) {
    // The order matters: answering Save to the first question makes the window stale, and the
    // second call then reads the file that save wrote. Without it the comparison below would use
    // outdated values.
    if (!MayLeaveEdit(QStringLiteral("restoring an earlier version")) || !ReloadAfterSave()) {
        return;
    }
    // Both files are read before the question is asked, so a version or a current file that cannot
    // be read ends the restore with nothing changed.
    RestoredVersion restored;
    try {
        restored = ReadRestoredVersion(version.kept.path);
    } catch (...) {
        ShowError(
            QString::fromStdString(LoadFailureText(version.kept.path, NameTextIn(NameCodePage()))));
        return;
    }
    // Compared with the file's bytes as they are, so that nothing different goes unsaid.
    std::vector<SaveChange> changes;
    try {
        changes = ChangesOfRestore(state_, *ReadRestoredVersion(state_.headerPath).bytes, restored);
    } catch (...) {
        ShowError(
            QString::fromStdString(LoadFailureText(state_.headerPath, NameTextIn(NameCodePage()))));
        return;
    }
    const QString name = VersionName(version);
    QString origin;
    // Only a backup of unknown origin gets this extra text: the two parties side by side let the
    // player judge whether it belongs to this game. A character without a name appears by
    // position, so index 2 reads "Character 3".
    if (version.place == VersionPlace::UnknownBackup) {
        QStringList loaded;
        for (std::size_t c = 0; c < state_.characters.size(); ++c) {
            const std::string& n = state_.characters[c].name;
            loaded << (n.empty() ? QStringLiteral("Character %1").arg(c + 1) : DecodeName(n, NameCodePage()));
        }
        origin = QStringLiteral(" Which saved game it came from is not known. Its party: ") +
                 PartyText(version) + QStringLiteral(". The loaded party: ") +
                 loaded.join(QStringLiteral(", ")) + QStringLiteral(".");
    }
    if (!Confirm(ConfirmRestoreCaption,
                 QStringLiteral("Click OK to restore ") + name + QStringLiteral(" of ") +
                     QFileInfo(loadedPath_).fileName() + QStringLiteral(".") + origin +
                     QStringLiteral(" The current version goes to '") + BackupName() +
                     QStringLiteral("' and into the earlier versions, so that the restore can be "
                                    "undone.") +
                     ChangeList(state_, changes, NameCodePage()) + UnseenProgramsLine(state_))) {
        return;
    }
    // A restore is just another kind of edit to Save, so it makes the same backup, keeps the
    // replaced version and offers Undo in turn.
    Save(restored, RestoredText(version, QString::fromStdString(SummarizeChanges(changes))));
}

void TMainForm::OfferToLoadAgain(const QString& text) {
    // The loaded values no longer describe the file: offer to read it again.
    if (services_.ShowMessageBox(this, {QMessageBox::Warning,
                                        ErrorCaption,
                                        text,
                                        QMessageBox::Ok | QMessageBox::Open,
                                        QMessageBox::Ok,
                                        {{QMessageBox::Open, QStringLiteral("Load Again")}}}) ==
        QMessageBox::Open) {
        LoadFromPath(loadedPath_);
    }
}

void TMainForm::OpenFile(const QString& path) {
    // Goes through RunCommand because a dropped file arrives from a timer, with no other handler
    // around it.
    RunCommand([this, path] { Load(path); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // One local file only: the window edits a single game, and a web address has no path to load.
    // dropEvent repeats the test on the data actually dropped.
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    // Load after the drop has finished, so that the source is not held by our message boxes.
    const QString path = QDir::toNativeSeparators(urls.front().toLocalFile());
    // With the window as context object, Qt discards the call if the window is destroyed before
    // the timer fires. The path is copied into the lambda because the event's data does not
    // outlive the drop.
    QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
}

}  // namespace vdhpromo
