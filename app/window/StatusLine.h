// The line on Step 3's frame that says what the last command did: right-aligned on the frame,
// clear of the box's title, the file's name giving way in its middle where the line is long, and
// links after the text that the mouse and the keyboard (Tab, Enter) follow.
#pragma once

#include <QLabel>
#include <QList>
#include <QString>

namespace vdhpromo {

// A link at the end of the status line: the command it runs and what it says.
struct StatusLink {
    QString command;
    QString text;
};

class StatusLine : public QLabel {
    Q_OBJECT

  public:
    // On the frame of its parent, a group box; hidden while it says nothing.
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows the text ("%1": the name of the file at path, which the tooltip gives whole) and
    // the links; an empty text hides the line.
    void Show(const QString& text, const QString& path = QString(),
              const QList<StatusLink>& links = {});
    // Lays the line out again, as for a new font size.
    void Refresh();
    // The same line in other words, as after a change of language: its text, and the links it
    // shows say these texts, found by their commands.
    void Reword(const QString& text, const QList<StatusLink>& labels);

  private:
    QString text_;  // as asked for, before the file name gives way
    QString path_;
    QList<StatusLink> links_;
};

}  // namespace vdhpromo
