// The earlier versions of the loaded saved game: when each was replaced and what it holds, newest
// first; Restore picks one, "Show in folder" opens the folder they are kept in.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "EarlierVersions.h"

class QPushButton;
class QTreeWidget;

namespace vdhpromo {

class Services;

class VersionsDialog final : public QDialog {
    Q_OBJECT

  public:
    VersionsDialog(Services& services, const VersionHistory& history,
                   const std::filesystem::path& headerPath, unsigned codePage,
                   QWidget* parent = nullptr);

    // The version picked by Restore; nothing before it was pressed.
    const std::optional<EarlierVersion>& Chosen() const { return chosen_; }

  private:
    void Restore();
    void ShowInFolder();
    // Restore is for a readable version only.
    void UpdateRestoreButton();
    const EarlierVersion* Selected() const;

    Services& services_;
    QString folder_;
    std::vector<EarlierVersion> versions_;
    std::optional<EarlierVersion> chosen_;
    QTreeWidget* list_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
};

}  // namespace vdhpromo
