/*
 * Decides whether a frame can skip its drawing, by comparing counters instead of pixels.
 * beginFramePicture shifts the input marks, keepPicture judges the frame against them, and
 * notePresented records the present count the next judgement expects.
 */
#include "app/KeptPicture.h"

#include "app/GameContext.h"
#include "platform/Present.h"

namespace {

bool showsSteadyBoard(const GameContext& context) {
    AppState state = context.settings->state;
    const MenuBar& bar = *context.menuBar;
    return (state == AppState::playing || state == AppState::won) && context.redrawUnderMenu == 0 &&
           bar.activePanel == nullptr && !bar.anyOpen();
}

// The display still shows what this frame would draw.
bool pictureIsKept(const GameContext& context) {
    const KeptPicture& picture = context.keptPicture;
    return picture.steadyShown && picture.inputSeen == picture.atPreviousFrameStart &&
           picture.presentsAfterDrawing == presentCount() && showsSteadyBoard(context);
}

}  // namespace

void notePresented(GameContext& context) {
    context.keptPicture.presentsAfterDrawing = presentCount();
}

void noteInput(GameContext& context) {
    ++context.keptPicture.inputSeen;
}

void beginFramePicture(GameContext& context) {
    KeptPicture& picture = context.keptPicture;
    // The order matters: the old mark moves back before the new one is taken. If input raises the
    // count from 5 to 6 during a frame, the next frame compares 6 with 5 and draws; the one after
    // compares 6 with 6.
    picture.atPreviousFrameStart = picture.atFrameStart;
    picture.atFrameStart = picture.inputSeen;
    picture.frameKept = false;
}

bool keepPicture(GameContext& context) {
    KeptPicture& picture = context.keptPicture;
    picture.frameKept = pictureIsKept(context);
    if (!picture.frameKept) {
        // A kept frame leaves this alone, as it was already true.
        picture.steadyShown = showsSteadyBoard(context);
    }
    return picture.frameKept;
}

void keepSuspendedPicture(GameContext& context) {
    KeptPicture& picture = context.keptPicture;
    picture.frameKept = picture.inputSeen == picture.atPreviousFrameStart;
}

bool frameWasKept(const GameContext& context) {
    return context.keptPicture.frameKept;
}
