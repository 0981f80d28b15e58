// Every text of the window fits its control in every language, and no two controls overlap: in
// each translation the program carries, and before those exist in pseudo-translations that make
// every text longer. CTest runs it again at 200 % (window_fit_scale_2).
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyleOption>
#include <QtTest>
#include <memory>
#include <optional>

#include "Promotion.h"
#include "TestTranslations.h"
#include "TextFit.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

namespace {

// A button's or a check box's text against the room its style gives the text.
bool ButtonTextFits(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
    const QRect room = button.style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return text.width() <= room.width() && text.height() <= room.height();
}

// A label's text against its contents rect, wrapped where the label wraps.
bool LabelTextFits(const QLabel& label) {
    const QRect room = label.contentsRect();
    if (label.wordWrap() && label.heightForWidth(label.width()) > label.height()) {
        return false;
    }
    if (label.textFormat() == Qt::RichText) {
        return label.sizeHint().width() <= label.width() &&
               label.sizeHint().height() <= label.height();
    }
    // Measured from the top: where the text sits in its height is not what is measured.
    const int flags = static_cast<int>(label.alignment() & Qt::AlignHorizontal_Mask) |
                      (label.wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    const QRect text =
        label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 0xFFFF), flags, label.text());
    return text.width() <= room.width() && text.height() <= room.height();
}

}  // namespace

class FitTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void textsFit_data() {
        QTest::addColumn<QString>("language");  // a translation's name, or a pseudo one
        for (const char* language : {"en", "pseudo-accented", "pseudo-cyrillic", "de", "fr", "es",
                                     "it", "pt_BR", "pl", "cs", "hu", "ru", "uk"}) {
            QTest::newRow(language) << QString(language);
        }
    }

    // In every state of the window: empty, loaded, experience mode, each quest state and saved
    // with the status line's links; the widest numbers a header holds.
    void textsFit() {
        QFETCH(QString, language);
        std::unique_ptr<QTranslator> translator;
        if (language.startsWith("pseudo-")) {
            translator = PseudoTranslation(language.section('-', 1));
        } else if (language != "en") {
            translator = ProgramTranslation(language);
            if (!translator) {
                QSKIP(qPrintable("no translation into " + language + " in the program yet"));
            }
        }
        if (translator) {
            QCoreApplication::installTranslator(translator.get());
        }
        const auto uninstall = qScopeGuard([&translator] {
            if (translator) {
                QCoreApplication::removeTranslator(translator.get());
            }
        });
        // The window as the program starts in the language, kept versions and all.
        form_.reset();
        data_ = std::make_unique<QTemporaryDir>();
        history_.emplace(FsPath(data_->filePath("versions")), HistoryLimits{});
        form_ = std::make_unique<TMainForm>(*services_, history_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));

        const bool english = language == "en";
        HeaderFields fields = Party();
        fields.characters[1].experience = 9223372036854775807ull;
        fields.gold = 2147483647;
        CheckFits("empty", english);
        Load(Write(fields));
        CheckFits("loaded", english);
        Select(0);
        CheckFits("experience", english);
        if (QTest::currentTestFailed()) {
            return;
        }
        Type("Step4Edit", "5");
        Click("Step5Button");  // "Undo" and "1 earlier version" follow the text
        QVERIFY(services_->boxes.size() == 1);
        CheckFits("saved", english);
        for (int row = 1; row < PromotionRowCount; ++row) {  // every row's longest status text
            const PromotionEntry& entry = PromotionCatalogue[static_cast<std::size_t>(row)];
            fields.questKeys = {entry.haveKey, entry.completedKey, entry.turnedInKey};
            Load(Write(fields));
            Select(row);
            CheckFits(entry.name.data(), english);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

  private:
    // english: where every text fits as the form has it, nothing moves.
    void CheckFits(const char* state, bool english) {
        const QRect screen = form_->screen()->availableGeometry();
        QVERIFY2(form_->width() <= screen.width() && form_->height() <= screen.height(), state);
        if (english) {
            QCOMPARE(form_->size(), FormGeometry(*form_).size());
        }
        for (QWidget* control : Controls(form_.get())) {
            const QString where = QString("%1: %2").arg(state, control->objectName());
            if (english) {
                const auto* label = qobject_cast<QLabel*>(control);
                QVERIFY2(label != nullptr ? control->pos() == FormGeometry(*control).topLeft() &&
                                                !label->wordWrap()
                                          : control->geometry() == FormGeometry(*control),
                         qPrintable(where + " moved"));
            }
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(where + " leaves its box"));
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QVERIFY2(LabelTextFits(*label),
                         qPrintable(where + " cuts \"" + label->text() + "\"" + Place(label)));
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                QVERIFY2(ButtonTextFits(*button),
                         qPrintable(where + " cuts \"" + button->text() + "\""));
            } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
                const QFontMetrics metrics(box->font());
                QVERIFY2(
                    metrics.size(Qt::TextShowMnemonic, box->title()).width() + 16 <= box->width(),
                    qPrintable(where + " cuts its title"));
            } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                if (list->isEnabled() && list->count() > 0) {
                    list->showPopup();
                    QAbstractItemView* view = list->view();
                    QVERIFY2(view->sizeHintForColumn(0) <= view->viewport()->width(),
                             qPrintable(where + "'s popup cuts its entries"));
                    list->hidePopup();
                }
            }
            // Clear of every other control in its box; the character boxes share a frame line.
            for (QWidget* other : Controls(control->parentWidget(), true)) {
                if (other == control || Footprint(other).isEmpty()) {
                    continue;
                }
                const QRect shared = Footprint(control).intersected(Footprint(other));
                const bool frameLine = qobject_cast<QGroupBox*>(control) != nullptr &&
                                       qobject_cast<QGroupBox*>(other) != nullptr &&
                                       shared.height() <= 1;
                QVERIFY2(shared.isEmpty() || frameLine,
                         qPrintable(where + " runs into " + other->objectName() + Place(control) +
                                    Place(other)));
            }
        }
    }

    // The visible controls in parent (only its own with direct), as a player sees them.
    QList<QWidget*> Controls(QWidget* parent, bool direct = false) {
        QList<QWidget*> controls;
        for (QWidget* w : parent->findChildren<QWidget*>(direct ? Qt::FindDirectChildrenOnly
                                                                : Qt::FindChildrenRecursively)) {
            if (w->isVisibleTo(form_.get()) && !w->objectName().isEmpty() &&
                !w->objectName().startsWith("qt_") && w->window() == form_.get()) {
                controls << w;
            }
        }
        return controls;
    }

    // Where a control is, for a failure's message.
    static QString Place(const QWidget* w) {
        const QRect g = w->geometry();
        return QString(" (%1 at %2,%3, %4 x %5)")
            .arg(w->objectName())
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height());
    }

    // What a control covers: a label without text, nothing.
    static QRect Footprint(QWidget* control) {
        const auto* label = qobject_cast<QLabel*>(control);
        return label != nullptr && label->text().isEmpty() ? QRect() : control->geometry();
    }

    std::unique_ptr<QTemporaryDir> data_;
    std::optional<VersionHistory> history_;
};

VDH_WINDOW_TEST(FitTest)
#include "FitTest.moc"
