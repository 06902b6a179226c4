#pragma once

#include <cstdint>

#include "platform/Display.h"

// The input gathered by the window procedure between frames. There is no event queue: each
// key command is a flag that stays set until it is read, and the stylus is its last positions
// and two flags.
struct InputState {
    int32_t stylusX = 0;
    int32_t stylusY = 0;
    bool pressPending = false;
    bool penDown = false;
    int32_t moveX = 0;
    int32_t moveY = 0;
    int32_t upKey = 0;
    int32_t downKey = 0;
    int32_t leftKey = 0;
    int32_t rightKey = 0;
    int32_t buttonAKey = 0;
    bool restartCommand = false;
    bool exitCommand = false;
    bool undoCommand = false;
    bool redoCommand = false;
    bool suspendCommandA = false;
    bool suspendCommandF4 = false;
    bool suspendCommandF3 = false;
    // The desktop's keys: the piles named since the last frame, in order, as the standard
    // notation names them ('1' to '8', 'a' to 'd', 'h'); "Can I still win?"; a hint.
    char pileKeys[8] = {};
    int32_t pileKeyCount = 0;
    bool winQuestionCommand = false;
    bool hintCommand = false;
};

// Keys 1 to 8 name the columns, A to D the freecells and H the homecells; F1 asks whether the
// game can still be won and F2 for a hint.
constexpr int32_t kKeyF1 = 112;
constexpr int32_t kKeyF2 = 113;
constexpr int32_t kKeyF3 = 114;
constexpr int32_t kKeyF4 = 115;
constexpr int32_t kKeySuspendAtOnce = 223;

InputState& inputState();

// Back to the initial values, with the key codes of the device's arrows and button A.
void resetInputState(const DefaultKeys& keys);

// Written by the window procedure.
void inputKeyDown(uint32_t first);
void inputKeyUp(uint32_t first);
void inputStylusPress(uint32_t position);
void inputStylusRelease(uint32_t position);
void inputStylusMove(uint32_t position);

// Read by the main loop and the message boxes; each take clears what it returns.
bool takeStylusPress();
void clearMovePosition();
bool takeRestart();
bool takeExit();
bool takeUndo();
bool takeRedo();
bool takeSuspendA();
bool takeSuspendF4();
bool takeSuspendF3();
bool takePileKey(char& pile);
bool takeWinQuestion();
bool takeHint();

// The end-of-frame clear: F4, F3, the pen and the positions are kept; pile keys typed while
// a box was up are dropped with the other commands.
void endFrameInput();
