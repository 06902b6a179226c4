/*
 * Decides whether a frame may skip drawing, by comparing counts of input and presents with those
 * noted earlier. Each frame calls beginFramePicture before it handles input, then keepPicture or
 * keepSuspendedPicture; notePresented follows a real present.
 */
#include "app/KeptPicture.h"

#include "app/GameContext.h"
#include "persist/SettingsRecord.h"
#include "platform/Present.h"

namespace {

KeptPicture& kept() {
    return gameContext().keptPicture;
}

bool showsSteadyBoard() {
    AppState state = settingsRecord().state;
    const GameContext& context = gameContext();
    const MenuBar& bar = *context.menuBar;
    return (state == AppState::playing || state == AppState::won) && context.redrawUnderMenu == 0 &&
           bar.activePanel == nullptr && !bar.anyOpen();
}

// The display still shows what this frame would draw.
bool pictureIsKept() {
    const KeptPicture& picture = kept();
    // With input 6 arriving after a frame began at 5, that frame and the next both draw, and the
    // one after compares 6 with 6 and keeps the picture.
    return picture.steadyShown && picture.inputSeen == picture.atPreviousFrameStart &&
           picture.presentsAfterDrawing == presentCount() && showsSteadyBoard();
}

}  // namespace

void notePresented() {
    kept().presentsAfterDrawing = presentCount();
}

void noteInput() {
    ++kept().inputSeen;
}

void beginFramePicture() {
    KeptPicture& picture = kept();
    // The older mark must be saved before the newer one overwrites it.
    picture.atPreviousFrameStart = picture.atFrameStart;
    picture.atFrameStart = picture.inputSeen;
    picture.frameKept = false;
}

bool keepPicture() {
    KeptPicture& picture = kept();
    picture.frameKept = pictureIsKept();
    // A kept frame draws nothing, so the note about the last drawn picture stands.
    if (!picture.frameKept) {
        picture.steadyShown = showsSteadyBoard();
    }
    return picture.frameKept;
}

void keepSuspendedPicture() {
    KeptPicture& picture = kept();
    picture.frameKept = picture.inputSeen == picture.atPreviousFrameStart;
}

bool frameWasKept() {
    return kept().frameKept;
}
