// The editor window on real widgets: its stored form, the states it moves through, the keyboard
// and the three commands with their messages, run against header files built by HeaderBuilder.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "Application.h"
#include "Codepage.h"
#include "FakeServices.h"
#include "FaultInjection.h"
#include "File.h"
#include "HeaderBuilder.h"
#include "Main.h"
#include "Promotion.h"
#include "Save.h"

using namespace vdhpromo;
using testing::HeaderBuilder;
using testing::HeaderFields;

namespace {

const QString ErrorCaption = "Error";
const QString ConfirmText =
    "Click OK to create a backup called 'vdhpromo.bak' of the HDR file ONLY (overwriting any "
    "existing file "
    "with that name) and proceed with save";
const QString WillNot = "This character will not be on this quest";
const QString WillBe = "This character will be on this quest";
const QString NotEligible = "This character is not eligible to be on this quest";
const QString LeftOn = "This character will be left on this quest anyways";

// What each state of the window leaves usable.
const QStringList EmptyState = {"Step1Button"};
const QStringList LoadedState = {"Step1Button", "Step2ComboBox", "Step2Button"};
const QStringList ExperienceState = {"Step1Button",    "Character1Edit", "Character2Edit",
                                     "Character3Edit", "Character4Edit", "Step4Edit",
                                     "Step5Button"};
const QStringList QuestModeState = {"Step1Button",        "Character1ComboBox",
                                    "Character2ComboBox", "Character3ComboBox",
                                    "Character4ComboBox", "Step5Button"};

std::filesystem::path FsPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString ModelPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()),
                             static_cast<qsizetype>(text.size()));
}

// The operating system's own words for an error number, as the file layer reports them; on
// Windows its own messages stand there, which the tests only require to be present.
QString SystemReason(int error) {
#ifdef _WIN32
    static_cast<void>(error);
    return "*";
#else
    return QString::fromLocal8Bit(std::strerror(error));
#endif
}

// The system's words for a file that another program holds ("*": any, Windows words them itself).
QString InUseReason() {
#ifdef _WIN32
    return "*";
#else
    return "The file is in use by another program.";
#endif
}

// An error box's text: the fixed message as its first line and the reason, if any, on a second.
void CompareErrorText(const QString& text, const QString& message, const QString& reason) {
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.front(), message);
    if (reason.isEmpty()) {
        QCOMPARE(lines.size(), 1);
    } else {
        QCOMPARE(lines.size(), 2);
        if (reason == "*") {
            QVERIFY(!lines.back().isEmpty());
        } else {
            QCOMPARE(lines.back(), reason);
        }
    }
}

