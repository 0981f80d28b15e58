#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <optional>
#include <variant>

#include "AppIcon.h"
#include "CodePageChoice.h"
#include "CommandLine.h"
#include "CommandLineBox.h"
#include "CommandLineOptions.h"
#include "Console.h"
#include "ErrorDisplay.h"
#include "HistorySettings.h"
#include "Language.h"
#include "Main.h"
#include "Services.h"
#include "Version.h"

namespace vdhpromo {
namespace {

// The exit status of a command line that cannot be followed.
constexpr int CommandLineWrong = 2;

// Text for the player who ran a command: on the console (or wherever standard output and error
// go); a Windows program started without one, from Explorer or a shortcut, shows it in a box.
// The box, and its OK button, speak the language the text was written in.
void Tell(int& argc, char** argv, const QString& text, bool isError, const QString& language) {
    if (HasConsole()) {
        if (isError) {
            PrintErrorLine(text);
        } else {
            PrintLine(text);
        }
        return;
    }
    const QApplication application(argc, argv);
    LanguageChoice speaking(SettingsFile(), language);
    speaking.Install();
    DesktopServices services;
    ShowCommandLineText(services, text,
                        isError ? CommandLineTextKind::Mistake : CommandLineTextKind::Answer);
}

// Runs the window, with the file named on the command line loaded once it shows. Returns 0, as
// the window ends however it ends.
int RunWindow(int& argc, char** argv, const CommandLine& commandLine,
              const std::function<void(TMainForm&)>& afterCreate) {
    DesktopServices services;
    try {
        QApplication application(argc, argv);
        QGuiApplication::setDesktopFileName(QStringLiteral("vdhpromo"));
        QGuiApplication::setWindowIcon(ApplicationIcon());
        PrepareApplication();
        LanguageChoice language(SettingsFile(), commandLine.language);
        language.Install();
        try {
            TMainForm mainForm(services, HistoryIn(PlayerDataFolder()));
            mainForm.UseLanguages(language);
            mainForm.UseCodePages(CodePageChoice(SettingsFile(), commandLine.codePage));
            if (afterCreate) {
                afterCreate(mainForm);
            }
            mainForm.show();
            if (!commandLine.file.isEmpty()) {
                // As a drop gives it: a full path with the platform's separators.
                const QString file =
                    QDir::toNativeSeparators(QFileInfo(commandLine.file).absoluteFilePath());
                QTimer::singleShot(0, &mainForm, [&mainForm, file] { mainForm.OpenFile(file); });
            }
            QApplication::exec();
        } catch (const std::exception& e) {
            ShowApplicationError(services, nullptr, QString::fromUtf8(e.what()));
        }
    } catch (...) {
        // Without an application object there is nothing to show an error with.
    }
    return 0;
}

// The command line when it asks only for the window; none when it asks for more, or has a
// mistake to tell.
std::optional<CommandLine> WindowCommandLine(const QStringList& arguments) {
    try {
        CommandLine commandLine = ReadCommandLine(arguments);
        if (commandLine.command == nullptr) {
            return commandLine;
        }
    } catch (const CommandLineError&) {
        // Read again where its texts can be told in the player's language.
    }
    return std::nullopt;
}

}  // namespace

int RunApplication(int& argc, char** argv, const std::function<void(TMainForm&)>& afterCreate) {
    QCoreApplication::setApplicationName(QStringLiteral("vdhpromo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VDH_VERSION));
    // Read whole before there is a window: a mistake is told without a display. The command
    // line's own texts are in its language, which only an application object can install.
    const QStringList arguments = CommandLineArguments(argc, argv);
    // A command line that only starts the window has nothing to tell: read it without the
    // application object and the translations that telling needs, which would delay the window.
    if (const std::optional<CommandLine> plain = WindowCommandLine(arguments)) {
        return RunWindow(argc, argv, *plain, afterCreate);
    }
    CommandLine commandLine;
    QString told;
    QString language;
    bool isError = false;
    {
        const QCoreApplication core(argc, argv);
        LanguageChoice speaking(SettingsFile(), LanguageArgument(arguments));
        speaking.Install();
        language = speaking.Current();
        try {
            commandLine = ReadCommandLine(arguments);
        } catch (const CommandLineError& e) {
            told = QString::fromUtf8(e.what());
            isError = true;
        }
        if (!isError && commandLine.command != nullptr) {
            const OptionEffect& effect = commandLine.command->effect;
            if (const auto* run = std::get_if<FileCommand>(&effect)) {
                return RunFileCommand(*run, commandLine);
            }
            told = std::get<TextCommand>(effect)();
        }
    }
    if (!told.isEmpty()) {
        Tell(argc, argv, told, isError, language);
        return isError ? CommandLineWrong : EXIT_SUCCESS;
    }
    return RunWindow(argc, argv, commandLine, afterCreate);
}

}  // namespace vdhpromo
