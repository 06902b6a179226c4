#include "app/InputState.h"

#include "app/GameContext.h"
#include "app/Suspension.h"
#include "platform/KeyCodes.h"

namespace {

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

// The pile a key names, or 0: the digits 1 to 8 and the letters A to D and H.
char pileNamedBy(int32_t code) {
    if (code >= key::digit(1) && code <= key::digit(8)) {
        return static_cast<char>(code);
    }
    if ((code >= key::letter('A') && code <= key::letter('D')) || code == key::letter('H')) {
        return static_cast<char>(code - key::letterA + 'a');
    }
    return 0;
}

// Keys typed faster than the frames come are kept in order; beyond the room they are dropped.
void addPileKey(InputState& input, char pile) {
    if (input.pileKeyCount < static_cast<int32_t>(sizeof input.pileKeys)) {
        input.pileKeys[input.pileKeyCount++] = pile;
    }
}

void queueKeyPress(InputState& input, int32_t code) {
    ++input.keySerial;
    if (input.keyPressCount < static_cast<int32_t>(sizeof input.keyPresses / sizeof input.keyPresses[0])) {
        input.keyPresses[input.keyPressCount++] = KeyPress{code, input.keySerial};
    }
}

void removeKeyPress(InputState& input, int32_t index) {
    --input.keyPressCount;
    for (int32_t k = index; k < input.keyPressCount; ++k) {
        input.keyPresses[k] = input.keyPresses[k + 1];
    }
}

}  // namespace

InputState& inputState() {
    return gameContext().input;
}

void resetInputState(const DefaultKeys& keys) {
    InputState& input = inputState();
    input = InputState{};
    // The key list holds 16-bit codes, widened as signed numbers.
    input.upKey = static_cast<int16_t>(keys.up);
    input.downKey = static_cast<int16_t>(keys.down);
    input.leftKey = static_cast<int16_t>(keys.left);
    input.rightKey = static_cast<int16_t>(keys.right);
    input.buttonAKey = static_cast<int16_t>(keys.buttonA);
}

void inputKeyDown(uint32_t first) {
    InputState& input = inputState();
    int32_t code = keyCode(first);
    if (code == key::f4) {
        input.suspendCommandF4 = true;
    }
    if (code == key::f3) {
        input.suspendCommandF3 = true;
    }
    if (code == key::suspendAtOnce) {
        suspendGame();
        return;
    }
    queueKeyPress(input, code);
}

void actOnHandheldKey(int32_t code) {
    InputState& input = inputState();
    // Every comparison is made, so a code stored twice sets both commands.
    if (code == input.upKey) {
        input.restartCommand = true;
    }
    if (code == input.downKey) {
        input.exitCommand = true;
    }
    if (code == input.leftKey) {
        input.undoCommand = true;
    }
    if (code == input.rightKey) {
        input.redoCommand = true;
    }
    if (code == input.buttonAKey) {
        input.suspendCommandA = true;
    }
    if (char pile = pileNamedBy(code)) {
        addPileKey(input, pile);
    }
    if (code == key::f1) {
        input.winQuestionCommand = true;
    }
    if (code == key::f2) {
        input.hintCommand = true;
    }
}

void inputKeyUp(uint32_t first) {
    InputState& input = inputState();
    int32_t code = keyCode(first);
    if (code == key::f4) {
        input.suspendCommandF4 = false;
    }
    if (code == key::f3) {
        input.suspendCommandF3 = false;
    }
}

void inputStylusPress(uint32_t position, bool byFinger) {
    InputState& input = inputState();
    input.stylusX = positionX(position);
    input.stylusY = positionY(position);
    input.pressPending = true;
    input.penDown = true;
    input.byFinger = byFinger;
}

// The release overwrites the press position: the loop delivers it where the stylus left.
void inputStylusRelease(uint32_t position) {
    InputState& input = inputState();
    input.stylusX = positionX(position);
    input.stylusY = positionY(position);
    input.penDown = false;
}

void inputStylusMove(uint32_t position) {
    InputState& input = inputState();
    input.moveX = positionX(position);
    input.moveY = positionY(position);
}

bool takeKeyPress(int32_t& code) {
    InputState& input = inputState();
    if (input.keyPressCount == 0) {
        return false;
    }
    code = input.keyPresses[0].code;
    removeKeyPress(input, 0);
    return true;
}

bool takeKeyPressAfter(int32_t code, uint32_t serial) {
    InputState& input = inputState();
    for (int32_t k = 0; k < input.keyPressCount; ++k) {
        const KeyPress& press = input.keyPresses[k];
        if (press.code == code && static_cast<int32_t>(press.serial - serial) > 0) {
            removeKeyPress(input, k);
            return true;
        }
    }
    return false;
}

uint32_t lastKeySerial() {
    return inputState().keySerial;
}

bool takeStylusPress() {
    return take(inputState().pressPending);
}

void clearMovePosition() {
    InputState& input = inputState();
    input.moveX = -1;
    input.moveY = -1;
}

bool takeRestart() {
    return take(inputState().restartCommand);
}

bool takeExit() {
    return take(inputState().exitCommand);
}

bool takeUndo() {
    return take(inputState().undoCommand);
}

bool takeRedo() {
    return take(inputState().redoCommand);
}

bool takeSuspendA() {
    return take(inputState().suspendCommandA);
}

bool takeSuspendF4() {
    return take(inputState().suspendCommandF4);
}

bool takeSuspendF3() {
    return take(inputState().suspendCommandF3);
}

bool takePileKey(char& pile) {
    InputState& input = inputState();
    if (input.pileKeyCount == 0) {
        return false;
    }
    pile = input.pileKeys[0];
    --input.pileKeyCount;
    for (int32_t k = 0; k < input.pileKeyCount; ++k) {
        input.pileKeys[k] = input.pileKeys[k + 1];
    }
    return true;
}

bool takeWinQuestion() {
    return take(inputState().winQuestionCommand);
}

bool takeHint() {
    return take(inputState().hintCommand);
}

void endFrameInput() {
    InputState& input = inputState();
    input.restartCommand = false;
    input.exitCommand = false;
    input.undoCommand = false;
    input.redoCommand = false;
    input.suspendCommandA = false;
    input.pressPending = false;
    input.pileKeyCount = 0;
    input.winQuestionCommand = false;
    input.hintCommand = false;
    input.keyPressCount = 0;
}
