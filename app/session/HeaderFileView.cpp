/*
 * Works out which file to load and which to save for a picked header file, words the status line
 * for it, and redirects a save where the two differ. ViewOf gives the pair. MoveToSaveTarget then
 * has to run before the save is written, and it moves the view and the state to the copy together.
 */
#include "HeaderFileView.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>
#include <utility>

#include "FilePath.h"

namespace vdhpromo {
namespace {

// The translation context of the load's status texts.
class ViewText {
    Q_DECLARE_TR_FUNCTIONS(HeaderFileView)
};

}  // namespace

QString LoadedText(gamefolder::HeaderSource source) {
    switch (source) {
        case gamefolder::HeaderSource::VirtualStoreCopy:
            //: %1 is the saved game's file name, filled in later.
            return ViewText::tr("Loaded %1 from VirtualStore: the copy the game reads.");
        case gamefolder::HeaderSource::NewVirtualStoreCopy:
            //: %1 is the saved game's file name, filled in later.
            return ViewText::tr("Loaded %1. A save goes to the game's copy in VirtualStore.");
        case gamefolder::HeaderSource::AsPicked:
        case gamefolder::HeaderSource::Original:
            break;
    }
    //: %1 is the saved game's file name, filled in later.
    return ViewText::tr("Loaded %1");
}

HeaderFileViews::HeaderFileViews(GameViewOf gameView) : gameView_(std::move(gameView)) {}

HeaderFileView HeaderFileViews::ViewOf(const QString& picked) const {
    const gamefolder::GameView view = gameView_(ToFilePath(picked));
    switch (view.source) {
        case gamefolder::HeaderSource::VirtualStoreCopy:
        case gamefolder::HeaderSource::NewVirtualStoreCopy:
            return {QDir::toNativeSeparators(QString::fromStdString(view.load)),
                    QDir::toNativeSeparators(QString::fromStdString(view.save)), view.source};
        case gamefolder::HeaderSource::AsPicked:
        case gamefolder::HeaderSource::Original:
            break;
    }
    // The picked text goes back exactly as it came, with no path conversion or change of
    // separators.
    return {picked, picked, view.source};
}

bool HeaderFileViews::MoveToSaveTarget(HeaderFileView& view, SavegameState& state) {
    // Without a stamp of the loaded file there is nothing to hold the original against, so no copy
    // is tried.
    if (view.save == view.load || !state.loadedFile) {
        return false;
    }
    const std::optional<io::FileStamp> copy = gamefolder::MakeVirtualStoreCopy(
        ToFilePath(view.load), ToFilePath(view.save), *state.loadedFile);
    if (!copy) {
        return false;
    }
    // Path and stamp change together, since the original's stamp would not describe the copy.
    state.headerPath = ToFilePath(view.save);
    state.loadedFile = copy;
    // With load and save now equal, a second call stops at the first check.
    view.load = view.save;
    return true;
}

}  // namespace vdhpromo
