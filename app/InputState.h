#pragma once

#include <cstdint>

#include "platform/Display.h"

// A key that went down, numbered in the order keys came.
struct KeyPress {
    int32_t code = 0;
    uint32_t serial = 0;
};

// The input gathered by the window procedure between frames. Keys wait in the order they came,
// to be offered to an open menu, the active panel or a box before the game; a key none of them
// takes becomes the game's command, a flag that stays set until it is read. The stylus is its
// last positions and two flags.
struct InputState {
    int32_t stylusX = 0;
    int32_t stylusY = 0;
    bool pressPending = false;
    bool penDown = false;
    bool byFinger = false;  // the last press came from a finger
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
    // Keys beyond the room are dropped, as keys typed faster than a player can are.
    KeyPress keyPresses[16] = {};
    int32_t keyPressCount = 0;
    uint32_t keySerial = 0;
};

InputState& inputState();

// Back to the initial values, with the key codes of the device's arrows and button A.
void resetInputState(const DefaultKeys& keys);

// Written by the window procedure. A key down waits to be offered; F3 and F4 also hold their
// commands while down, and the key that suspends at once suspends.
void inputKeyDown(uint32_t first);
void inputKeyUp(uint32_t first);
void inputStylusPress(uint32_t position, bool byFinger = false);
void inputStylusRelease(uint32_t position);
void inputStylusMove(uint32_t position);

// The game's meaning of a key no menu, panel or box took: the device's arrows and button A,
// the piles ('1' to '8', 'A' to 'D', 'H'), F1 and F2. Other keys mean nothing to the game.
void actOnHandheldKey(int32_t code);

// Read by the main loop and the message boxes; each take clears what it returns.
// The first key waiting.
bool takeKeyPress(int32_t& code);
// The first waiting press of that key that came after the given serial, as a box that opened
// then takes it; the other keys wait on.
bool takeKeyPressAfter(int32_t code, uint32_t serial);
// The serial of the last key that came.
uint32_t lastKeySerial();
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

// The end-of-frame clear: F4, F3, the pen and the positions are kept; keys typed while a box
// was up are dropped with the other commands.
void endFrameInput();
