#include "app/InputState.h"

#include "platform/Suspension.h"

namespace {

InputState gInput;

int32_t keyCode(uint32_t first) {
    return static_cast<int16_t>(first & 0xFFFF);
}

int32_t positionX(uint32_t position) {
    return static_cast<int32_t>(position & 0xFFFF);
}

int32_t positionY(uint32_t position) {
    return static_cast<int32_t>(position >> 16);
}

bool take(bool& flag) {
    bool was = flag;
    flag = false;
    return was;
}

}  // namespace

InputState& inputState() {
    return gInput;
}

void resetInputState(const DefaultKeys& keys) {
    gInput = InputState{};
    // The key list holds 16-bit codes, widened as signed numbers.
    gInput.upKey = static_cast<int16_t>(keys.up);
    gInput.downKey = static_cast<int16_t>(keys.down);
    gInput.leftKey = static_cast<int16_t>(keys.left);
    gInput.rightKey = static_cast<int16_t>(keys.right);
    gInput.buttonAKey = static_cast<int16_t>(keys.buttonA);
}

void inputKeyDown(uint32_t first) {
    int32_t code = keyCode(first);
    // Every comparison is made, so a code stored twice sets both commands.
    if (code == gInput.upKey) {
        gInput.restartCommand = true;
    }
    if (code == gInput.downKey) {
        gInput.exitCommand = true;
    }
    if (code == gInput.leftKey) {
        gInput.undoCommand = true;
    }
    if (code == gInput.rightKey) {
        gInput.redoCommand = true;
    }
    if (code == gInput.buttonAKey) {
        gInput.suspendCommandA = true;
    }
    if (code == kKeyF4) {
        gInput.suspendCommandF4 = true;
    }
    if (code == kKeyF3) {
        gInput.suspendCommandF3 = true;
    }
    if (code == kKeySuspendAtOnce) {
        suspendGame();
    }
}

void inputKeyUp(uint32_t first) {
    int32_t code = keyCode(first);
    if (code == kKeyF4) {
        gInput.suspendCommandF4 = false;
    }
    if (code == kKeyF3) {
        gInput.suspendCommandF3 = false;
    }
}

void inputStylusPress(uint32_t position) {
    gInput.stylusX = positionX(position);
    gInput.stylusY = positionY(position);
    gInput.pressPending = true;
    gInput.penDown = true;
}

// The release overwrites the press position: the loop delivers it where the stylus left.
void inputStylusRelease(uint32_t position) {
    gInput.stylusX = positionX(position);
    gInput.stylusY = positionY(position);
    gInput.penDown = false;
}

void inputStylusMove(uint32_t position) {
    gInput.moveX = positionX(position);
    gInput.moveY = positionY(position);
}

bool takeStylusPress() {
    return take(gInput.pressPending);
}

void clearMovePosition() {
    gInput.moveX = -1;
    gInput.moveY = -1;
}

bool takeRestart() {
    return take(gInput.restartCommand);
}

bool takeExit() {
    return take(gInput.exitCommand);
}

bool takeUndo() {
    return take(gInput.undoCommand);
}

bool takeRedo() {
    return take(gInput.redoCommand);
}

bool takeSuspendA() {
    return take(gInput.suspendCommandA);
}

bool takeSuspendF4() {
    return take(gInput.suspendCommandF4);
}

bool takeSuspendF3() {
    return take(gInput.suspendCommandF3);
}

void endFrameInput() {
    gInput.restartCommand = false;
    gInput.exitCommand = false;
    gInput.undoCommand = false;
    gInput.redoCommand = false;
    gInput.suspendCommandA = false;
    gInput.pressPending = false;
}
