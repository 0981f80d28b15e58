// Digits-only input for the experience and gold edits.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace vdhpromo {

// Lets only the digits 0-9 into a line edit. A typed non-digit is not inserted; pasted or dropped
// text loses its surrounding blanks and is refused whole if anything else but digits remains.
// Each change is judged by what it inserts, so the validator follows its edit's text.
// Shown at the edit when it refuses what was typed or pasted.
inline const QString RefusedInputNote = QStringLiteral("Only the digits 0-9 can be entered here.");

class DigitsValidator final : public QValidator {
    Q_OBJECT

  public:
    // Gives the edit a validator of its own, owned by the edit, and the note above for what it
    // refuses.
    static void Install(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

  private:
    explicit DigitsValidator(QLineEdit* edit);

    QString before_;  // the edit's text before the change being validated
};

}  // namespace vdhpromo
