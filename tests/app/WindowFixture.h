// What every window test shares: a window on real widgets whose dialogs and message boxes
// FakeServices answers, a temporary folder for header files built by HeaderBuilder, and the
// steps a player takes (load, select, type, click).
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "FakeServices.h"
#include "HeaderBuilder.h"
#include "Main.h"

namespace vdhpromo::testing {

inline const QString ErrorCaption = "Error";
inline const QString ConfirmText =
    "Click OK to create a backup called 'vdhpromo.bak' of the HDR file ONLY (overwriting any "
    "existing file "
    "with that name) and proceed with save";
inline const QString WillNot = "This character will not be on this quest";
inline const QString WillBe = "This character will be on this quest";
inline const QString NotEligible = "This character is not eligible to be on this quest";
inline const QString LeftOn = "This character will be left on this quest anyways";

// What each state of the window leaves usable.
inline const QStringList EmptyState = {"Step1Button"};
inline const QStringList LoadedState = {"Step1Button", "Step2ComboBox", "Step2Button"};
inline const QStringList ExperienceState = {"Step1Button",    "Character1Edit", "Character2Edit",
                                            "Character3Edit", "Character4Edit", "Step4Edit",
                                            "Step5Button"};
inline const QStringList QuestModeState = {"Step1Button",        "Character1ComboBox",
                                           "Character2ComboBox", "Character3ComboBox",
                                           "Character4ComboBox", "Step5Button"};

std::filesystem::path FsPath(const QString& path);
// A model path as the window shows it.
QString ModelPath(const std::filesystem::path& path);

// The operating system's own words for an error number, as the file layer reports them; on
// Windows its own messages stand there, which the tests only require to be present ("*").
QString SystemReason(int error);
// The system's words for a file that another program holds ("*": any, Windows words them itself).
QString InUseReason();

// An error box's text: the fixed message as its first line and the reason, if any, on a second.
void CompareErrorText(const QString& text, const QString& message, const QString& reason);

// A party of a Fighter, a Mercenary, an Initiate and a Healer.
HeaderFields Party();

QStringList Sorted(QStringList names);

class WindowFixture : public QObject {
    Q_OBJECT

  protected:
    template <class T>
    T* Get(const QString& name) {
        T* widget = form_->findChild<T*>(name);
        if (!widget) {
            qFatal("no control %s", qPrintable(name));
        }
        return widget;
    }

    QString Write(const HeaderFields& fields, const QString& name = "GAME.HDR");
    void Click(const QString& button);
    void Load(const QString& path);
    // Replaces an edit's text by typing, one key at a time.
    void Type(const QString& edit, const QString& text);
    void Select(int row);
    // The input controls a player can reach now, sorted by name.
    QStringList Usable();
    QStringList Items(const QString& list);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakeServices> services_;
    std::unique_ptr<TMainForm> form_;

  private slots:
    void initTestCase();
    void init();
    void cleanup();
};

// Runs every registered test class in one program (WindowTestMain.cpp); each test file
// registers its class with one VDH_WINDOW_TEST line.
void RegisterWindowTest(QObject* (*make)());

}  // namespace vdhpromo::testing

#define VDH_WINDOW_TEST(Class)                                                         \
    namespace {                                                                        \
    [[maybe_unused]] const bool registered##Class = [] {                               \
        vdhpromo::testing::RegisterWindowTest([]() -> QObject* { return new Class; }); \
        return true;                                                                   \
    }();                                                                               \
    }
