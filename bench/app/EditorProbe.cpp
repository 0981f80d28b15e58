// The editor's own start, as Program.cpp runs it, reporting its first paint.
#include "Application.h"
#include "FirstPaint.h"
#include "Main.h"

int main(int argc, char** argv) {
    return vdhpromo::RunApplication(argc, argv, [](vdhpromo::TMainForm& form) {
        form.installEventFilter(new FirstPaintReporter(&form));
    });
}
