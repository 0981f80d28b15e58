// The window with the game's view of a header file (on Windows, the VirtualStore copy that UAC
// file virtualization gives the game): it loads the file the game reads, says so in Step 3, and
// saves where the game's save would go, making the game's copy first where there is none.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "HeaderBuilder.h"
#include "Main.h"
#include "Savegame.h"
#include "Services.h"
#include "Style.h"
#include "WindowFixture.h"

namespace vdhpromo {
namespace {

using testing::HeaderBuilder;
using testing::HeaderFields;

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(path.toStdWString());
}

// Picks one file, confirms every box, and answers the game's view as told; the copy for a save
// is made by the real desktop code.
class GameViewServices final : public Services {
  public:
    std::optional<QString> ExecuteOpenDialog(QWidget*, const OpenDialogRequest&) override {
        return picked;
    }
    QMessageBox::StandardButton ShowMessageBox(QWidget*, const MessageBoxRequest& r) override {
        boxes << r.text;
        return r.defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : r.defaultButton;
    }
    int ExecuteDialog(QDialog&) override { return QDialog::Rejected; }
    void ShowFolder(const QString&) override {}
    std::optional<QString> GameSaveFolder() override { return std::nullopt; }
    HeaderFileView ViewOfHeaderFile(const QString& path) override {
        return path == picked ? view : HeaderFileView{path, path, {}};
    }
    std::optional<io::FileStamp> MakeSaveTarget(const HeaderFileView& target,
                                                const io::FileStamp& loaded) override {
        return DesktopServices().MakeSaveTarget(target, loaded);
    }

    QString picked;
    HeaderFileView view;
    QStringList boxes;
};

}  // namespace

class GameViewTest : public QObject {
    Q_OBJECT

  private:
    // Loads, types a new gold amount and saves.
    void LoadSelectSave() {
        QTest::mouseClick(form_->findChild<QPushButton*>("Step1Button"), Qt::LeftButton);
        QTest::mouseClick(form_->findChild<QPushButton*>("Step2Button"), Qt::LeftButton);
        form_->findChild<QLineEdit*>("Step4Edit")->setText("4242");
        QTest::mouseClick(form_->findChild<QPushButton*>("Step5Button"), Qt::LeftButton);
    }
    QString Status() { return form_->findChild<QLabel*>("StatusLabel")->text(); }
    QString StatusPath() { return form_->findChild<QLabel*>("StatusLabel")->toolTip(); }

    std::unique_ptr<QTemporaryDir> dir_;
    QString original_;
    QString copy_;
    std::vector<std::uint8_t> bytes_;
    GameViewServices services_;
    std::unique_ptr<TMainForm> form_;

  private slots:
    void initTestCase() { PrepareApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        original_ =
            QDir::toNativeSeparators(dir_->filePath("Program Files (x86)/Vdh/SaveGames/GAME.HDR"));
        copy_ = QDir::toNativeSeparators(
            dir_->filePath("VirtualStore/Program Files (x86)/Vdh/SaveGames/GAME.HDR"));
        QVERIFY(QDir().mkpath(QFileInfo(original_).path()));
        bytes_ = HeaderBuilder::Build(HeaderFields{});
        HeaderBuilder::Write(FsPath(original_), bytes_);
        services_ = GameViewServices();
        services_.picked = original_;
        form_ = std::make_unique<TMainForm>(services_);
        form_->show();
    }

    void cleanup() {
        form_.reset();
        dir_.reset();
    }

    // The game reads the VirtualStore copy: the window loads and saves it, and says so.
    void loadsAndSavesTheCopy() {
        QVERIFY(QDir().mkpath(QFileInfo(copy_).path()));
        HeaderBuilder::Write(FsPath(copy_), bytes_);
        services_.view = {copy_, copy_, "Loaded %1 from VirtualStore: the copy the game reads."};

        QTest::mouseClick(form_->findChild<QPushButton*>("Step1Button"), Qt::LeftButton);
        QCOMPARE(Status(), QString("Loaded GAME.HDR from VirtualStore: the copy the game reads."));
        QCOMPARE(StatusPath(), copy_);

        LoadSelectSave();
        QVERIFY2(services_.boxes.size() == 1, qPrintable(services_.boxes.join("\n")));  // confirm
        QCOMPARE(StatusPath(), copy_);
        QCOMPARE(HeaderBuilder::Read(FsPath(QFileInfo(copy_).path() + "/vdhpromo.bak")), bytes_);
        QCOMPARE(LoadSavegame(FsPath(copy_)).gold, 4242u);
        QCOMPARE(HeaderBuilder::Read(FsPath(original_)), bytes_);
        QCOMPARE(QDir(QFileInfo(original_).path()).entryList(QDir::Files), QStringList{"GAME.HDR"});
    }

    // No copy and a protected original: the save makes the game's copy, with its folders, and
    // saves that; the original stays as it was.
    void savesToANewCopy() {
        services_.view = {original_, copy_,
                          "Loaded %1. A save goes to the game's copy in VirtualStore."};

        LoadSelectSave();
        QVERIFY2(services_.boxes.size() == 1, qPrintable(services_.boxes.join("\n")));
        QCOMPARE(StatusPath(), copy_);
        QCOMPARE(HeaderBuilder::Read(FsPath(QFileInfo(copy_).path() + "/vdhpromo.bak")), bytes_);
        QCOMPARE(LoadSavegame(FsPath(copy_)).gold, 4242u);
        QCOMPARE(HeaderBuilder::Read(FsPath(original_)), bytes_);
        QCOMPARE(QDir(QFileInfo(original_).path()).entryList(QDir::Files), QStringList{"GAME.HDR"});
    }

    // The original changed since the load: no copy is made, and the save of the original says
    // why, leaving it alone.
    void aChangedOriginalMakesNoCopy() {
        services_.view = {original_, copy_, {}};
        QTest::mouseClick(form_->findChild<QPushButton*>("Step1Button"), Qt::LeftButton);
        std::vector<std::uint8_t> changed = bytes_;
        changed.push_back(0);
        HeaderBuilder::Write(FsPath(original_), changed);

        QTest::mouseClick(form_->findChild<QPushButton*>("Step2Button"), Qt::LeftButton);
        QTest::mouseClick(form_->findChild<QPushButton*>("Step5Button"), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(copy_));
        QCOMPARE(services_.boxes.size(), 2);
        QVERIFY2(
            services_.boxes.back().startsWith("The saved game has changed since it was loaded"),
            qPrintable(services_.boxes.back()));
        QCOMPARE(HeaderBuilder::Read(FsPath(original_)), changed);
    }
};

}  // namespace vdhpromo

using vdhpromo::GameViewTest;
VDH_WINDOW_TEST(GameViewTest)
#include "GameViewTest.moc"
