#include "WindowFixture.h"

#include <QtTest>
#include <cstring>

#include "FaultInjection.h"
#include "FilePath.h"
#include "Style.h"

namespace vdhpromo::testing {

// The program's own conversion: on Windows a wide path, so that names outside the code page stay.
std::filesystem::path FsPath(const QString& path) {
    return ToFilePath(path);
}

QString ModelPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()),
                             static_cast<qsizetype>(text.size()));
}

QString SystemReason(int error) {
#ifdef _WIN32
    static_cast<void>(error);
    return "*";
#else
    return QString::fromLocal8Bit(std::strerror(error));
#endif
}

QString InUseReason() {
#ifdef _WIN32
    return "*";
#else
    return "The file is in use by another program.";
#endif
}

void CompareErrorText(const QString& text, const QString& message, const QString& reason) {
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.front(), message);
    if (reason.isEmpty()) {
        QCOMPARE(lines.size(), 1);
    } else {
        QCOMPARE(lines.size(), 2);
        if (reason == "*") {
            QVERIFY(!lines.back().isEmpty());
        } else {
            QCOMPARE(lines.back(), reason);
        }
    }
}

HeaderFields Party() {
    HeaderFields fields;
    const char* names[] = {"Aldric", "Sylwen", "Brunhild", "Gorak"};
    const std::uint32_t classes[] = {0, 1, 7, 9};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].name = names[c];
        fields.characters[c].experience = 1000 * (c + 1);
        fields.characters[c].classCode = classes[c];
        fields.characters[c].raceCode = static_cast<std::uint32_t>(c);
    }
    fields.gold = 777;
    return fields;
}

QStringList Sorted(QStringList names) {
    std::sort(names.begin(), names.end());
    return names;
}

QString WindowFixture::Write(const HeaderFields& fields, const QString& name) {
    const QString path = dir_->filePath(name);
    HeaderBuilder::Write(FsPath(path), HeaderBuilder::Build(fields));
    return path;
}

void WindowFixture::Click(const QString& button) {
    QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton);
}

void WindowFixture::Load(const QString& path) {
    services_->dialogAnswers.push_back(path);
    Click("Step1Button");
}

void WindowFixture::Type(const QString& edit, const QString& text) {
    Get<QLineEdit>(edit)->selectAll();
    QTest::keyClicks(Get<QLineEdit>(edit), text);
}

void WindowFixture::Select(int row) {
    Get<QComboBox>("Step2ComboBox")->setCurrentIndex(row);
    Click("Step2Button");
}

QStringList WindowFixture::Usable() {
    QStringList names;
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QLineEdit*>(w);
        if (input && w->isVisibleTo(form_.get()) && w->isEnabled() && !w->objectName().isEmpty() &&
            !w->objectName().startsWith("qt_")) {
            names << w->objectName();
        }
    }
    return Sorted(names);
}

QStringList WindowFixture::Items(const QString& list) {
    QStringList items;
    QComboBox* box = Get<QComboBox>(list);
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

void WindowFixture::initTestCase() {
    PrepareApplication();
    // Names are shown in the code page of the tester's locale; the tests' names are Western
    // unless a test says otherwise.
    qputenv("LC_ALL", "en_US.UTF-8");
}

void WindowFixture::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    services_ = std::make_unique<FakeServices>();
    form_ = std::make_unique<TMainForm>(*services_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowFixture::cleanup() {
    io::ClearFaults();
    form_.reset();
    services_.reset();
    dir_.reset();
}

}  // namespace vdhpromo::testing
