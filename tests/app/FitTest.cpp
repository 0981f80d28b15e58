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
#include <map>
#include <memory>
#include <optional>

#include "Language.h"
#include "Promotion.h"
#include "StatusLine.h"
#include "Style.h"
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
        QTest::addColumn<QString>("language");  // a language the program speaks, or a pseudo one
        for (const QString language : {"pseudo-accented", "pseudo-cyrillic"}) {
            QTest::newRow(qPrintable(language)) << language;
        }
        for (const LanguageName& language : Languages()) {
            QTest::newRow(qPrintable(language.code)) << language.code;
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
            QVERIFY2(translator, qPrintable("no translation into " + language + " in the program"));
        }
        if (translator) {
            QCoreApplication::installTranslator(translator.get());
        }
        // A closed list has no room to grow into: a real translation's entries are short enough
        // to be read whole there (the pseudo ones, longer than any, only in the popup).
        wholeEntries_ = !language.startsWith("pseudo-");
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

        // Drawn smaller for a small screen, the fonts do not shrink quite as the places do, and
        // a caption may wrap even in English.
        const bool english = language == "en" && FormGeometry(*form_).size() == QSize(785, 523);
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

    // Back in English after a translation (a change of language sets the form's texts again
    // and fits them), every control is where the English window has it: nothing of the longer
    // texts' layout stays behind.
    void backToTheFormInEnglish() {
        // The longest warning: the quest completed, not turned in.
        HeaderFields fields = Party();
        const PromotionEntry& entry = PromotionCatalogue[3];
        fields.questKeys = {entry.haveKey, entry.completedKey};
        const QString path = Write(fields);
        const auto loadAndSelect = [&] {
            Load(path);
            Select(3);
        };
        loadAndSelect();
        struct English {
            QRect geometry;
            QString text;
            QStringList items;
        };
        std::map<QString, English> english;
        for (QWidget* control : Controls(form_.get())) {
            English& e = english[control->objectName()];
            e.geometry = control->geometry();
            if (auto* label = qobject_cast<QLabel*>(control)) {
                e.text = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                e.text = button->text();
            } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
                e.text = box->title();
            } else if (qobject_cast<QComboBox*>(control) != nullptr) {
                e.items = Items(control->objectName());
            }
        }
        const QSize englishSize = form_->size();

        const std::unique_ptr<QTranslator> translator = PseudoTranslation("accented");
        QCoreApplication::installTranslator(translator.get());
        form_ = std::make_unique<TMainForm>(*services_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        loadAndSelect();
        QCoreApplication::removeTranslator(translator.get());
        QVERIFY(form_->size() != englishSize);  // grown for the longer texts

        for (QWidget* control : Controls(form_.get())) {
            const English& e = english[control->objectName()];
            if (auto* label = qobject_cast<QLabel*>(control)) {
                label->setText(e.text);
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                button->setText(e.text);
            } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
                box->setTitle(e.text);
            } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                for (int i = 0; i < list->count(); ++i) {
                    list->setItemText(i, e.items.value(i));
                }
            }
        }
        FitTexts(*form_);
        QCOMPARE(form_->size(), englishSize);
        for (QWidget* control : Controls(form_.get())) {
            // The status line says what the last command did, in the words of its time; it places
            // itself when it says something new.
            if (qobject_cast<StatusLine*>(control) == nullptr) {
                QVERIFY2(control->geometry() == english[control->objectName()].geometry,
                         qPrintable(control->objectName() + Place(control)));
            }
        }
    }

    // A caption with no room left in its box wraps, and the box and the window grow below it,
    // the window staying on the screen (CTest runs this on a short screen too,
    // window_fit_short_screen); without the text, all is as the form has it again.
    void boxGrowsForAWrappedCaption() {
        Load(Write(Party()));
        Select(1);
        QLabel* warning = Get<QLabel>("Step3WarningLabel");
        QWidget* firstBox = Get<QWidget>("Character1GroupBox");
        QWidget* gold = Get<QWidget>("Step4GroupBox");
        const QRect firstBoxAsForm = firstBox->geometry();
        const QRect goldAsForm = gold->geometry();
        const QSize windowAsForm = form_->size();
        // Three lines where the line has room for one.
        QString text;
        while (warning->fontMetrics().horizontalAdvance(text) < form_->width() * 2) {
            text += "Having characters on this quest may cause problems. ";
        }
        SetCaption(warning, text.trimmed());

        QVERIFY(warning->wordWrap());
        QVERIFY(LabelTextFits(*warning));
        QVERIFY(firstBox->y() >= warning->geometry().bottom());
        const int grown = form_->height() - windowAsForm.height();
        QVERIFY(grown > 0);
        QCOMPARE(firstBox->y() - firstBoxAsForm.y(), grown);
        QCOMPARE(gold->y() - goldAsForm.y(), grown);
        QCOMPARE(form_->width(), windowAsForm.width());
        QVERIFY(form_->screen()->availableGeometry().contains(form_->frameGeometry()));

        SetCaption(warning, QString());
        QCOMPARE(form_->size(), windowAsForm);
        QCOMPARE(firstBox->geometry(), firstBoxAsForm);
        QCOMPARE(gold->geometry(), goldAsForm);
    }

  private:
    bool wholeEntries_ = true;

    // english: where every text fits as the form has it, nothing moves.
    void CheckFits(const char* state, bool english) {
        const QRect screen = form_->screen()->availableGeometry();
        QVERIFY2(screen.contains(form_->frameGeometry()), state);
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
                const int title = metrics.size(Qt::TextShowMnemonic, box->title()).width();
                QVERIFY2(title + 16 <= box->width(), qPrintable(where + " cuts its title"));
                // What is in the box stays below its title or, on the frame line, beside it.
                const QRect titleRect(0, 0, title + 24, metrics.height());
                for (QWidget* child : Controls(box, true)) {
                    QVERIFY2(child->y() >= metrics.height() - 1 ||
                                 !Footprint(child).intersects(titleRect),
                             qPrintable(where + "'s title runs into " + child->objectName()));
                }
            } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                if (list->isEnabled() && list->count() > 0) {
                    list->showPopup();
                    QAbstractItemView* view = list->view();
                    QVERIFY2(view->sizeHintForColumn(0) <= view->viewport()->width(),
                             qPrintable(where + "'s popup cuts its entries"));
                    list->hidePopup();
                }
                if (wholeEntries_) {
                    QStyleOptionComboBox option;
                    option.initFrom(list);
                    const int room = list->style()
                                         ->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list)
                                         .width();
                    const QFontMetrics metrics(list->font());
                    for (int i = 0; i < list->count(); ++i) {
                        QVERIFY2(
                            metrics.horizontalAdvance(list->itemText(i)) <= room,
                            qPrintable(where + " cuts \"" + list->itemText(i) + "\" when closed"));
                    }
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
