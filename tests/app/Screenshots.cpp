// Writes PNG pictures of the window into the folder given as argument: empty, loaded (with the
// status line naming the file), experience mode, quest mode, and saved (with the status line
// naming the saved file and its backup). The scale comes from QT_SCALE_FACTOR.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "Application.h"
#include "FakeServices.h"
#include "HeaderBuilder.h"
#include "Main.h"

using namespace vdhpromo;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    PrepareApplication();
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_screenshots FOLDER SUFFIX\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString suffix = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir folder;

    testing::HeaderFields fields;
    const char* names[] = {"Aldric", "Sylwen", "Brunhild", "Gorak"};
    const std::uint64_t experience[] = {15000, 9223372036854775807ull, 0, 123456};
    const std::uint32_t classes[] = {0, 1, 7, 9};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].name = names[c];
        fields.characters[c].experience = experience[c];
        fields.characters[c].classCode = classes[c];
        fields.characters[c].raceCode = static_cast<std::uint32_t>(c);
    }
    fields.questKeys = {124, 401, 120};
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
    return services.boxes.size() == 1 ? 0 : 1;  // the confirmation, no error
}
