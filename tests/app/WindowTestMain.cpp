// Runs every window test class in one program: one start (one Wine start on Windows) for all.
// Named test functions on the command line run only the classes that have them.
#include <QApplication>
#include <QtTest>
#include <memory>
#include <vector>

#include "WindowFixture.h"

namespace vdhpromo::testing {
namespace {

std::vector<QObject* (*)()>& Registered() {
    static std::vector<QObject* (*)()> makers;
    return makers;
}

bool Has(const QObject& test, const QString& function) {
    return test.metaObject()->indexOfMethod((function.section(':', 0, 0) + "()").toLatin1()) >= 0;
}

// The command line for one class: its options, and of the named functions those it has. Empty
// where functions are named and it has none of them.
QStringList ArgumentsFor(const QObject& test, const QStringList& arguments) {
    QStringList own = {arguments.front()};
    bool named = false;
    bool hasOne = false;  // an option's value (-o's file) is no function name
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith('-')) {
            own << arguments[i];
            // The options that take a value.
            static const QStringList withValue = {"-o",        "-maxwarnings", "-eventdelay",
                                                  "-keydelay", "-mousedelay",  "-platform"};
            if (withValue.contains(arguments[i]) && i + 1 < arguments.size()) {
                own << arguments[++i];
            }
            continue;
        }
        named = true;
        if (Has(test, arguments[i])) {
            own << arguments[i];
            hasOne = true;
        }
    }
    return named && !hasOne ? QStringList() : own;
}

}  // namespace

void RegisterWindowTest(QObject* (*make)()) {
    Registered().push_back(make);
}

}  // namespace vdhpromo::testing

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    int failures = 0;
    for (const auto make : vdhpromo::testing::Registered()) {
        const std::unique_ptr<QObject> test(make());
        const QStringList arguments =
            vdhpromo::testing::ArgumentsFor(*test, QApplication::arguments());
        if (!arguments.isEmpty()) {
            failures += QTest::qExec(test.get(), arguments);
        }
    }
    return failures;
}
