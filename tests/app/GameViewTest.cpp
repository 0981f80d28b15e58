// The window with the game's view of a header file (on Windows, the VirtualStore copy that UAC
// file virtualization gives the game): it loads the file the game reads, says so in Step 3, and
// saves where the game's save would go, making the game's copy first where there is none. The
// game's view of the picked file is given here (as a protected folder and its VirtualStore copy
// inside the test's folder); the copy, the load and the save are the program's own.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "HeaderBuilder.h"
#include "HeaderFileView.h"
#include "Main.h"
#include "Savegame.h"
#include "Services.h"
#include "Style.h"
#include "WindowFixture.h"

namespace vdhpromo {
namespace {

using testing::FsPath;
using testing::HeaderBuilder;
using testing::HeaderFields;

// Picks one file and confirms every box.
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

    QString picked;
    QStringList boxes;
};

}  // namespace

class GameViewTest : public QObject {
    Q_OBJECT

  private:
    // The window, with the game reading the picked file from `source`: the original, or its copy
    // in the test's VirtualStore.
    void Open(gamefolder::HeaderSource source) {
        // Windows paths in UTF-8, as the game-folder library gives them.
        const std::string original = original_.toStdString();
        const std::string copy = copy_.toStdString();
        const bool fromCopy = source == gamefolder::HeaderSource::VirtualStoreCopy;
        const bool toCopy = source != gamefolder::HeaderSource::Original;
        const std::filesystem::path picked = FsPath(original_);
        HeaderFileViews views([=](const std::filesystem::path& path) {
            if (path != picked) {
                return gamefolder::GameView{};  // as picked
            }
            return gamefolder::GameView{source, fromCopy ? copy : original,
                                        toCopy ? copy : original};
        });
        form_ = std::make_unique<TMainForm>(services_, std::nullopt, std::move(views));
        form_->show();
    }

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
    }

    void cleanup() {
        form_.reset();
        dir_.reset();
    }

    // The game reads the VirtualStore copy, or (no copy, and a protected original) a save makes
    // the game's copy, with its folders: the window says so at the load, saves the copy with its
    // backup beside it, and leaves the original as it was.
    void savesTheGamesCopy_data() {
        QTest::addColumn<bool>("copyExists");
        QTest::addColumn<QString>("loadedStatus");
        QTest::addColumn<bool>("loadedFromCopy");
        QTest::newRow("existing copy")
            << true << "Loaded GAME.HDR from VirtualStore: the copy the game reads." << true;
        QTest::newRow("new copy")
            << false << "Loaded GAME.HDR. A save goes to the game's copy in VirtualStore." << false;
    }
    void savesTheGamesCopy() {
        QFETCH(bool, copyExists);
        QFETCH(QString, loadedStatus);
        QFETCH(bool, loadedFromCopy);
        if (copyExists) {
            QVERIFY(QDir().mkpath(QFileInfo(copy_).path()));
            HeaderBuilder::Write(FsPath(copy_), bytes_);
        }
        Open(copyExists ? gamefolder::HeaderSource::VirtualStoreCopy
                        : gamefolder::HeaderSource::NewVirtualStoreCopy);

        QTest::mouseClick(form_->findChild<QPushButton*>("Step1Button"), Qt::LeftButton);
        QCOMPARE(Status(), loadedStatus);
        QCOMPARE(StatusPath(), loadedFromCopy ? copy_ : original_);

        LoadSelectSave();
        QVERIFY2(services_.boxes.size() == 1, qPrintable(services_.boxes.join("\n")));  // confirm
        QCOMPARE(StatusPath(), copy_);
        QCOMPARE(HeaderBuilder::Read(FsPath(QFileInfo(copy_).path() + "/vdhpromo.bak")), bytes_);
        QCOMPARE(LoadSavegame(FsPath(copy_)).gold, 4242u);
        QCOMPARE(HeaderBuilder::Read(FsPath(original_)), bytes_);
        QCOMPARE(QDir(QFileInfo(original_).path()).entryList(QDir::Files), QStringList{"GAME.HDR"});
    }

    // The original changed since the load: no copy is made, and the save of the original says
    // why, leaving it alone.
    void aChangedOriginalMakesNoCopy() {
        Open(gamefolder::HeaderSource::NewVirtualStoreCopy);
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
