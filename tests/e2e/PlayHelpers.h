#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "platform/Clock.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "rules/PilePositions.h"
#include "solver/ThreadSearch.h"
#include "tests/support/FrameTap.h"
#include "tests/support/TestDeviceRoot.h"

// The whole program started on a player's device root whose next game is number 1, up to
// the first frame.
class WholeProgram : public testing::Test {
protected:
    GameContext context_{std::make_unique<ThreadSearch>()};

    void SetUp() override {
        root_.write("registry.reg", TestDeviceRoot::playerRegistry(1));
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
    }

    TestDeviceRoot root_;
};

// A key pressed and let go within one frame's wait; the next frame acts on it.
inline void pressKey(int32_t code) {
    uint32_t now = GetTickCount();
    headless::scheduleKeyDown(now + 1, code);
    headless::scheduleKeyUp(now + 2, code);
    runFrame();
    runFrame();
}

// Piles as the notation names them, each key in a frame's wait of its own.
inline void typeKeys(const std::string& keys) {
    for (char key : keys) {
        pressKey(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
    }
}

// The moves of a file, one a line in the command-line player's notation; # starts a comment.
inline std::vector<std::string> movesFrom(const char* path) {
    std::ifstream file(path);
    std::vector<std::string> moves;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line[0] != '#') {
            moves.push_back(line);
        }
    }
    return moves;
}

// A winning line for game 1.
inline std::vector<std::string> gameOneSolution() {
    return movesFrom(KORVALIS_GAME_ONE_SOLUTION);
}

// The shoe's card of that rank and suit.
inline Card* cardOf(int32_t rank, int32_t suit) {
    GVector<Card*>& cards = gameBoard().shoe->cards;
    for (int32_t k = 0; k < cards.iSize; ++k) {
        if (cards.iData[k]->rank == rank && cards.iData[k]->suit == suit) {
            return cards.iData[k];
        }
    }
    return nullptr;
}

// Every freecell and column taken; the queen of hearts and jack of clubs of column 1 would go
// onto the king of clubs of column 2, but there is room for one card only.
inline void layOutARunWithRoomForOneCard(GameBoard& game) {
    game.clearBoard();
    game.columns[0][0] = cardOf(12, 2);
    game.columns[0][1] = cardOf(11, 3);
    game.columns[0][2] = cardOf(10, 0);
    game.columns[1][0] = cardOf(12, 0);
    for (int32_t c = 2; c < kColumns; ++c) {
        game.columns[c][0] = cardOf(c, 1);
    }
    for (int32_t f = 0; f < kFreecells; ++f) {
        game.freecells[f] = cardOf(f + 2, 3);
    }
}

// A point well inside the card whose top left corner is given.
inline Point inside(Point corner) {
    return Point(corner.x + 12, corner.y + 8);
}

// Where to touch a pile of the notation: a column on its exposed card, a freecell, or the
// homecell the carried card fits (the first one when none is carried).
inline Point pilePoint(char name, const Card* carried) {
    GameBoard& game = gameBoard();
    if (name >= '1' && name <= '8') {
        int32_t c = name - '1';
        int32_t size = game.columns[c].iSize;
        return inside(columnPosition(game, c, size > 0 ? size - 1 : 0));
    }
    if (name >= 'a' && name <= 'd') {
        return inside(freecellPosition(game, name - 'a'));
    }
    int32_t home = carried != nullptr ? homecellFor(game, *carried) : 0;
    return inside(homecellPosition(game, home < 0 ? 0 : home));
}

// The card a move from the pile of the notation would take first.
inline Card* topOf(char name) {
    GameBoard& game = gameBoard();
    if (name >= 'a' && name <= 'd') {
        return game.freecells[name - 'a'];
    }
    return topCard(game, name - '1');
}

// Press, two movements and the release, each in a frame's wait of its own; or, a millisecond
// apart, all in one wait, as a fast drag arrives, or one made while cards fly (their flights
// take no messages).
inline void dragThroughFrames(Point from, Point to, uint32_t apart = 20) {
    uint32_t now = GetTickCount() + 1;
    headless::scheduleStylusDown(now, from.x, from.y);
    headless::scheduleStylusMove(now + apart, (from.x + to.x) / 2, (from.y + to.y) / 2 + 6);
    headless::scheduleStylusMove(now + 2 * apart, to.x, to.y);
    headless::scheduleStylusUp(now + 3 * apart, to.x, to.y);
    for (int k = 0; k < 6; ++k) {
        runFrame();
    }
}

// A move of the notation made by dragging its cards, or by a tap on each pile.
inline void dragPiles(const std::string& move) {
    dragThroughFrames(pilePoint(move[0], nullptr), pilePoint(move[1], topOf(move[0])));
}

inline void tapPiles(const std::string& move) {
    const Card* carried = topOf(move[0]);
    tapThroughFrames(pilePoint(move[0], nullptr));
    tapThroughFrames(pilePoint(move[1], carried));
}
