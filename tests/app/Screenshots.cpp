// Writes PNG pictures of the window into the folder given as argument: empty, loaded (with the
// status line naming the file), experience mode, quest mode, saved (with the status line naming
// the saved file and its backup), and loaded with names in code page 1251. The scale comes from
// QT_SCALE_FACTOR, the language from VDH_PSEUDO_TRANSLATION (accented or cyrillic: every text
// longer, see TestTranslations.h) or else the first of LANGUAGE ("de", "pt_BR:de"), which must be
// one the program carries; English without either.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Application.h"
#include "FakeServices.h"
#include "HeaderBuilder.h"
#include "Main.h"
#include "TestTranslations.h"

using namespace vdhpromo;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    PrepareApplication();
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_screenshots FOLDER SUFFIX\n");
        return 2;
    }
    std::unique_ptr<QTranslator> translator;
    const QString pseudo = qEnvironmentVariable("VDH_PSEUDO_TRANSLATION");
    const QString language = qEnvironmentVariable("LANGUAGE").section(':', 0, 0);
    if (!pseudo.isEmpty()) {
        translator = testing::PseudoTranslation(pseudo);
    } else if (!language.isEmpty() && language != "en") {
        translator = testing::ProgramTranslation(language);
    }
    if (!translator && (!pseudo.isEmpty() || (!language.isEmpty() && language != "en"))) {
        std::fprintf(stderr, "no translation %s\n",
                     qPrintable(pseudo.isEmpty() ? language : pseudo));
        return 2;
    }
    if (translator) {
        QCoreApplication::installTranslator(translator.get());
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString suffix = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir folder;

    // The widest numbers the window shows.
    testing::HeaderFields fields = testing::SampleParty();
    fields.characters[1].experience = 9223372036854775807ull;
    fields.gold = 2147483647;
    const QString path = folder.filePath("SAVE01.HDR");
    testing::HeaderBuilder::Write(QFile::encodeName(path).toStdString(),
                                  testing::HeaderBuilder::Build(fields));

    testing::FakeServices services;
    TMainForm form(services);
    form.show();
    auto shoot = [&](const char* name) {
        QApplication::processEvents();
        const QString file = out.filePath(QString::fromLatin1(name) + suffix + ".png");
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            std::exit(1);
        }
        std::printf("%s\n", qPrintable(file));
    };
    shoot("empty");
    services.dialogAnswers.push_back(path);
    form.findChild<QPushButton*>("Step1Button")->click();
    shoot("loaded");
    form.findChild<QPushButton*>("Step2Button")->click();
    shoot("experience");
    services.dialogAnswers.push_back(path);
    form.findChild<QPushButton*>("Step1Button")->click();
    form.findChild<QComboBox*>("Step2ComboBox")->setCurrentIndex(1);
    form.findChild<QPushButton*>("Step2Button")->click();
    shoot("quest");
    form.findChild<QPushButton*>("Step5Button")->click();  // confirmed with OK
    shoot("saved");

    // A party of a Russian edition: the names in code page 1251, shown as chosen.
    const char* names[] = {"\xC8\xE2\xE0\xED", "\xC6\xE0\xED\xED\xE0", "\xC1\xEE\xE3\xE4\xE0\xED",
                           "\xCE\xEB\xFC\xE3\xE0"};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].rawName.assign(names[c], names[c] + std::strlen(names[c]));
    }
    const QString cyrillic = folder.filePath("RUSSIAN.HDR");
    testing::HeaderBuilder::Write(QFile::encodeName(cyrillic).toStdString(),
                                  testing::HeaderBuilder::Build(fields));
    form.UseCodePages(CodePageChoice({}, 1251));
    services.dialogAnswers.push_back(cyrillic);
    form.findChild<QPushButton*>("Step1Button")->click();
    shoot("cyrillic");
    return services.boxes.size() == 1 ? 0 : 1;  // the confirmation, no error
}
