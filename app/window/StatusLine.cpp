#include "StatusLine.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>

#include "Style.h"
#include "TextFit.h"

namespace vdhpromo {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    // The line sits on the box's frame, which its background hides behind it.
    setAutoFillBackground(true);
    setContentsMargins(3, 0, 3, 0);
    setVisible(false);
    PlacesItself(*this);
}

void StatusLine::Refresh() {
    Show(text_, path_, links_);
}

void StatusLine::Reword(const QString& text, const QList<StatusLink>& labels) {
    QList<StatusLink> links = links_;
    for (StatusLink& link : links) {
        for (const StatusLink& label : labels) {
            if (label.command == link.command) {
                link.text = label.text;
            }
        }
    }
    Show(text, path_, links);
}

void StatusLine::Show(const QString& text, const QString& path, const QList<StatusLink>& links) {
    text_ = text;
    path_ = path;
    links_ = links;
    // The box whose frame the line sits on, and its title.
    const QWidget* frame = parentWidget();
    const auto* box = qobject_cast<const QGroupBox*>(frame);
    const QString title = box != nullptr ? box->title() : QString();
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    // The links follow the text, a dot set between them and after a text without a full stop.
    QString linksShown;
    QString linksMarkup;
    for (const StatusLink& link : links) {
        const bool afterSentence = linksShown.isEmpty() && text.endsWith(QLatin1Char('.'));
        const QString gap = afterSentence ? QStringLiteral(" ") : QStringLiteral(" \u00B7 ");
        linksShown += gap + link.text;
        linksMarkup += gap + QStringLiteral("<a href=\"") + link.command + QStringLiteral("\">") +
                       link.text.toHtmlEscaped() + QStringLiteral("</a>");
    }
    // Right-aligned on the frame line, clear of the box's title.
    const QFontMetrics titleMetrics(frame->font());
    const int titleEnd = titleMetrics.horizontalAdvance(title) + 24;
    const int room = frame->width() - titleEnd - 8 - margins.left() - margins.right();
    QString shown = text;
    if (text.contains(QLatin1String("%1"))) {
        // A long file name gives way in its middle, so that the line stays inside its box.
        shown = text.arg(
            metrics.elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle,
                               room - metrics.horizontalAdvance(text.arg(QString()) + linksShown)));
    }
    // Plain text shows a name as it is stored; only a line with links needs markup.
    setTextFormat(links.isEmpty() ? Qt::PlainText : Qt::RichText);
    // Tab reaches each link and Enter follows it; a line without links takes no focus.
    setTextInteractionFlags(links.isEmpty()
                                ? Qt::NoTextInteraction
                                : Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(links.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    setAccessibleName(shown + linksShown);
    SetCaption(this, links.isEmpty()
                         ? shown
                         : QStringLiteral("<span style=\"white-space:pre\">") +
                               shown.toHtmlEscaped() + linksMarkup + QStringLiteral("</span>"));
    move(frame->width() - 8 - width(), (titleMetrics.height() - height()) / 2);
    setToolTip(QDir::toNativeSeparators(path));
    setVisible(!shown.isEmpty());
}

}  // namespace vdhpromo
