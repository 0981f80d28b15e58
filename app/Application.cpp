#include "Application.h"

#include <QApplication>
#include <exception>

#include "Codepage.h"
#include "Main.h"
#include "Services.h"

namespace vdhpromo {

int RunApplication(int& argc, char** argv, const std::function<void(TMainForm&)>& afterCreate) {
    DesktopServices services;
    try {
        QApplication application(argc, argv);
        QGuiApplication::setDesktopFileName(QStringLiteral("vdhpromo"));
        QGuiApplication::setWindowIcon(ApplicationIcon());
        PrepareApplication();
        try {
            TMainForm mainForm(services);
            if (afterCreate) {
                afterCreate(mainForm);
            }
            mainForm.show();
            QApplication::exec();
        } catch (const std::exception& e) {
            ShowApplicationError(services, nullptr, FromMessageBytes(e.what()));
        }
    } catch (...) {
        // Without an application object there is nothing to show an error with.
    }
    return 0;
}

}  // namespace vdhpromo
