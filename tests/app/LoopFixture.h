#pragma once

#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "app/WindowProc.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "app/EntryRoutine.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "platform/headless/Headless.h"
#include "tests/fakes/FakeMenuBar.h"
#include "tests/fakes/FakeView.h"
#include "tests/support/TestDeviceRoot.h"

// The program opened on the headless backend on an installed device and started up, with the
// fakes' log cleared.
class Loop : public testing::Test {
protected:
    TestDeviceRoot root_;

    void SetUp() override {
        // A flight or the win redraws through the frame loop's own drawing, as on the screen.
        fake::controls().onRedraw = [] { renderFrame(gameBoard(), GetScreenSurface()); };
        fake::controls().onPump = [] { pumpMessages(gameContext()); };
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
        fake::clearCalls();
    }

    void runFrames(int count) {
        for (int k = 0; k < count; ++k) {
            runFrame();
        }
    }

    size_t count(const std::string& prefix) { return fake::callsStartingWith(prefix).size(); }

    uint32_t now() { return GetTickCount(); }

    SettingsRecord& settings() { return settingsRecord(); }

    // A board in play holding one card, the shoe's first (the ace of clubs, as no deal has
    // shuffled it yet), moved the given number of times between columns 0 and 1; every move
    // is in the history and the log is cleared.
    void playMovesOnABareBoard(int moves) {
        GameBoard& game = gameBoard();
        settings().autoplayEnabled = 0;
        settings().state = AppState::playing;
        game.clearBoard();
        game.columns[0][0] = game.shoe->cards.iData[0];
        for (int k = 0; k < moves; ++k) {
            ASSERT_TRUE(game.executeMove(new ColumnToColumnMove(game, k % 2, (k + 1) % 2)));
        }
        fake::clearCalls();
    }

    int32_t currentMove() { return gameBoard().currentMove; }

    // The clicks that were heard, from the click sound's buffer.
    size_t clicks() { return clickRequests("played"); }

    // The requests for the click sound with the given outcome, or with any outcome.
    size_t clickRequests(const std::string& outcome = "") {
        size_t made = 0;
        for (const auto& sound : headless::sounds()) {
            made += sound.kind == "bytes" && (outcome.empty() || sound.outcome == outcome) ? 1 : 0;
        }
        return made;
    }
};
