#include "Style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QStyleFactory>
#include <algorithm>

#include "TextFit.h"

namespace vdhpromo {
namespace {

// The font the form names.
const QString LayoutFont = QStringLiteral("MS Sans Serif");

#ifdef _WIN32

bool IsInstalled(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The fonts Qt takes from the system, by the classes it keeps them for: the default, message
// boxes, menus, tooltips and the rest.
const char* const SystemFontClasses[] = {
    "QMessageBox",       "QMenu",        "QMenuBar",       "QMenuItem",
    "QTipLabel",         "QStatusBar",   "QLabel",         "QPushButton",
    "QAbstractItemView", "QHeaderView",  "QComboMenuItem", "QComboLineEdit",
    "QCheckBox",         "QRadioButton", "QToolButton",    nullptr};

// Where the system names a family for them that Qt cannot find, Qt sets their text in whichever
// family comes first. Under Wine the system's font is "MS Shell Dlg", which stands for Tahoma;
// where Wine's own fonts are missing there is no Tahoma, and message boxes, menus and tooltips
// came out in a grey serif ("C059") that cut off the dots of "Ä". An installed sans-serif takes
// its place. On Windows the system's font is found and stays.
void UseInstalledSystemFonts() {
    const QStringList sans = {QStringLiteral("Segoe UI"),
                              QStringLiteral("Tahoma"),
                              QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"),
                              QStringLiteral("Arial"),
                              QStringLiteral("DejaVu Sans")};
    const auto standIn = std::find_if(sans.begin(), sans.end(), IsInstalled);
    if (standIn == sans.end()) {
        return;
    }
    for (const char* className : SystemFontClasses) {
        QFont font = className != nullptr ? QApplication::font(className) : QApplication::font();
        const QString shown = QFontInfo(font).family();
        if (shown.compare(font.family(), Qt::CaseInsensitive) == 0 ||
            sans.contains(shown, Qt::CaseInsensitive)) {
            continue;
        }
        font.setFamily(*standIn);
        QApplication::setFont(font, className);
    }
}

#endif

}  // namespace

void InstallFontSubstitutes() {
    if (!QFontDatabase::families().contains(LayoutFont, Qt::CaseInsensitive)) {
        // Liberation Sans has Arial's metrics, the closest to the layout's narrow UI font.
        QFont::insertSubstitution(LayoutFont, QStringLiteral("Liberation Sans"));
    }
}

void PrepareApplication() {
    InstallFontSubstitutes();
#ifdef _WIN32
    UseInstalledSystemFonts();
    if (!IsInstalled(LayoutFont)) {
        // The stand-in is an outline font: drawn in black and white (Wine's default), its thin
        // stems can vanish at 8 pt, the capital "I" of "SPIEL01.HDR" among them. The form's
        // fonts take the application font's antialiasing.
        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::PreferAntialias);
        QApplication::setFont(font);
    }
#else
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
#endif
}

ApplicationFontAsForm::ApplicationFontAsForm() : saved_(QGuiApplication::font()) {
    QFont form = saved_;
    form.setFamilies({LayoutFont});
    form.setPointSize(8);
    // Not QApplication::setFont: that would also drop the fonts the system gives classes of
    // widgets (message boxes, menus) and send every widget the change.
    QGuiApplication::setFont(form);
}

ApplicationFontAsForm::~ApplicationFontAsForm() {
    QGuiApplication::setFont(saved_);
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    if (!text.isEmpty()) {
        const QSize hint = label->sizeHint();
        label->resize(hint.width(), std::max(label->height(), hint.height()));
    }
    FitText(*label);
}

}  // namespace vdhpromo
