// A bare Qt window with as many controls of the same kinds as the editor's form (9 group boxes,
// 25 labels, 3 buttons, 5 drop-down lists, 5 edits), reporting its first paint.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FirstPaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(785, 523);
    window.setWindowTitle("Bare window");
    QGroupBox* steps[5];
    for (int i = 0; i < 5; ++i) {
        steps[i] = new QGroupBox(QString("STEP %1").arg(i + 1), &window);
        steps[i]->setGeometry(i == 2 ? QRect(0, 64, 785, 401)
                                     : QRect(i * 150, i < 2 ? 0 : 464, 140, 57));
        new QLabel("A caption for this step:", steps[i]);
    }
    new QPushButton("Load HDR File", steps[0]);
    auto* rows = new QComboBox(steps[1]);
    for (int r = 0; r < 13; ++r) {
        rows->addItem(QString("Promotion row %1").arg(r));
    }
    new QPushButton("Select Promotion", steps[1]);
    new QLabel(QString(), steps[2]);
    for (int c = 0; c < 4; ++c) {
        auto* box = new QGroupBox(QString(), steps[2]);
        box->setGeometry(8, 40 + 88 * c, 769, 89);
        for (int l = 0; l < 4; ++l) {
            (new QLabel(QString("Label %1").arg(l), box))->move(24, 16 + 16 * l);
        }
        new QComboBox(box);
        new QLineEdit(box);
    }
    for (const char* text : {"Current", "New", ""}) {
        new QLabel(text, steps[3]);
    }
    new QLineEdit(steps[3]);
    new QPushButton("Save HDR File", steps[4]);
    window.installEventFilter(new FirstPaintReporter(&window));
    window.show();
    return QApplication::exec();
}
