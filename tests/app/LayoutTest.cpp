// The stored form and how the window sits on the desktop: every control's place, caption,
// font and colour, the window's size, flags and icon, its centring, and captions clear of the
// controls beside them at every scale.
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>
#include <cmath>
#include <optional>

#include "Promotion.h"
#include "QuestText.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

class LayoutTest : public WindowFixture {
    Q_OBJECT

  private slots:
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

    // The form is built in its own font; dialogs, menus and message boxes keep the application's.
    void applicationKeepsItsFont() {
        const QFont saved = QGuiApplication::font();
        QFont distinct = saved;  // one that no form uses
        distinct.setPointSize(17);
        QGuiApplication::setFont(distinct);
        std::optional<TMainForm> another(std::in_place, *services_);
        const QFont kept = QGuiApplication::font();
        another.reset();
        QGuiApplication::setFont(saved);
        QCOMPARE(kept, distinct);
        QCOMPARE(form_->font().family(), QString("MS Sans Serif"));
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
            // Labels grow to the right with their text, on one line: a quest's name in one
            // never breaks (only message boxes wrap, with the names kept together).
            QVERIFY(!label->wordWrap());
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
                // Entries are 20 pixels high in the popup, which is made as it first opens, in
                // the list's font.
                list->showPopup();
                QCOMPARE(list->view()->sizeHintForRow(0), 20);
                QCOMPARE(list->view()->font(), list->font());
                list->hidePopup();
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
        QCOMPARE(form_->windowTitle(), QString("VDH Promotion Quest Editor v1.0 by Quorveth"));
        QCOMPARE(form_->size(), QSize(785, 523));
        QCOMPARE(form_->minimumSize(), QSize(785, 523));
        QCOMPARE(form_->maximumSize(), QSize(785, 523));
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);  // Windows: a fixed, single border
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
        for (int row = 0; row < PromotionRowCount; ++row) {
            rows << PromotionRowText(row);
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
        // The form stores the character boxes in their order, first to fourth.
        QStringList stored;
        for (const QObject* child : Get<QWidget>("Step3GroupBox")->children()) {
            if (child->objectName().startsWith("Character")) {
                stored << child->objectName();
            }
        }
        QCOMPARE(stored, QStringList({"Character1GroupBox", "Character2GroupBox",
                                      "Character3GroupBox", "Character4GroupBox"}));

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

    // The window manager offers no maximise, as the window cannot grow. Needs an X server with a
    // window manager: CTest runs it so as window_no_maximise_with_frame.
    void noMaximiseUnderWindowManager() {
        if (QGuiApplication::platformName() != "xcb") {
            QSKIP(
                "needs an X server with a window manager; CTest runs this under Xvfb with "
                "openbox as window_no_maximise_with_frame");
        }
        const QString window = QString::number(form_->winId());
        auto property = [&](const char* name) {
            QProcess process;
            process.start("xprop", {"-id", window, name});
            process.waitForFinished();
            return QString::fromLocal8Bit(process.readAllStandardOutput());
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            property("_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_CLOSE"), 5000);
        const QString allowed = property("_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!allowed.contains("MAXIMIZE"), qPrintable(allowed));
        QVERIFY2(!allowed.contains("_NET_WM_ACTION_RESIZE"), qPrintable(allowed));
        QVERIFY2(allowed.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(allowed));
    }

    // The window and its frame fit the screen's work area: where the form is larger, it is drawn
    // smaller as a whole (its layout kept) and centred. CTest runs this on a 1280 x 1024 screen
    // at 100 % and 200 % (window_fits_screen_*).
    void fitsScreen() {
        const QRect area = form_->screen()->availableGeometry();
        const QRect outer = form_->frameGeometry(), inner = form_->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        const QSize stored(785, 523);
        const bool fits = stored.grownBy(frame).width() <= area.width() &&
                          stored.grownBy(frame).height() <= area.height();
        QTRY_VERIFY(area.contains(form_->frameGeometry()));
        QCOMPARE(form_->frameGeometry().center(), area.center());
        QLabel* label = Get<QLabel>("Step1Label");
        if (fits) {
            QCOMPARE(form_->size(), stored);
            QCOMPARE(label->font().pointSizeF(), 8.0);
            return;
        }
        // Drawn smaller by one factor: the shape, the places and the fonts.
        const qreal factor = qreal(form_->width()) / stored.width();
        QVERIFY(factor < 1);
        QVERIFY(std::abs(form_->height() - stored.height() * factor) <= 1);
        QVERIFY(std::abs(label->font().pointSizeF() - 8 * factor) < 0.01);
        QWidget* save = Get<QWidget>("Step5Button");
        QVERIFY(std::abs(save->mapTo(form_.get(), QPoint()).x() - (552 + 136) * factor) <= 2);
        QVERIFY(form_->rect().contains(QRect(save->mapTo(form_.get(), QPoint()), save->size())));
        // The captions still fit beside their controls when the window is loaded.
        Load(Write(Party()));
        Select(1);
        for (QLabel* caption : form_->findChildren<QLabel*>()) {
            if (caption->isVisibleTo(form_.get()) && !caption->text().isEmpty()) {
                QVERIFY2(caption->parentWidget()->rect().contains(caption->geometry()),
                         qPrintable(caption->objectName()));
            }
        }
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
                // Below the title, or (the status line) on the frame line beside it.
                const QRect title(0, 0, metrics.horizontalAdvance(box->title()) + 24,
                                  metrics.height());
                for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    QVERIFY2(child->y() >= metrics.height() - 1 ||
                                 (child->isVisibleTo(form_.get()) &&
                                  !child->geometry().intersects(title)),
                             qPrintable(child->objectName()));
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
            check(entry.name.data());
        }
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
};

VDH_WINDOW_TEST(LayoutTest)
#include "LayoutTest.moc"
