// The earlier versions of the loaded saved game: when each was replaced and what it holds, newest
// first; Restore brings one back, "Show in folder" opens the folder they are kept in.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "EarlierVersions.h"

class QPushButton;
class QTreeWidget;

namespace vdhpromo {

class Services;

class VersionsDialog final : public QDialog {
    Q_OBJECT

  public:
    // Runs the restore of the version picked, while the list still shows; false where the
    // player cancelled it: the list stays, with that version selected.
    using RestoreVersion = std::function<bool(const EarlierVersion&)>;

    VersionsDialog(Services& services, const VersionHistory& history,
                   const std::filesystem::path& headerPath, unsigned codePage,
                   RestoreVersion restore, QWidget* parent = nullptr);

  private:
    void Restore();
    void ShowInFolder();
    // Restore is for a readable version only.
    void UpdateRestoreButton();
    const EarlierVersion* Selected() const;

    Services& services_;
    RestoreVersion restore_;
    QString folder_;
    std::vector<EarlierVersion> versions_;
    QTreeWidget* list_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
};

}  // namespace vdhpromo
