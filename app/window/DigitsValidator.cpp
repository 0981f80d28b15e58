#include "DigitsValidator.h"

#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

namespace vdhpromo {
namespace {

bool AllDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

DigitsValidator::DigitsValidator(QLineEdit* edit) : QValidator(edit), before_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

void DigitsValidator::Install(QLineEdit* edit) {
    edit->setValidator(new DigitsValidator(edit));
    // A refused key or paste is not silent: a note at the edit says why nothing happened.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] {
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), RefusedInputNote, edit);
    });
}

QValidator::State DigitsValidator::validate(QString& input, int& pos) const {
    // The change replaced the middle of the text before it: what is left over at either end is
    // the text that was there.
    const qsizetype shorter = std::min(before_.size(), input.size());
    qsizetype head = 0;
    while (head < shorter && before_[head] == input[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before_[before_.size() - 1 - tail] == input[input.size() - 1 - tail]) {
        ++tail;
    }
    const QStringView inserted = QStringView(input).mid(head, input.size() - head - tail);
    if (inserted.isEmpty()) {
        return Acceptable;  // only removed
    }
    const QStringView digits = inserted.trimmed();
    if (digits.isEmpty() || !AllDigits(digits)) {
        return Invalid;
    }
    if (digits.size() != inserted.size()) {
        input = input.left(head) + digits.toString() + input.right(tail);
        pos = static_cast<int>(head + digits.size());
    }
    return Acceptable;
}

}  // namespace vdhpromo
