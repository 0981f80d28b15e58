#include "Main.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemDelegate>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <array>
#include <filesystem>
#include <new>
#include <string>

#include "Application.h"
#include "Codepage.h"
#include "ExperienceGold.h"
#include "File.h"
#include "Save.h"
#include "Services.h"
#include "ui_Main.h"

namespace vdhpromo {
namespace {

const QString ErrorCaption = QStringLiteral("Error");
const QString ConfirmSaveCaption = QStringLiteral("Confirm Save");
const QString ConfirmSaveText = QStringLiteral(
    "Click OK to create a backup called 'vdhpromo.bak' of the HDR file ONLY (overwriting any "
    "existing file "
    "with that name) and proceed with save");
const QString OpenDialogTitle = QStringLiteral("Select a saved game to load");
const QStringList OpenDialogFilters = {QStringLiteral("Vardenholm Savegames (*.HDR)"),
                                       QStringLiteral("All Files (*.*)")};
const QString OpenDialogDefaultSuffix = QStringLiteral("HDR");

std::filesystem::path ToFilePath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(path);
    return std::filesystem::path(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
}

// The picked file's folder, up to and including its last separator; empty without one.
QString FolderOf(const QString& path) {
    qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
#ifdef _WIN32
    separator = std::max(separator, path.lastIndexOf(QLatin1Char('\\')));
#endif
    return separator < 0 ? QString() : path.left(separator + 1);
}

QString Decimal(std::uint64_t value) {
    return QString::number(value);
}

// Labels size themselves to their text, growing to the right.
void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (!text.isEmpty()) {
        const QSize hint = label->sizeHint();
        label->resize(hint.width(), std::max(label->height(), hint.height()));
    }
}

// A group box caption shows the name as stored: '&' is no shortcut marker here.
QString PlainTitle(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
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

TMainForm::TMainForm(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TMainForm>()),
      services_(services) {
    // 1. The form with its stored settings.
    ui->setupUi(this);
    setFixedSize(785, 523);
    setWindowIcon(ApplicationIcon());
    QPalette face = palette();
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
        list->setItemDelegate(new ItemHeightDelegate(list));
    }
    for (QGroupBox* box : {ui->Character1GroupBox, ui->Character2GroupBox, ui->Character3GroupBox,
                           ui->Character4GroupBox}) {
        box->setVisible(false);
    }
    connect(ui->Step1Button, &QPushButton::clicked, this,
            [this] { RunCommand([this] { Step1ButtonClick(); }); });
    connect(ui->Step2Button, &QPushButton::clicked, this,
            [this] { RunCommand([this] { Step2ButtonClick(); }); });
    connect(ui->Step5Button, &QPushButton::clicked, this,
            [this] { RunCommand([this] { Step5ButtonClick(); }); });
    // 2. state_ starts empty. 3. Row 0 of the promotion list.
    ui->Step2ComboBox->setCurrentIndex(0);
}

TMainForm::~TMainForm() = default;

void TMainForm::showEvent(QShowEvent* event) {
    if (!centred_ && isWindow()) {
        centred_ = true;
        if (const QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->geometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

void TMainForm::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowApplicationError(services_, this, FromMessageBytes(e.what()));
    } catch (...) {
        ShowApplicationError(services_, this, QStringLiteral("Unknown error"));
    }
}

void TMainForm::ShowError(const QString& text) {
    services_.ShowMessageBox(
        this, {QMessageBox::Warning, ErrorCaption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void TMainForm::Step1ButtonClick() {
    Load(std::nullopt);
}

void TMainForm::Load(const std::optional<QString>& droppedPath) {
    // The dialog starts in the game's save folder until a file was picked; only a dialog needs it.
    if (openDialogInitialDir_.isEmpty() && !droppedPath) {
        openDialogInitialDir_ = services_.GameSaveFolder().value_or(QString());
    }
    // 4. A dropped file takes the dialog's place.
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
    // 5. The next dialog starts in this file's folder, whatever the outcome.
    openDialogInitialDir_ = FolderOf(path);

    // 6.
    QString failure;
    try {
        SavegameState loaded = LoadSavegame(ToFilePath(path));
        const QuestMembership membership = CheckQuestMembership(loaded);
        ShowLoaded(loaded, membership);
        state_ = std::move(loaded);
        return;
    } catch (const SavegameOpenError&) {
        failure = QStringLiteral("Unable to open ") + path;
    } catch (const SavegameFormatError& e) {
        failure = FromWindows1252(e.what()) + path;
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("Unknown error during load of ") + path;
    } catch (const std::runtime_error& e) {
        failure = FromMessageBytes(e.what()) + path;
    } catch (...) {
        failure = QStringLiteral("Unknown error during load of ") + path;
    }
    state_ = SavegameState{};
    ShowError(failure);
    ResetToEmpty();
}

void TMainForm::ShowLoaded(const SavegameState& loaded, const QuestMembership& membership) {
    const std::array<QGroupBox*, 4> boxes = {ui->Character1GroupBox, ui->Character2GroupBox,
                                             ui->Character3GroupBox, ui->Character4GroupBox};
    const std::array<QLineEdit*, 4> edits = {ui->Character1Edit, ui->Character2Edit,
                                             ui->Character3Edit, ui->Character4Edit};
    const std::array<QLabel*, 4> experienceLabels = {
        ui->Character1ExperienceLabel, ui->Character2ExperienceLabel, ui->Character3ExperienceLabel,
        ui->Character4ExperienceLabel};
    const std::array<QLabel*, 4> classLabels = {ui->Character1ClassLabel, ui->Character2ClassLabel,
                                                ui->Character3ClassLabel, ui->Character4ClassLabel};
    const std::array<QComboBox*, 4> lists = {ui->Character1ComboBox, ui->Character2ComboBox,
                                             ui->Character3ComboBox, ui->Character4ComboBox};
    const std::array<QLabel*, 4> captions = {ui->Character1Label, ui->Character2Label,
                                             ui->Character3Label, ui->Character4Label};
    const std::array<QLabel*, 4> questLabels = {ui->Character1QuestLabel, ui->Character2QuestLabel,
                                                ui->Character3QuestLabel, ui->Character4QuestLabel};
    for (std::size_t c = 0; c < 4; ++c) {
        const CharacterSlot& slot = loaded.characters[c];
        boxes[c]->setTitle(PlainTitle(FromWindows1252(slot.name)));
        edits[c]->setText(Decimal(static_cast<std::uint64_t>(slot.experience)));
        SetCaption(experienceLabels[c], edits[c]->text() + QStringLiteral(" Experience Points"));
        SetCaption(classLabels[c], FromWindows1252(std::string(RacePrefix(slot.raceCode)) +
                                                   std::string(ClassName(slot.classCode))));
        lists[c]->setVisible(false);
        captions[c]->setVisible(false);
        edits[c]->setVisible(false);
    }
    SetCaption(ui->Step4GoldLabel, Decimal(loaded.gold));
    ui->Step4Edit->setText(Decimal(loaded.gold));
    for (std::size_t c = 0; c < 4; ++c) {
        SetCaption(questLabels[c], FromWindows1252(membership.label[c]));
    }
    for (QGroupBox* box : boxes) {
        box->setVisible(true);
    }
    ui->Step2ComboBox->setEnabled(true);
    ui->Step2ComboBox->setCurrentIndex(0);
    ui->Step2Button->setEnabled(true);
    SetCaption(ui->Step3WarningLabel, QString());
    ui->Step4Edit->setEnabled(false);
    ui->Step5Button->setEnabled(false);
}

// Only Load stays usable: after a failed load, and after a save that got past the swap.
void TMainForm::ResetToEmpty() {
    for (QGroupBox* box : {ui->Character1GroupBox, ui->Character2GroupBox, ui->Character3GroupBox,
                           ui->Character4GroupBox}) {
        box->setVisible(false);
    }
    ui->Step2ComboBox->setEnabled(false);
    ui->Step2Button->setEnabled(false);
    SetCaption(ui->Step3WarningLabel, QString());
    ui->Step4Edit->setEnabled(false);
    ui->Step5Button->setEnabled(false);
    SetCaption(ui->Step4GoldLabel, QString());
    ui->Step4Edit->setText(QString());
}

void TMainForm::Step2ButtonClick() {
    const int p = ui->Step2ComboBox->currentIndex();
    if (p == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui->Character1Label, ui->Character2Label, ui->Character3Label, ui->Character4Label,
                 ui->Character1Edit, ui->Character2Edit, ui->Character3Edit, ui->Character4Edit}) {
            w->setVisible(true);
        }
        ui->Step4Edit->setEnabled(true);
    } else {
        PromotionSelection selection;
        try {
            selection = SelectPromotion(state_, p);
        } catch (const InconsistentQuestKeysError& e) {
            ShowError(QString::fromUtf8(e.what()));
            return;
        }
        const std::array<QComboBox*, 4> lists = {ui->Character1ComboBox, ui->Character2ComboBox,
                                                 ui->Character3ComboBox, ui->Character4ComboBox};
        for (std::size_t c = 0; c < 4; ++c) {
            lists[c]->clear();
            for (const std::string& item : selection.choices[c].items) {
                lists[c]->addItem(FromWindows1252(item));
            }
            lists[c]->setCurrentIndex(selection.choices[c].selected);
        }
        SetCaption(ui->Step3WarningLabel, FromWindows1252(selection.statusText));
        for (QComboBox* list : lists) {
            list->setVisible(true);
        }
    }
    ui->Step2ComboBox->setEnabled(false);
    ui->Step2Button->setEnabled(false);
    ui->Step5Button->setEnabled(true);
}

void TMainForm::Step5ButtonClick() {
    if (services_.ShowMessageBox(this, {QMessageBox::Warning, ConfirmSaveCaption, ConfirmSaveText,
                                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok}) !=
        QMessageBox::Ok) {
        return;
    }
    // A failure before the rewrite leaves the window as it is; a read or write failure inside
    // the backup copy goes to the application's error display.
    std::optional<PendingSave> pending;
    try {
        pending.emplace(BeginSave(state_));
    } catch (const SavegameSaveError& e) {
        if (e.failure() == SaveFailure::BackupCopyFailed) {
            ShowApplicationError(services_, this, FromMessageBytes(e.what()));
        } else {
            ShowError(FromMessageBytes(e.what()));
        }
        return;
    }

    const int p = ui->Step2ComboBox->currentIndex();
    SaveEdit edit;
    if (p == 0) {
        edit = ExperienceAndGoldTexts{
            {ToWindows1252(ui->Character1Edit->text()), ToWindows1252(ui->Character2Edit->text()),
             ToWindows1252(ui->Character3Edit->text()), ToWindows1252(ui->Character4Edit->text())},
            ToWindows1252(ui->Step4Edit->text())};
    } else {
        edit = PromotionChoices{
            p,
            {ui->Character1ComboBox->currentIndex(), ui->Character2ComboBox->currentIndex(),
             ui->Character3ComboBox->currentIndex(), ui->Character4ComboBox->currentIndex()}};
    }
    ResetToEmpty();
    try {
        FinishSave(*pending, state_, edit);
    } catch (const SavegameSaveError& e) {
        ShowError(FromMessageBytes(e.what()));
    }
}

void TMainForm::OpenFile(const QString& path) {
    RunCommand([this, path] { Load(path); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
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
    QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
}

}  // namespace vdhpromo