// A party of a Fighter, a Mercenary, an Initiate and a Healer.
HeaderFields Party() {
    HeaderFields fields;
    const char* names[] = {"Aldric", "Sylwen", "Brunhild", "Gorak"};
    const std::uint32_t classes[] = {0, 1, 7, 9};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].name = names[c];
        fields.characters[c].experience = 1000 * (c + 1);
        fields.characters[c].classCode = classes[c];
        fields.characters[c].raceCode = static_cast<std::uint32_t>(c);
    }
    fields.gold = 777;
    return fields;
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private:
    template <class T>
    T* Get(const QString& name) {
        T* widget = form_->findChild<T*>(name);
        if (!widget) {
            qFatal("no control %s", qPrintable(name));
        }
        return widget;
    }

    QString Write(const HeaderFields& fields, const QString& name = "GAME.HDR") {
        const QString path = dir_->filePath(name);
        HeaderBuilder::Write(FsPath(path), HeaderBuilder::Build(fields));
        return path;
    }

    void Click(const QString& button) {
        QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton);
    }

    void Load(const QString& path) {
        services_->dialogAnswers.push_back(path);
        Click("Step1Button");
    }

    // Replaces an edit's text by typing, one key at a time.
    void Type(const QString& edit, const QString& text) {
        Get<QLineEdit>(edit)->selectAll();
        QTest::keyClicks(Get<QLineEdit>(edit), text);
    }

    void Select(int row) {
        Get<QComboBox>("Step2ComboBox")->setCurrentIndex(row);
        Click("Step2Button");
    }

    // The input controls a player can reach now, in form order.
    QStringList Usable() {
        QStringList names;
        for (QWidget* w : form_->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QLineEdit*>(w);
            if (input && w->isVisibleTo(form_.get()) && w->isEnabled() &&
                !w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) {
                names << w->objectName();
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static QStringList Sorted(QStringList names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    QStringList Items(const QString& list) {
        QStringList items;
        QComboBox* box = Get<QComboBox>(list);
        for (int i = 0; i < box->count(); ++i) {
            items << box->itemText(i);
        }
        return items;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<testing::FakeServices> services_;
    std::unique_ptr<TMainForm> form_;

  private slots:
    void initTestCase() { PrepareApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        services_ = std::make_unique<testing::FakeServices>();
        form_ = std::make_unique<TMainForm>(*services_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() {
        io::ClearFaults();
        form_.reset();
        services_.reset();
        dir_.reset();
    }

    // Every control of the stored form: kind, parent, place, caption, font and colour.
    void storedForm_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");  // invalid: the system's window-text colour

        const QColor blue(0, 0, 255), navy(0, 0, 128), red(255, 0, 0), black(0, 0, 0), system;
        auto row = [](const char* name, const char* kind, const char* parent, QRect g,
                      const QString& text, int pt, bool bold, QColor colour) {
            QTest::newRow(name) << QString(kind) << QString(parent) << g << text << pt << bold
                                << colour;
        };
        row("Step1GroupBox", "QGroupBox", "MainForm", {0, 0, 233, 57}, "STEP 1", 10, true, blue);
        row("Step1Label", "QLabel", "Step1GroupBox", {16, 24, 111, 13}, "Load your saved game:", 8,
            false, system);
        row("Step1Button", "QPushButton", "Step1GroupBox", {136, 16, 91, 33}, "Load HDR File", 8,
            false, system);
        row("Step2GroupBox", "QGroupBox", "MainForm", {240, 0, 545, 57}, "STEP 2", 10, true, blue);
        row("Step2Label", "QLabel", "Step2GroupBox", {16, 24, 153, 13},
            "Select ONE promotion to modify:", 8, false, black);
        row("Step2ComboBox", "QComboBox", "Step2GroupBox", {176, 16, 257, 28},
            "None (Modify XP and/or Gold)", 12, false, system);
        row("Step2Button", "QPushButton", "Step2GroupBox", {448, 16, 91, 33}, "Select Promotion", 8,
            false, system);
        row("Step3GroupBox", "QGroupBox", "MainForm", {0, 64, 785, 401}, "STEP 3", 10, true, blue);
        row("Step3Label", "QLabel", "Step3GroupBox", {16, 24, 129, 13},
            "Adjust character properties:", 8, false, black);
        row("Step3WarningLabel", "QLabel", "Step3GroupBox", {184, 16, 3, 16}, "", 10, false, red);
        row("StatusLabel", "QLabel", "Step3GroupBox", {192, 24, 3, 13}, "", 8, false, navy);
        const int tops[] = {40, 128, 216, 304};
        for (int n = 1; n <= 4; ++n) {
            const QByteArray c = "Character" + QByteArray::number(n);
            const QByteArray box = c + "GroupBox";
            row(box, "QGroupBox", "Step3GroupBox", {8, tops[n - 1], 769, 89}, "", 10, false, navy);
            row(c + "ClassLabel", "QLabel", box, {24, 16, 21, 16}, "", 10, false, black);
            row(c + "QuestLabel", "QLabel", box, {24, 40, 21, 16}, "", 10, false, black);
            row(c + "ExperienceLabel", "QLabel", box, {24, 64, 21, 16}, "", 10, false, black);
            row(c + "Label", "QLabel", box, {440, 56, 175, 16}, "Enter New Experience Points:", 10,
                false, black);
            row(c + "ComboBox", "QComboBox", box, {376, 24, 377, 28}, "", 12, false, system);
            row(c + "Edit", "QLineEdit", box, {624, 48, 121, 26}, "", 12, false, black);
        }
        row("Step4GroupBox", "QGroupBox", "MainForm", {0, 464, 545, 57}, "STEP 4", 10, true, blue);
        row("Step4Label", "QLabel", "Step4GroupBox", {16, 24, 81, 13}, "Adjust party gold:", 8,
            false, black);
        row("Step4CurrentLabel", "QLabel", "Step4GroupBox", {192, 24, 34, 13}, "Current", 8, false,
            black);
        row("Step4NewLabel", "QLabel", "Step4GroupBox", {384, 24, 22, 13}, "New", 8, false, black);
        row("Step4GoldLabel", "QLabel", "Step4GroupBox", {240, 20, 4, 20}, "", 12, false, black);
        row("Step4Edit", "QLineEdit", "Step4GroupBox", {416, 16, 121, 28}, "", 12, false, black);
        row("Step5GroupBox", "QGroupBox", "MainForm", {552, 464, 233, 57}, "STEP 5", 10, true,
            blue);
        row("Step5Label", "QLabel", "Step5GroupBox", {16, 24, 112, 13}, "Save your saved game:", 8,
            false, black);
        row("Step5Button", "QPushButton", "Step5GroupBox", {136, 16, 91, 33}, "Save HDR File", 8,
            false, black);
    }

    void storedForm() {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);

        QWidget* w = Get<QWidget>(QTest::currentDataTag());
        QVERIFY2(w->inherits(kind.toLatin1()), w->metaObject()->className());
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QPalette::ColorRole role = QPalette::WindowText;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Labels grow to the right with their text.
            QCOMPARE(label->pos(), geometry.topLeft());
            QCOMPARE(label->text(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            if (!text.isEmpty()) {
                QCOMPARE(label->width(), label->sizeHint().width());
            }
        } else {
            QCOMPARE(w->geometry(), geometry);
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QCOMPARE(box->title(), text);
            QCOMPARE(box->isFlat(), kind == "QGroupBox" && parent == "Step3GroupBox");
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), text);
            role = QPalette::ButtonText;
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            QCOMPARE(list->currentText(), text);
            QVERIFY(!list->isEditable());
            if (list->count() > 0) {
                QCOMPARE(list->view()->sizeHintForRow(0), 20);
            }
            role = QPalette::ButtonText;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(edit->text(), text);
            role = QPalette::Text;
        }
        QCOMPARE(w->font().family(), QString("MS Sans Serif"));
        QCOMPARE(QFontInfo(w->font()).family(), QString("Liberation Sans"));
        QCOMPARE(w->font().pointSize(), points);
        QCOMPARE(w->font().bold(), bold);
        const QColor expected = colour.isValid() ? colour : QApplication::palette().color(role);
        QCOMPARE(w->palette().color(QPalette::Active, role), expected);
    }

    void windowAndInitialState() {
        QCOMPARE(form_->objectName(), QString("MainForm"));
        QCOMPARE(
            form_->windowTitle(),
            QString("VDH Promotion Quest Editor v1.0 by Quorveth http://vdhpromo.example.org/") +
                QString(20, QLatin1Char(' ')));
        QCOMPARE(form_->size(), QSize(785, 523));
        QCOMPARE(form_->minimumSize(), QSize(785, 523));
        QCOMPARE(form_->maximumSize(), QSize(785, 523));
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(form_->frameGeometry().center(), form_->screen()->geometry().center());
        QCOMPARE(form_->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        // The icon offers the sizes desktops use and draws each one when asked: a blue shield on
        // a clear ground.
        const QIcon icon = form_->windowIcon();
        QCOMPARE(icon.availableSizes().front(), QSize(16, 16));
        QCOMPARE(icon.availableSizes().back(), QSize(256, 256));
        for (const int side : {16, 48, 256}) {
            const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(side / 2, side * 3 / 4), QColor(0, 0, 255));
        }

        QStringList rows;
        for (const PromotionEntry& entry : PromotionCatalogue) {
            rows << QString::fromLatin1(entry.comboText.data(),
                                        static_cast<qsizetype>(entry.comboText.size()));
        }
        QCOMPARE(Items("Step2ComboBox"), rows);
        QCOMPARE(Get<QComboBox>("Step2ComboBox")->currentIndex(), 0);
        QCOMPARE(Get<QComboBox>("Step2ComboBox")->maxVisibleItems(), 13);
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QVERIFY(Get<QGroupBox>(c + "GroupBox")->isHidden());
            QVERIFY(!Get<QLabel>(c + "Label")->isHidden());
            QVERIFY(!Get<QLineEdit>(c + "Edit")->isHidden());
            QVERIFY(!Get<QComboBox>(c + "ComboBox")->isHidden());
            QCOMPARE(Get<QComboBox>(c + "ComboBox")->count(), 0);
        }
        QCOMPARE(Usable(), Sorted(EmptyState));

        // Clicking what is disabled does nothing.
        for (const char* button : {"Step2Button", "Step5Button"}) {
            Click(button);
        }
        QVERIFY(services_->boxes.empty());
        QVERIFY(services_->dialogs.empty());
    }

    // The whole window, with the frame the window manager puts around it, is centred on the
    // screen. Needs an X server with a window manager: CTest runs it so as
    // window_centred_with_frame (tests/app/with-window-manager).
    void centredWithFrame() {
        if (QGuiApplication::platformName() != "xcb") {
            QSKIP(
                "needs an X server with a window manager; CTest runs this under Xvfb with "
                "openbox as window_centred_with_frame");
        }
        // The frame as the X server and the window manager report it: Qt's own figure can be
        // stale there.
        const QString window = QString::number(form_->winId());
        auto output = [](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.start(program, arguments);
            process.waitForFinished();
            return QString::fromLocal8Bit(process.readAllStandardOutput());
        };
        auto frame = [&] {
            const QString info = output("xwininfo", {"-id", window});
            auto field = [&](const char* name) {
                const QRegularExpression pattern(QString(name) + ":\\s+(-?\\d+)");
                return pattern.match(info).captured(1).toInt();
            };
            const QStringList extents = output("xprop", {"-id", window, "_NET_FRAME_EXTENTS"})
                                            .section('=', 1)
                                            .split(',', Qt::SkipEmptyParts);
            if (extents.size() != 4) {
                return QRect();
            }
            const int left = extents[0].trimmed().toInt(), right = extents[1].trimmed().toInt(),
                      top = extents[2].trimmed().toInt(), bottom = extents[3].trimmed().toInt();
            return QRect(field("Absolute upper-left X") - left,
                         field("Absolute upper-left Y") - top, field("Width") + left + right,
                         field("Height") + top + bottom);
        };
        QTRY_VERIFY_WITH_TIMEOUT(frame().height() > form_->height(), 5000);
        const QPoint centre = form_->screen()->geometry().center();
        QTRY_COMPARE_WITH_TIMEOUT(frame().center(), centre, 5000);
        QTest::qWait(500);  // and it stays there
        QCOMPARE(frame().center(), centre);
    }

    void tabOrder() {
        const QStringList expected = {
            "Step1Button",    "Step2ComboBox",      "Step2Button",    "Character4ComboBox",
            "Character4Edit", "Character3ComboBox", "Character3Edit", "Character2ComboBox",
            "Character2Edit", "Character1ComboBox", "Character1Edit", "Step4Edit",
            "Step5Button"};
        QStringList chain;
        QWidget* w = Get<QWidget>("Step1Button");
        do {
            if (expected.contains(w->objectName())) {
                chain << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != Get<QWidget>("Step1Button"));
        QCOMPARE(chain, expected);
    }

    // Captions keep clear of the controls beside them in every state, and show all their text;
    // run again at 150 % and 200 % scaling.
    void captionsClearOfControls() {
        HeaderFields fields = Party();
        fields.characters[1].experience = 9223372036854775807ull;
        fields.gold = 2147483647;
        const QString path = Write(fields);
        auto check = [&](const char* state) {
            for (QLabel* label : form_->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(form_.get()) || label->text().isEmpty()) {
                    continue;
                }
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(label->objectName()));
                QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                         qPrintable(label->objectName()));
                for (QWidget* other :
                     label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (other == label || !other->isVisibleTo(form_.get())) {
                        continue;
                    }
                    QVERIFY2(!label->geometry().intersects(other->geometry()),
                             qPrintable(QString("%1: %2 runs into %3")
                                            .arg(state, label->objectName(), other->objectName())));
                }
            }
            for (QGroupBox* box : form_->findChildren<QGroupBox*>()) {
                const QFontMetrics metrics(box->font());
                QVERIFY(metrics.horizontalAdvance(box->title()) < box->width() - 16);
                for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    QVERIFY2(child->y() >= metrics.height() - 1, qPrintable(child->objectName()));
                }
            }
        };
        check("empty");
        Load(path);
        check("loaded");
        Select(0);
        check("experience");
        for (int row = 1; row < PromotionRowCount; ++row) {  // every row's longest status text
            const PromotionEntry& entry = PromotionCatalogue[static_cast<std::size_t>(row)];
            fields.questKeys = {entry.haveKey, entry.completedKey, entry.turnedInKey};
            Load(Write(fields));
            Select(row);
            check(entry.comboText.data());
        }
    }

    // Each state of the window, reached every way into it.
    void windowStates() {
        const QString good = Write(Party());
        const QString bad = dir_->filePath("MISSING.HDR");
        QCOMPARE(Usable(), Sorted(EmptyState));
        Load(good);
        QCOMPARE(Usable(), Sorted(LoadedState));
        Select(0);
        QCOMPARE(Usable(), Sorted(ExperienceState));
        Load(good);  // from experience mode
        QCOMPARE(Usable(), Sorted(LoadedState));
        Select(1);
        QCOMPARE(Usable(), Sorted(QuestModeState));
        Load(good);  // from quest mode
        QCOMPARE(Usable(), Sorted(LoadedState));
        QCOMPARE(Get<QComboBox>("Step2ComboBox")->currentIndex(), 0);
        Select(2);
        Load(bad);  // a failed load from quest mode
        QCOMPARE(Usable(), Sorted(EmptyState));
        Load(good);
        Select(0);
        Click("Step5Button");  // a save that got past the swap
        QCOMPARE(Usable(), Sorted(EmptyState));
        Load(good);
        QCOMPARE(Usable(), Sorted(LoadedState));
    }

    void loadShowsSavedGame() {
        HeaderFields fields = Party();
        // Windows-1252: e acute, o circumflex, '&' and the euro sign 0x80.
        fields.characters[0].rawName = {'J', 0xE9, 'r', 0xF4, 'm', 'e', ' ', '&', ' ', 0x80, 0};
        fields.characters[1].rawName.assign(64, 'W');  // no terminating 0
        fields.characters[1].classCode = 13;
        fields.characters[2].name = "<b>Brunhild</b>";  // shown as written, not as markup
        fields.characters[2].experience = 0;
        fields.characters[3].experience = 9223372036854775807ull;
        fields.characters[0].classCode = 0;
        fields.questKeys = {124, 401};
        fields.gold = 123456;
        const QString path = Write(fields);
        Load(path);
        QVERIFY(services_->boxes.empty());

        const QuestMembership membership = CheckQuestMembership(LoadSavegame(FsPath(path)));
        const QString titles[] = {QString::fromUtf8("J\u00e9r\u00f4me & \u20ac"), QString(64, 'W'),
                                  "<b>Brunhild</b>", "Gorak"};
        const QString classes[] = {"Human Fighter", "Elf Druid", "Dwarf Initiate",
                                   "Half-Orc Healer"};
        const QString experience[] = {"1000", "2000", "0", "9223372036854775807"};
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QGroupBox* box = Get<QGroupBox>(c + "GroupBox");
            QVERIFY(box->isVisible());
            QCOMPARE(box->title().replace("&&", "&"), titles[n - 1]);
            // The full stored name, which the title may cut at the box's edge.
            const QString tip = box->toolTip();
            QCOMPARE(
                Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip,
                titles[n - 1]);
            QCOMPARE(Get<QLabel>(c + "ClassLabel")->text(), classes[n - 1]);
            QCOMPARE(Get<QLineEdit>(c + "Edit")->text(), experience[n - 1]);
            QCOMPARE(Get<QLabel>(c + "ExperienceLabel")->text(),
                     experience[n - 1] + " Experience Points");
            QCOMPARE(Get<QLabel>(c + "QuestLabel")->text(),
                     QString::fromStdString(membership.label[static_cast<std::size_t>(n - 1)]));
            QVERIFY(Get<QComboBox>(c + "ComboBox")->isHidden());
            QVERIFY(Get<QLabel>(c + "Label")->isHidden());
            QVERIFY(Get<QLineEdit>(c + "Edit")->isHidden());
        }
        QCOMPARE(Get<QLabel>("Character1QuestLabel")->text(),
                 QString("On Fighter->Mercenary Promotion Quest"));
        QCOMPARE(Get<QLabel>("Character2QuestLabel")->text(),
                 QString("Not On Any Advancement Quest"));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("123456"));
        QCOMPARE(Get<QLineEdit>("Step4Edit")->text(), QString("123456"));
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
        QCOMPARE(form_->State().headerPath, FsPath(path));
    }

    void loadFailures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");  // the path follows
        QTest::addColumn<QString>("reason");   // the second line; none where empty
        QTest::newRow("missing") << "missing"
                                 << "Unable to open " << SystemReason(ENOENT);
        QTest::newRow("held for writing") << "locked"
                                          << "Unable to open " << InUseReason();
        QTest::newRow("too short") << "short"
                                   << "File is too short: "
                                   << "";
        QTest::newRow("invalid") << "invalid"
                                 << "Invalid savegame: "
                                 << "";
        QTest::newRow("duplicate keys") << "duplicate"
                                        << "Duplicate quest keys found in "
                                        << "";
        QTest::newRow("two quests")
            << "multiple" << QString::fromUtf8("Bj\u00f6rn is on multiple advancement quests in ")
            << "";
    }

    void loadFailures() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        Load(Write(Party(), "GOOD.HDR"));
        Get<QComboBox>("Step2ComboBox")->setCurrentIndex(3);

        HeaderFields fields = Party();
        if (kind == "invalid") {
            fields.keyCountOverride = 0x01000000;  // a count whose fourth byte is not 0
        } else if (kind == "duplicate") {
            fields.questKeys = {124, 120, 124};
        } else if (kind == "multiple") {
            fields.characters[0].rawName = {'B', 'j', 0xF6, 'r', 'n', 0};
            fields.questKeys = {401, 405};
        }
        std::vector<std::uint8_t> bytes = HeaderBuilder::Build(fields);
        if (kind == "short") {
            bytes.resize(1000);
        }
        const QString path = dir_->filePath("BAD.HDR");
        if (kind != "missing") {
            HeaderBuilder::Write(FsPath(path), bytes);
        }
        io::File holder;
        if (kind == "locked") {
            holder = io::File::OpenForExclusiveWrite(FsPath(path));
        }

        QStringList usableAtBox;
        services_->onBox = [&](const MessageBoxRequest&) { usableAtBox = Usable(); };
        Load(path);
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        const MessageBoxRequest& box = services_->boxes.front();
        CompareErrorText(box.text, message + path, reason);
        QCOMPARE(box.caption, ErrorCaption);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(usableAtBox, Sorted(LoadedState));  // the reset follows the box

        QCOMPARE(Usable(), Sorted(EmptyState));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(Get<QGroupBox>("Character" + QString::number(n) + "GroupBox")->isHidden());
        }
        QCOMPARE(Get<QComboBox>("Step2ComboBox")->currentIndex(), 3);
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString());
        QCOMPARE(Get<QLineEdit>("Step4Edit")->text(), QString());
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
    }

    // Where the dialog starts: the game's folder at first, then the last picked file's folder.
    // The game is searched for once, while no folder is known.
    void loadDialogStartFolder() {
        services_->saveFolder = "D:\\Apps\\Game\\SaveGames";
        Click("Step1Button");  // cancelled
        Click("Step1Button");  // cancelled again: still the game's folder
        const QString missing = dir_->filePath("NONE.HDR");
        Load(missing);  // fails, yet moves the start folder
        Click("Step1Button");
        QCOMPARE(services_->dialogs.size(), std::size_t{4});
        for (const OpenDialogRequest& request : services_->dialogs) {
            QCOMPARE(request.title, QString("Select a saved game to load"));
            QCOMPARE(request.filters,
                     QStringList({"Vardenholm Savegames (*.HDR)", "All Files (*.*)"}));
            QCOMPARE(request.defaultSuffix, QString("HDR"));
            QCOMPARE(request.fileName, QString());
        }
        QCOMPARE(services_->dialogs[0].initialDir, QString("D:\\Apps\\Game\\SaveGames"));
        QCOMPARE(services_->dialogs[1].initialDir, QString("D:\\Apps\\Game\\SaveGames"));
        QCOMPARE(services_->dialogs[2].initialDir, QString("D:\\Apps\\Game\\SaveGames"));
        QCOMPARE(services_->dialogs[3].initialDir,
                 QDir::toNativeSeparators(dir_->path()) + QDir::separator());
        QCOMPARE(services_->saveFolderSearches, 1);
    }

    void loadDialogStartFolderWithoutGame_data() {
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("saveFolder");
        QTest::newRow("game not found") << false << "";
        QTest::newRow("found without a folder") << true << "";
    }

    void loadDialogStartFolderWithoutGame() {
        QFETCH(bool, found);
        QFETCH(QString, saveFolder);
        if (found) {
            services_->saveFolder = saveFolder;
        }
        Click("Step1Button");  // cancelled: the next dialog asks again
        Load(Write(Party()));
        QCOMPARE(services_->dialogs.front().initialDir, QString());
        QCOMPARE(services_->dialogs.back().initialDir, QString());
        QCOMPARE(services_->saveFolderSearches, 2);
        QCOMPARE(Usable(), Sorted(LoadedState));
    }

    void loadCancelChangesNothing() {
        Load(Write(Party()));
        Select(1);
        const QStringList before = Usable();
        Click("Step1Button");  // no answer queued: cancelled
        QCOMPARE(Usable(), before);
        QVERIFY(services_->boxes.empty());
        QCOMPARE(Get<QComboBox>("Character1ComboBox")->count(), 2);
    }

    void dropLoadsWithoutDialog() {
        const QString good = Write(Party());
        const QString bad = dir_->filePath("SHORT.HDR");
        HeaderBuilder::Write(FsPath(bad), std::vector<std::uint8_t>(100, 1));
        auto drop = [&](const QString& path) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &dropped);
        };
        drop(good);
        QTRY_COMPARE(Usable(), Sorted(LoadedState));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("777"));
        drop(bad);
        QTRY_COMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(services_->boxes.front().text,
                 "File is too short: " + QDir::toNativeSeparators(bad));
        QCOMPARE(Usable(), Sorted(EmptyState));
        QVERIFY(services_->dialogs.empty());
        QCOMPARE(form_->OpenDialogInitialDir(),
                 QDir::toNativeSeparators(dir_->path()) + QDir::separator());
    }

    // A file named on the command line loads as a dropped one: same checks, messages and states,
    // no dialog, no game search.
    void openFileLoadsAsADrop_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // before the path; empty: loads
        QTest::addColumn<QString>("reason");   // the second line; none where empty
        QTest::newRow("a saved game") << "GAME.HDR"
                                      << ""
                                      << "";
        QTest::newRow("too short") << "SHORT.HDR"
                                   << "File is too short: "
                                   << "";
        QTest::newRow("missing") << "NONE.HDR"
                                 << "Unable to open " << SystemReason(ENOENT);
    }

    void openFileLoadsAsADrop() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        Write(Party());
        HeaderBuilder::Write(FsPath(dir_->filePath("SHORT.HDR")),
                             std::vector<std::uint8_t>(100, 1));
        const QString path = QDir::toNativeSeparators(dir_->filePath(name));
        services_->saveFolder = "D:\\Apps\\Game\\SaveGames";
        Load(Write(Party(), "OTHER.HDR"));
        services_->boxes.clear();

        form_->OpenFile(path);
        QCOMPARE(services_->dialogs.size(), std::size_t{1});  // the first Load's only
        if (message.isEmpty()) {
            QVERIFY(services_->boxes.empty());
            QCOMPARE(Usable(), Sorted(LoadedState));
            QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("777"));
            QCOMPARE(ModelPath(form_->State().headerPath), path);
            QCOMPARE(Get<QLabel>("StatusLabel")->text(), "Loaded " + name);
        } else {
            QCOMPARE(services_->boxes.size(), std::size_t{1});
            QCOMPARE(services_->boxes.front().caption, ErrorCaption);
            CompareErrorText(services_->boxes.front().text, message + path, reason);
            QCOMPARE(Usable(), Sorted(EmptyState));
        }
        QCOMPARE(form_->OpenDialogInitialDir(),
                 QDir::toNativeSeparators(dir_->path()) + QDir::separator());

        // As the first thing the window does: no game search either.
        form_ = std::make_unique<TMainForm>(*services_);
        services_->saveFolderSearches = 0;
        form_->OpenFile(path);
        QCOMPARE(services_->saveFolderSearches, 0);
        QCOMPARE(Usable(), Sorted(message.isEmpty() ? LoadedState : EmptyState));
    }

    void selectExperienceMode() {
        Load(Write(Party()));
        Select(0);
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QVERIFY(Get<QLineEdit>(c + "Edit")->isVisible());
            QCOMPARE(Get<QLineEdit>(c + "Edit")->text(), QString::number(1000 * n));
            QVERIFY(Get<QLabel>(c + "Label")->isVisible());
            QVERIFY(Get<QComboBox>(c + "ComboBox")->isHidden());
        }
        QCOMPARE(Get<QLineEdit>("Step4Edit")->text(), QString("777"));
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
        QCOMPARE(Usable(), Sorted(ExperienceState));
    }

    void selectQuestMode_data() {
        QTest::addColumn<std::vector<std::uint32_t>>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("first");  // Character1ComboBox, then its selection
        QTest::addColumn<int>("firstSelected");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<int>("secondSelected");
        QTest::newRow("not received")
            << std::vector<std::uint32_t>{} << 1
            << "Warning: You do not have this quest yet. Having characters on this "
               "quest may cause problems"
            << QStringList{WillNot, WillBe} << 0 << QStringList{NotEligible} << 0;
        QTest::newRow("received, on it")
            << std::vector<std::uint32_t>{124, 401} << 1
            << "You have this quest but have not completed it. You can add or remove "
               "characters freely"
            << QStringList{WillNot, WillBe} << 1 << QStringList{NotEligible} << 0;
        QTest::newRow("not eligible, on it")
            << std::vector<std::uint32_t>{124, 126, 402} << 1
            << "You have completed this quest, but have not turned it in yet. You can add or "
               "remove characters "
               "freely"
            << QStringList{WillNot, WillBe} << 0 << QStringList{NotEligible, LeftOn} << 0;
        QTest::newRow("turned in")
            << std::vector<std::uint32_t>{124, 126, 127} << 1
            << "You must go talk to Halvard Orrisen in Harrowmere City again to promote "
               "additional characters"
            << QStringList{WillNot, WillBe} << 0 << QStringList{NotEligible} << 0;
        QTest::newRow("Mercenary row")
            << std::vector<std::uint32_t>{222, 406} << 2
            << "You have this quest but have not completed it. You can add or remove "
               "characters freely"
            << QStringList{NotEligible} << 0 << QStringList{WillNot, WillBe} << 1;
    }

    void selectQuestMode() {
        QFETCH(std::vector<std::uint32_t>, keys);
        QFETCH(int, row);
        QFETCH(QString, status);
        QFETCH(QStringList, first);
        QFETCH(int, firstSelected);
        QFETCH(QStringList, second);
        QFETCH(int, secondSelected);
        HeaderFields fields = Party();
        fields.questKeys = keys;
        Load(Write(fields));
        Select(row);
        QVERIFY(services_->boxes.empty());
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), status);
        QVERIFY(Get<QLabel>("Step3WarningLabel")->isVisible());
        QCOMPARE(Items("Character1ComboBox"), first);
        QCOMPARE(Get<QComboBox>("Character1ComboBox")->currentIndex(), firstSelected);
        QCOMPARE(Items("Character2ComboBox"), second);
        QCOMPARE(Get<QComboBox>("Character2ComboBox")->currentIndex(), secondSelected);
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QVERIFY(Get<QComboBox>(c + "ComboBox")->isVisible());
            QVERIFY(Get<QLineEdit>(c + "Edit")->isHidden());
            QVERIFY(Get<QLabel>(c + "Label")->isHidden());
        }
        QVERIFY(!Get<QLineEdit>("Step4Edit")->isEnabled());
        QCOMPARE(Usable(), Sorted(QuestModeState));
    }

    void selectInconsistentKeys() {
        HeaderFields fields = Party();
        fields.questKeys = {124, 127};  // have and turned in, not completed
        Load(Write(fields));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            Select(1);
            QCOMPARE(services_->boxes.size(), std::size_t(attempt));
            const MessageBoxRequest& box = services_->boxes.back();
            QCOMPARE(box.text, QString("Quest keys are inconsistant for this quest"));
            QCOMPARE(box.caption, ErrorCaption);
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(Usable(), Sorted(LoadedState));
            QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
            QVERIFY(Get<QComboBox>("Character1ComboBox")->isHidden());
        }
        Select(2);  // another row still works
        QCOMPARE(Usable(), Sorted(QuestModeState));
    }

    void saveConfirmCancelled() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(0);
        services_->boxAnswers = {QMessageBox::Cancel, QMessageBox::Cancel};
        Click("Step5Button");
        Click("Step5Button");  // asked again, never remembered
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        for (const MessageBoxRequest& box : services_->boxes) {
            QCOMPARE(box.text, ConfirmText);
            QCOMPARE(box.caption, QString("Confirm Save"));
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box.defaultButton, QMessageBox::Ok);
        }
        QCOMPARE(Usable(), Sorted(ExperienceState));
        QVERIFY(!QFile::exists(dir_->filePath("vdhpromo.bak")));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), before);
    }

    // A save that fails before the rewrite leaves the window as it was; the next try can succeed.
    void saveFailsBeforeRewrite() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(1);
        auto holder = std::make_unique<io::File>(
            io::File::OpenForExclusiveWrite(FsPath(path)));  // the game writes it just now
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        const MessageBoxRequest& box = services_->boxes.back();
        CompareErrorText(box.text, "Unable to open " + ModelPath(FsPath(path)), InUseReason());
        QCOMPARE(box.caption, ErrorCaption);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Usable(), Sorted(QuestModeState));
        QVERIFY(Get<QLabel>("StatusLabel")->isHidden());  // no word of a save

        holder.reset();  // on Windows the holder keeps even readers out
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), before);
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{3});  // only the confirmation
        QCOMPARE(Usable(), Sorted(EmptyState));
        QVERIFY(Get<QLabel>("StatusLabel")->text().startsWith("Saved GAME.HDR."));
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), before);
    }

    void saveRefusesFileChangedSinceLoad() {
        HeaderFields fields = Party();
        const QString path = Write(fields);
        Load(path);
        Select(0);
        fields.gold = 5;  // the game saved meanwhile
        Write(fields);
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        QCOMPARE(
            services_->boxes.back().text,
            QString("The saved game has changed since it was loaded: ") + ModelPath(FsPath(path)));
        QCOMPARE(services_->boxes.back().caption, ErrorCaption);
        QCOMPARE(Usable(), Sorted(ExperienceState));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(fields));
    }

    // A failure of the rewrite comes after the reset: the box shows over a window with only Load.
    void saveRewriteFails() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(1);
        QStringList usableAtError;
        services_->onBox = [&](const MessageBoxRequest& box) {
            if (box.caption == ErrorCaption) {
                usableAtError = Usable();
            }
        };
        io::InjectFault(io::FaultPoint::Rename, 2);  // the first puts the backup in place
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        CompareErrorText(services_->boxes.back().text, "Error trying to write to new savegame",
                         "injected rename failure");
        QCOMPARE(services_->boxes.back().icon, QMessageBox::Warning);
        QCOMPARE(usableAtError, Sorted(EmptyState));
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), before);
    }

    // A read failure in the backup copy (made where the file system has no links) goes to the
    // application's error display; the program goes on.
    void escapedErrorShownByApplication() {
        const QString path = Write(Party());
        Load(path);
        Select(0);
        io::InjectFault(io::FaultPoint::Link, 1);
        io::InjectFault(io::FaultPoint::Read, 1);
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        const MessageBoxRequest& box = services_->boxes.back();
        QCOMPARE(box.caption, QString("Vardenholm Promotion Quest Editor v1.0"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(box.text.contains("injected read failure"), qPrintable(box.text));
        QVERIFY(box.text.endsWith('.'));
        QCOMPARE(Usable(), Sorted(ExperienceState));
        io::ClearFaults();
        Load(path);
        QCOMPARE(Usable(), Sorted(LoadedState));
    }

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
            std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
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
        QCOMPARE(none, std::optional<QString>(dir_->filePath("home")));  // no game: home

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

    void windows1252() {
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            QCOMPARE(ToWindows1252(FromWindows1252(byte)), byte);
        }
        QCOMPARE(FromWindows1252("\x80\x9F\xE9"), QString::fromUtf8("\u20ac\u0178\u00e9"));
        QCOMPARE(ToWindows1252(QString::fromUtf8("\u4e2d")), std::string("?"));
    }

    // The experience and gold edits take only the digits 0-9. A typed non-digit is not
    // inserted; pasted text loses its surrounding blanks and is refused whole if anything but
    // digits remains. Each row runs on all five edits.
    void digitsOnly_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");  // the selection the input replaces
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        QTest::newRow("typed thousands comma") << false << "" << 0 << 0 << "1,000"
                                               << "1000";
        QTest::newRow("typed thousands stop") << false << "" << 0 << 0 << "5.000"
                                              << "5000";
        QTest::newRow("typed trailing blank") << false << "" << 0 << 0 << "15000 "
                                              << "15000";
        QTest::newRow("typed sign and letters") << false << "2000" << 4 << 0 << "-5e2x"
                                                << "200052";
        QTest::newRow("typed over a selection") << false << "123456" << 1 << 3 << "a9"
                                                << "1956";
        QTest::newRow("pasted with blanks") << true << "" << 0 << 0 << "  15000 \t"
                                            << "15000";
        QTest::newRow("pasted line") << true << "1000" << 0 << 4 << "42\n"
                                     << "42";
        QTest::newRow("pasted inside") << true << "1000" << 1 << 0 << " 23 "
                                       << "123000";
        QTest::newRow("pasted comma") << true << "7" << 1 << 0 << "1,000"
                                      << "7";
        QTest::newRow("pasted inner blank") << true << "7" << 0 << 1 << "15 000"
                                            << "7";
        QTest::newRow("pasted sign") << true << "7" << 0 << 1 << "-15"
                                     << "7";
        QTest::newRow("pasted blanks only") << true << "7" << 1 << 0 << "   "
                                            << "7";
        QTest::newRow("pasted other digits")
            << true << "7" << 1 << 0 << QString::fromUtf8("\u0663\u0664") << "7";
        QTest::newRow("pasted full width")
            << true << "7" << 1 << 0 << QString::fromUtf8("\uff11\uff12") << "7";
    }

    void digitsOnly() {
        QFETCH(bool, pasted);
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, input);
        QFETCH(QString, after);
        Load(Write(Party()));
        Select(0);
        for (const char* name : {"Character1Edit", "Character2Edit", "Character3Edit",
                                 "Character4Edit", "Step4Edit"}) {
            QLineEdit* edit = Get<QLineEdit>(name);
            edit->setFocus();
            edit->setText(before);
            edit->setSelection(from, length);
            if (length == 0) {
                edit->setCursorPosition(from);
            }
            if (pasted) {
                QApplication::clipboard()->setText(input);
                QTest::keySequence(edit, QKeySequence::Paste);
            } else {
                QTest::keyClicks(edit, input);
            }
            QVERIFY2(edit->text() == after, qPrintable(QString("%1: %2").arg(name, edit->text())));
        }
    }

    // Enter, on the main keyboard or the keypad, presses the focused button as Space does.
    void enterPressesFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* button : {"Step1Button", "Step2Button", "Step5Button"}) {
            QTest::newRow(QByteArray(button) + " Return") << QString(button) << int(Qt::Key_Return);
            QTest::newRow(QByteArray(button) + " Enter") << QString(button) << int(Qt::Key_Enter);
        }
    }

    void enterPressesFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        const QString path = Write(Party());
        if (button != "Step1Button") {
            Load(path);
        }
        if (button == "Step5Button") {
            Select(0);
        }
        const std::size_t dialogs = services_->dialogs.size();
        services_->dialogAnswers.push_back(path);
        services_->boxAnswers.push_back(QMessageBox::Cancel);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Get<QPushButton>(button)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Get<QWidget>(button));
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        if (button == "Step1Button") {
            QCOMPARE(services_->dialogs.size(), dialogs + 1);
            QCOMPARE(Usable(), Sorted(LoadedState));
        } else if (button == "Step2Button") {
            QCOMPARE(Usable(), Sorted(ExperienceState));
        } else {
            QCOMPARE(services_->boxes.size(), std::size_t{1});
            QCOMPARE(services_->boxes.back().text, ConfirmText);
        }
    }

    // The line in Step 3 says what was loaded and what was saved, until the next command, and
    // says nothing after a failed save or load.
    void statusLine() {
        QLabel* status = Get<QLabel>("StatusLabel");
        QVERIFY(status->isHidden());
        const QString path = Write(Party(), "SAVE07.HDR");
        const QString saved =
            "Saved SAVE07.HDR. The previous version is in \"vdhpromo.bak\" beside it.";
        Load(path);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QString("Loaded SAVE07.HDR"));
        QCOMPARE(status->toolTip(), QDir::toNativeSeparators(path));
        Select(0);
        QVERIFY(status->isHidden());
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{1});  // the confirmation only
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), saved);
        QVERIFY(QFile::exists(dir_->filePath("vdhpromo.bak")));

        Load(dir_->filePath("MISSING.HDR"));  // a failed load: nothing is loaded now
        QVERIFY(status->isHidden());
        QCOMPARE(status->text(), QString());

        Load(path);
        Select(1);
        io::InjectFault(io::FaultPoint::Rename, 2);  // the rewrite's rename fails
        Click("Step5Button");
        QVERIFY(services_->boxes.back().text.startsWith("Error trying to write to new savegame"));
        QVERIFY(status->isHidden());
        QCOMPARE(status->text(), QString());
        io::ClearFaults();

        // A long name gives way in its middle; the line stays inside its box.
        const QString longName = QString(120, 'L') + ".HDR";
        Load(Write(Party(), longName));
        QVERIFY(status->text().startsWith("Loaded LLL"));
        QVERIFY(status->text().endsWith("LL.HDR"));
        QVERIFY(status->text().contains(QChar(0x2026)));
        QVERIFY(status->parentWidget()->rect().contains(status->geometry()));
    }

    // The drop-down list and the edit in each character box have the flat look of their box:
    // one dark line around them, not the sunken edge of the controls outside the boxes.
    void flatControlsInCharacterBoxes() {
#ifdef _WIN32
        QSKIP(
            "the native Windows style draws every edit flat; the sunken edge is the classic "
            "style's, used on other desktops");
#endif
        Load(Write(Party()));
        Select(0);
        auto rightEdge = [](QWidget* w) {
            const QImage image = w->grab().toImage();
            return QColor(image.pixel(image.width() - 1, image.height() / 2));
        };
        auto leftEdge = [](QWidget* w) {
            const QImage image = w->grab().toImage();
            return QColor(image.pixel(0, image.height() / 2));
        };
        QWidget* sunken = Get<QLineEdit>("Step4Edit");
        QVERIFY(rightEdge(sunken) != leftEdge(sunken));  // light and dark: a 3-D edge
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QWidget* edit = Get<QLineEdit>(c + "Edit");
            const QColor line(edit->palette().color(QPalette::Shadow).rgb());
            QCOMPARE(leftEdge(edit), line);
            QCOMPARE(rightEdge(edit), line);
        }
        Load(Write(Party()));
        Select(1);
        for (int n = 1; n <= 4; ++n) {
            QWidget* list = Get<QComboBox>("Character" + QString::number(n) + "ComboBox");
            const QColor line(list->palette().color(QPalette::Shadow).rgb());
            QCOMPARE(leftEdge(list), line);
            QCOMPARE(rightEdge(list), line);
        }
    }

    // Load, select, change, confirm, save, load again and see the change.
    void endToEndExperienceAndGold() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(0);
        Type("Character1Edit", "12a");  // over the loaded 1000; the letter is not taken
        QTest::keyClicks(Get<QLineEdit>("Character2Edit"), "-5");  // after the loaded 2000
        Type("Character4Edit", "99999999999999999999");
        Type("Step4Edit", "1,000");
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{1});  // the confirmation only
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), before);

        Load(path);
        QCOMPARE(Get<QLabel>("Character1ExperienceLabel")->text(), QString("12 Experience Points"));
        QCOMPARE(Get<QLabel>("Character2ExperienceLabel")->text(),
                 QString("20005 Experience Points"));
        QCOMPARE(Get<QLabel>("Character3ExperienceLabel")->text(),
                 QString("3000 Experience Points"));
        QCOMPARE(Get<QLabel>("Character4ExperienceLabel")->text(),
                 QString("9223372036854775807 Experience Points"));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("1000"));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)).size(), before.size());
    }

    void endToEndPromotion() {
        HeaderFields fields = Party();
        fields.questKeys = {124, 120};
        const QString path = Write(fields);
        const auto before = HeaderBuilder::Read(FsPath(path));

        Load(path);  // nothing changed: byte-identical
        Select(1);
        Click("Step5Button");
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), before);

        Load(path);
        Select(1);
        Get<QComboBox>("Character1ComboBox")->setCurrentIndex(1);  // the Fighter joins
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});  // two confirmations
        QCOMPARE(Usable(), Sorted(EmptyState));

        Load(path);
        QCOMPARE(Get<QLabel>("Character1QuestLabel")->text(),
                 QString("On Fighter->Mercenary Promotion Quest"));
        QCOMPARE(LoadSavegame(FsPath(path)).QuestKeyList, (std::vector<QuestKey>{124, 120, 401}));
        Select(1);
        QCOMPARE(Get<QComboBox>("Character1ComboBox")->currentIndex(), 1);
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
