/*
 * Builds a small modal dialog around a ready-made text and hands it to the services to run. The
 * dialog lives on the stack and owns its icon, label and buttons, so they go with it when the
 * function returns. The caller gets no result back, as OK only closes the box.
 */
#include "CommandLineBox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

#include "ApplicationTitle.h"
#include "Services.h"

namespace vdhpromo {

void ShowCommandLineText(Services& services, const QString& text, CommandLineTextKind kind) {
    QDialog box;
    box.setObjectName(QStringLiteral("CommandLineBox"));
    box.setWindowTitle(QString::fromLatin1(ApplicationTitle));

    auto* icon = new QLabel(&box);
    const int iconSize = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(QApplication::style()
                        ->standardIcon(kind == CommandLineTextKind::Mistake
                                           ? QStyle::SP_MessageBoxWarning
                                           : QStyle::SP_MessageBoxInformation)
                        .pixmap(iconSize, iconSize));
    // A message box's proportional font and its own wrapping would break the console's columns.
    auto* label = new QLabel(text, &box);
    label->setObjectName(QStringLiteral("CommandLineText"));
    // Without this the label would guess the format, and text that looks like markup could lose
    // its angle brackets.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    // The system's fixed-width font, or where that family is missing (Courier New under Wine)
    // another fixed-width one, rather than the default proportional font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's own family stays first; the others are tried in order only when it is missing.
    font.setFamilies({font.family(), QStringLiteral("Consolas"), QStringLiteral("Lucida Console"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Courier")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* layout = new QGridLayout(&box);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(label, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    // The box takes exactly the size its contents ask for and cannot be resized, so the unwrapped
    // label makes it as wide as the longest line.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    services.ExecuteDialog(box);
}

}  // namespace vdhpromo
