// The real desktop behind the Services seam (file dialog, message box, game search) and the
// application's error display.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "ErrorDisplay.h"
#include "Services.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

class DesktopTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // The real dialog behind the seam, driven while it is open.
    void desktopOpenDialog() {
        const QString path = Write(Party());
        DesktopServices desktop;
        QString title, suffix, folder;
        QStringList filters;
        QString selectedFilter;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            suffix = dialog->defaultSuffix();
            folder = dialog->directory().absolutePath();
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<QString> picked = desktop.ExecuteOpenDialog(
            form_.get(), {"Select a saved game to load",
                          {"Vardenholm Savegames (*.HDR)", "All Files (*.*)"},
                          "HDR",
                          dir_->path(),
                          QString()});
        QCOMPARE(picked, std::optional<QString>(QDir::toNativeSeparators(path)));
        QCOMPARE(title, QString("Select a saved game to load"));
        QCOMPARE(filters, QStringList({"Vardenholm Savegames (*.HDR)", "All Files (*.*)"}));
        QCOMPARE(selectedFilter, QString("Vardenholm Savegames (*.HDR)"));
        QCOMPARE(suffix, QString("HDR"));
        QCOMPARE(folder, QDir(dir_->path()).absolutePath());

        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(desktop.ExecuteOpenDialog(
                     form_.get(), {"t", {"All Files (*.*)"}, "HDR", dir_->path(), QString()}),
                 std::optional<QString>());
    }

    // The real message box: its settings, OK as default, and Escape answering Cancel.
    void desktopMessageBox() {
        DesktopServices desktop;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            defaultButton = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        const QMessageBox::StandardButton answer = desktop.ShowMessageBox(
            form_.get(), {QMessageBox::Warning, "Confirm Save", ConfirmText,
                          QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok});
        QCOMPARE(answer, QMessageBox::Cancel);
        QCOMPARE(caption, QString("Confirm Save"));
        QCOMPARE(text, ConfirmText);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(defaultButton, QMessageBox::Ok);
    }

    // The real game search behind the seam: on Linux, the prefix $WINEPREFIX names (the home
    // folder holds none), with a folder name beyond ASCII; the first dialog starts there.
    void desktopGameSaveFolder() {
#ifdef _WIN32
        QSKIP("Windows reads its registry (WindowsOnlyRegistry in the model tests)");
#else
        // Sets environment variables for this test only.
        struct Environment {
            std::vector<std::pair<const char*, std::optional<QByteArray> > > saved;
            void Set(const char* name, const std::optional<QByteArray>& value) {
                saved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                             ? std::optional(qgetenv(name))
                                             : std::nullopt);
                value ? qputenv(name, *value) : qunsetenv(name);
            }
            ~Environment() {
                for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
                    it->second ? qputenv(it->first, *it->second) : qunsetenv(it->first);
                }
            }
        };
        const QString prefix = dir_->filePath("prefix");
        const QString saves = prefix + QString::fromUtf8("/drive_c/Spiele/H\xc3\xb6hle/SaveGames");
        QVERIFY(QDir().mkpath(saves));
        QVERIFY(QDir().mkpath(prefix + "/dosdevices"));
        std::filesystem::create_directory_symlink("../drive_c", FsPath(prefix + "/dosdevices/c:"));
        QFile reg(prefix + "/system.reg");
        QVERIFY(reg.open(QIODevice::WriteOnly));
        reg.write(
            "WINE REGISTRY Version 2\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\vdh.exe] 1\n"
            "@=\"C:\\\\Spiele\\\\H\\xf6hle\\\\vdh.exe\"\n");
        reg.close();
        QVERIFY(QDir().mkpath(dir_->filePath("home")));

        std::optional<QString> found;
        std::optional<QString> none;
        {
            Environment environment;
            environment.Set("HOME", QFile::encodeName(dir_->filePath("home")));
            environment.Set("WINEPREFIX", QFile::encodeName(prefix));
            found = DesktopServices().GameSaveFolder();
            environment.Set("WINEPREFIX", std::nullopt);
            none = DesktopServices().GameSaveFolder();
        }
        QCOMPARE(found, std::optional<QString>(saves));
        QCOMPARE(none, std::optional<QString>());

        services_->saveFolder = found;
        Click("Step1Button");
        QCOMPARE(services_->dialogs.front().initialDir, saves);
#endif
    }

    void applicationErrorText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Disk full"
                                << "Disk full.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation mark") << "Oops!"
                                          << "Oops!";
        QTest::newRow("closing parenthesis") << "(none)"
                                             << "(none)";
        QTest::newRow("blank") << "Trailing "
                               << "Trailing ";
        QTest::newRow("slash sorts after") << "C:/"
                                           << "C:/.";
        QTest::newRow("beyond ASCII")
            << QString::fromUtf8("Caf\u00e9") << QString::fromUtf8("Caf\u00e9.");
        QTest::newRow("empty") << ""
                               << "";
    }

    void applicationErrorText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ApplicationErrorText(message), shown);
    }
};

VDH_WINDOW_TEST(DesktopTest)
#include "DesktopTest.moc"
