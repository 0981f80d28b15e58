/*
 * Puts the session's questions and messages to the player as message boxes shown through Services.
 * Each question compares the button pressed with the one that means consent, so any other answer
 * counts as a refusal. Errors and faults return nothing to the caller.
 */
#include "WindowPrompts.h"

#include <QCoreApplication>
#include <utility>

#include "ApplicationTitle.h"
#include "ErrorDisplay.h"
#include "MessageText.h"
#include "Services.h"

namespace vdhpromo {
namespace {

QString ErrorCaption() {
    return QCoreApplication::translate("WindowPrompts", "Error");
}

}  // namespace

// The services and the parent are borrowed, not owned, and must outlive this object.
WindowPrompts::WindowPrompts(Services& services, QWidget* parent, std::function<void()> rewriting)
    : services_(services), parent_(parent), rewriting_(std::move(rewriting)) {}

// OK is the default button, so Enter confirms.
bool WindowPrompts::Confirm(const QString& caption, const QString& text) {
    return services_.ShowMessageBox(
               parent_, {QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                         QMessageBox::Ok}) == QMessageBox::Ok;
}

bool WindowPrompts::ConfirmSave(const QString& question) {
    return Confirm(QCoreApplication::translate("WindowPrompts", "Confirm Save"), question);
}

bool WindowPrompts::ConfirmRestore(const QString& question) {
    return Confirm(QCoreApplication::translate("WindowPrompts", "Confirm Restore"), question);
}

// The finding comes first, the question on the next line; Yes is the default.
bool WindowPrompts::PutBackupBack(const QString& found) {
    const QString question = found + QLatin1Char('\n') + PutBackupBackQuestion();
    return services_.ShowMessageBox(
               parent_, {QMessageBox::Warning, QString::fromLatin1(ApplicationTitle), question,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) == QMessageBox::Yes;
}

// Open is only relabelled, so the comparison works in every language. OK, the default, declines
// the reload.
bool WindowPrompts::LoadAgain(const QString& why) {
    return services_.ShowMessageBox(
               parent_, {QMessageBox::Warning,
                         ErrorCaption(),
                         why,
                         QMessageBox::Ok | QMessageBox::Open,
                         QMessageBox::Ok,
                         {{QMessageBox::Open,
                           QCoreApplication::translate("WindowPrompts", "Load Again")}}}) ==
           QMessageBox::Open;
}

void WindowPrompts::TellError(const QString& text) {
    services_.ShowMessageBox(
        parent_, {QMessageBox::Warning, ErrorCaption(), text, QMessageBox::Ok, QMessageBox::Ok});
}

// Faults go through the shared error display instead of a box built here.
void WindowPrompts::TellFault(const QString& text) {
    ShowApplicationError(services_, parent_, text);
}

// The callback may be empty; calling an empty std::function would throw.
void WindowPrompts::Rewriting() {
    if (rewriting_) {
        rewriting_();
    }
}

}  // namespace vdhpromo
