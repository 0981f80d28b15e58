/*
 * Answers the session's questions at once, without reading any input: yes to both confirmations,
 * no to the other two, whose text goes to standard error first.
 */
#include "CommandLinePrompts.h"

#include "Console.h"
#include "MessageText.h"

namespace vdhpromo {

bool CommandLinePrompts::ConfirmSave(const QString&) {
    return true;
}

bool CommandLinePrompts::ConfirmRestore(const QString&) {
    return true;
}

bool CommandLinePrompts::PutBackupBack(const QString& found) {
    // Printed as one text, the finding above the advice.
    PrintErrorLine(found + QLatin1Char('\n') + PutBackupBackInWindowText());
    return false;
}

bool CommandLinePrompts::LoadAgain(const QString& why) {
    PrintErrorLine(why);
    return false;
}

void CommandLinePrompts::TellError(const QString& text) {
    PrintErrorLine(text);
}

void CommandLinePrompts::TellFault(const QString& text) {
    PrintErrorLine(text);
}

}  // namespace vdhpromo
