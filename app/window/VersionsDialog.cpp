/*
 * Lists the kept versions of one saved game, one row each, and hands the picked one to a callback
 * that does the restoring. The constructor fills versions_ first and then adds the rows in the
 * same order, so a row number is also an index into versions_, which the selection lookup relies
 * on. Each change of the current row sets whether Restore is enabled, and that state also decides
 * whether a double-click does anything. The dialog closes as accepted only when the callback
 * returns true.
 */
#include "VersionsDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "FilePath.h"
#include "Services.h"

namespace vdhpromo {
namespace {

// The backup's name on a line of its own, below its time.
QString BackupLine() {
    return QStringLiteral("\n(") + BackupName() + QLatin1Char(')');
}

QString WhenText(const EarlierVersion& version) {
    switch (version.place) {
        case VersionPlace::Backup:
            return ReplacedTime(version.kept) + BackupLine();
        case VersionPlace::UnknownBackup:
            //: %1: when the backup was last written.
            return VersionsDialog::tr("Last written %1").arg(ReplacedTime(version.kept)) +
                   BackupLine();
        // A version from the history shows its time alone, through the return below the switch.
        case VersionPlace::History:
            break;
    }
    return ReplacedTime(version.kept);
}

// The characters one a line, then the gold; or why the version cannot be read.
QString ContentsText(const EarlierVersion& version) {
    // get_if gives null for an unreadable version, which then falls through to std::get below;
    // that call would throw if the variant held some third type.
    if (const auto* contents = std::get_if<VersionContents>(&version.contents)) {
        QStringList lines;
        if (version.place == VersionPlace::UnknownBackup) {
            lines << VersionsDialog::tr(
                "The folder's last backup: which saved game it came from is not known.");
        }
        lines += QStringList(contents->characters.begin(), contents->characters.end());
        //: %1: the version's party gold.
        lines << VersionsDialog::tr("Gold: %1").arg(contents->gold);
        // Characters A and B with 500 gold give three lines: "A", "B", "Gold: 500". An unknown
        // backup has its explanation above them.
        return lines.join(QLatin1Char('\n'));
    }
    //: %1: why the version cannot be read, on the lines below.
    return VersionsDialog::tr("Cannot be restored:\n%1")
        .arg(std::get<UnreadableVersion>(version.contents).reason);
}

}  // namespace

// services is kept by reference and must outlive the dialog; the dialog keeps no reference to
// history.
VersionsDialog::VersionsDialog(Services& services, const VersionHistory& history,
                               const std::filesystem::path& headerPath, unsigned codePage,
                               RestoreVersion restore, QWidget* parent)
    : QDialog(parent),
      services_(services),
      restore_(std::move(restore)),
      folder_(FromFilePath(history.FolderFor(headerPath))),
      versions_(EarlierVersions(history, headerPath, codePage)) {
    // Taken before the unknown backup is appended: with that backup alone, the list has one row,
    // yet the caption still says that no earlier versions are kept.
    const bool none = versions_.empty();
    // Not one of the earlier versions: listed last, apart, with what it is.
    if (std::optional<EarlierVersion> unknown = UnknownBackup(history, headerPath, codePage)) {
        versions_.push_back(std::move(*unknown));
    }
    setObjectName(QStringLiteral("VersionsDialog"));
    //: %1: the saved game's file name.
    setWindowTitle(tr("Earlier versions of %1").arg(FromFilePath(headerPath.filename())));
    auto* caption = new QLabel(none ? tr("No earlier versions are kept of this saved game.")
                                    : tr("Earlier versions, newest first:"),
                               this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("VersionsList"));
    list_->setHeaderLabels({tr("Replaced"), tr("What it holds")});
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    // Rows differ in their number of lines, so one height shared by all would not fit them.
    list_->setUniformRowHeights(false);
    // Each item appends itself to the list. Sorting the tree or changing versions_ afterwards
    // would make a row point at the wrong version.
    for (const EarlierVersion& version : versions_) {
        auto* item = new QTreeWidgetItem(list_, {WhenText(version), ContentsText(version)});
        item->setToolTip(0, FromFilePath(version.kept.path));
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(this);
    // The action role neither accepts nor rejects, so a click leaves closing to Restore().
    restoreButton_ = buttons->addButton(tr("&Restore..."), QDialogButtonBox::ActionRole);
    restoreButton_->setObjectName(QStringLiteral("RestoreButton"));
    QPushButton* folderButton =
        buttons->addButton(tr("Show in &folder"), QDialogButtonBox::ActionRole);
    folderButton->setObjectName(QStringLiteral("ShowInFolderButton"));
    folderButton->setEnabled(QFileInfo(folder_).isDir());  // none before a version is kept
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("CloseButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(640, 420);

    connect(restoreButton_, &QPushButton::clicked, this, &VersionsDialog::Restore);
    connect(folderButton, &QPushButton::clicked, this, &VersionsDialog::ShowInFolder);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::currentItemChanged, this, &VersionsDialog::UpdateRestoreButton);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &VersionsDialog::Restore);
    if (!none) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    // Needed when no row was made current above: no signal has come then, and the button would
    // still be enabled, as buttons are by default.
    UpdateRestoreButton();
}

// Without a current item the index is -1 and the result is null. The pointer leads into versions_,
// so it holds only while that vector stays unchanged.
const EarlierVersion* VersionsDialog::Selected() const {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    return row < 0 ? nullptr : &versions_[static_cast<std::size_t>(row)];
}

void VersionsDialog::UpdateRestoreButton() {
    const EarlierVersion* version = Selected();
    // A readable unknown backup can be restored too: the contents decide, not the place.
    restoreButton_->setEnabled(version != nullptr &&
                               std::holds_alternative<VersionContents>(version->contents));
}

// A double-click gets here even while the button is disabled. The check also guards the
// dereference below, since the button is enabled only with a version selected.
void VersionsDialog::Restore() {
    if (!restoreButton_->isEnabled()) {
        return;
    }
    // Asked while the list shows: a cancelled restore leaves the player here.
    if (restore_(*Selected())) {
        accept();
    }
}

void VersionsDialog::ShowInFolder() {
    services_.ShowFolder(folder_);
}

}  // namespace vdhpromo
