// Drag and drop on the whole program over the headless backend: each drop is held against the
// same move made by two taps, and a game is won by dragging alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/PilePositions.h"
#include "tests/e2e/PlayHelpers.h"
#include "tests/support/FrameTap.h"
#include "tests/support/GoldenFrame.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"

namespace {

// Black 9 8 7 on column 1 with a red ten on column 2; a black ace over a red three on column 3;
// a red six on column 4; a black king alone on column 5; a red ace under a black four on column
// 7 and a red five on column 8. Freecell a holds a black five, b the red two whose ace is home.
void layOutEveryKindOfMove(GameBoard& game) {
    game.clearBoard();
    const int32_t columns[kColumns][3][2] = {
        {{8, 0}, {7, 1}, {6, 0}}, {{9, 1}}, {{2, 3}, {0, 2}}, {{5, 3}}, {{12, 2}}, {}, {{0, 3}, {3, 0}}, {{4, 3}}};
    const int32_t sizes[kColumns] = {3, 1, 2, 1, 1, 0, 2, 1};
    for (int32_t c = 0; c < kColumns; ++c) {
        for (int32_t k = 0; k < sizes[c]; ++k) {
            game.columns[c][k] = cardOf(columns[c][k][0], columns[c][k][1]);
        }
    }
    game.freecells[0] = cardOf(4, 0);
    game.freecells[1] = cardOf(1, 1);
    game.homecells[0][0] = cardOf(0, 1);
}

class Drag : public WholeProgram {
protected:
    void SetUp() override {
        WholeProgram::SetUp();
        tapThroughFrames(Point(120, 160));  // out of the splash
        runFrame();
        tapThroughFrames(Point(120, 200));  // the whole deal at once
        ASSERT_EQ(settingsRecord().state, AppState::playing);
    }

    static void pressKey(int32_t code) {
        headless::scheduleKeyDown(GetTickCount() + 1, code);
        headless::scheduleKeyUp(GetTickCount() + 2, code);
        runFrame();
        runFrame();
    }

    // Every pile's cards, the history's moves and the last message.
    static std::string board() {
        GameBoard& game = gameBoard();
        auto name = [](const Card* card) {
            return card == nullptr ? std::string("--") : std::to_string(card->rank) + "/" + std::to_string(card->suit);
        };
        std::string text = "cells";
        for (int32_t f = 0; f < kFreecells; ++f) {
            text += " " + name(game.freecells[f]);
        }
        for (int32_t h = 0; h < kHomecells; ++h) {
            text += " home" + std::to_string(h) + ":" + std::to_string(game.homecells[h].iSize);
        }
        for (int32_t c = 0; c < kColumns; ++c) {
            text += "\ncolumn" + std::to_string(c);
            for (int32_t k = 0; k < game.columns[c].iSize; ++k) {
                text += " " + name(game.columns[c][k]);
            }
        }
        text += "\nhistory " + std::to_string(game.currentMove) + " of " + std::to_string(game.moveHistory.iSize);
        for (int32_t k = 0; k < game.moveHistory.iSize; ++k) {
            const Move& move = *game.moveHistory[k];
            text += std::string("\n") + typeid(move).name() + " " + std::to_string(move.source) + ">" +
                    std::to_string(move.destination);
        }
        return text + "\nmessage " + game.messageBuffer;
    }

    // The sound files and buffers asked for since the given count.
    static std::vector<std::string> soundsSince(size_t from) {
        std::vector<std::string> heard;
        for (size_t k = from; k < headless::sounds().size(); ++k) {
            heard.push_back(headless::sounds()[k].kind + " " + headless::sounds()[k].path);
        }
        return heard;
    }

    struct Outcome {
        std::string afterMove;
        std::vector<std::string> sounds;
        std::string afterUndo;
    };

    // The board laid out, the move made one way, then undone with the left arrow.
    static Outcome play(const std::function<void(GameBoard&)>& layOut, const std::function<void()>& move) {
        GameBoard& game = gameBoard();
        layOut(game);
        game.sourceKind = kNoPile;
        game.messageBuffer[0] = '\0';
        size_t heard = headless::sounds().size();
        move();
        Outcome outcome{board(), soundsSince(heard), ""};
        pressKey(key::left);
        outcome.afterUndo = board();
        return outcome;
    }
};

TEST_F(Drag, EachDropMakesTheMoveTwoTapsMakeAndUndoesAsTheyDo) {
    struct Case {
        const char* what;
        std::string move;
        void (*layOut)(GameBoard&);
        bool autoplay;
        bool moves;
    };
    const Case cases[] = {
        {"column to freecell", "5c", layOutEveryKindOfMove, false, true},
        {"column to an empty column", "56", layOutEveryKindOfMove, false, true},
        {"a run of three onto a column", "12", layOutEveryKindOfMove, false, true},
        {"column to homecell", "3h", layOutEveryKindOfMove, false, true},
        {"freecell to column", "a4", layOutEveryKindOfMove, false, true},
        {"freecell to homecell", "bh", layOutEveryKindOfMove, false, true},
        {"a card that does not fit", "14", layOutEveryKindOfMove, false, false},
        {"freecell onto a taken freecell", "ab", layOutEveryKindOfMove, false, false},
        {"a run larger than the room", "12", layOutARunWithRoomForOneCard, false, false},
        {"a move that autoplay follows", "78", layOutEveryKindOfMove, true, true},
    };
    for (const Case& c : cases) {
        settingsRecord().autoplayEnabled = c.autoplay ? 1 : 0;
        Outcome tapped = play(c.layOut, [&] { tapPiles(c.move); });
        Outcome dragged = play(c.layOut, [&] { dragPiles(c.move); });
        EXPECT_EQ(dragged.afterMove, tapped.afterMove) << c.what;
        EXPECT_EQ(dragged.sounds, tapped.sounds) << c.what;
        EXPECT_EQ(dragged.afterUndo, tapped.afterUndo) << c.what;
        c.layOut(gameBoard());
        EXPECT_EQ(dragged.afterMove != board(), c.moves) << c.what;
        EXPECT_EQ(gameBoard().sourceKind, kNoPile) << c.what << ": the cards went back";
    }
}

// Let go on any homecell, the cards go where the H key sends them: to the homecell their card
// fits. One that fits none is refused where it was let go, as two taps there refuse it; and a
// tap on another suit's homecell stays refused, as on the handheld.
TEST_F(Drag, ADropOnAnyHomecellSendsTheCardToItsOwnAsTheHomeKeyDoes) {
    settingsRecord().autoplayEnabled = 0;
    auto dragToHomecell = [](char from, int32_t homecell) {
        dragThroughFrames(pilePoint(from, nullptr), inside(homecellPosition(gameBoard(), homecell)));
    };
    auto tapHomecell = [](char from, int32_t homecell) {
        tapThroughFrames(pilePoint(from, nullptr));
        tapThroughFrames(inside(homecellPosition(gameBoard(), homecell)));
    };
    struct Case {
        const char* what;
        char from;
        int32_t homecell;  // where it is let go
    };
    const Case cases[] = {
        {"the red two on an empty homecell", 'b', 3},
        {"the black ace on the red ace", '3', 0},
        {"the red six, which fits none", '4', 2},
    };
    for (const Case& c : cases) {
        Outcome byKeys = play(layOutEveryKindOfMove, [&] { typeKeys(std::string(1, c.from) + "h"); });
        Outcome dropped = play(layOutEveryKindOfMove, [&] { dragToHomecell(c.from, c.homecell); });
        EXPECT_EQ(dropped.afterMove, byKeys.afterMove) << c.what;
        EXPECT_EQ(dropped.afterUndo, byKeys.afterUndo) << c.what;
        EXPECT_EQ(gameBoard().sourceKind, kNoPile) << c.what;
    }
    layOutEveryKindOfMove(gameBoard());
    tapHomecell('b', 3);
    EXPECT_EQ(gameBoard().homecells[3].iSize, 0);
    EXPECT_EQ(gameBoard().freecells[1], cardOf(1, 1));  // refused, and still picked up
    EXPECT_EQ(gameBoard().sourceKind, kCellPile);
}

// However late the frames read it, a gesture is the one the stylus made: each of its events
// keeps its place, so the press lifts the card it was made on and the release drops it.
TEST_F(Drag, ADragThatArrivesAllAtOnceIsTheSameDrag) {
    settingsRecord().autoplayEnabled = 0;
    for (std::string move : {"5c", "12", "a4", "14"}) {
        Outcome spaced = play(layOutEveryKindOfMove, [&] { dragPiles(move); });
        Outcome atOnce = play(layOutEveryKindOfMove, [&] {
            dragThroughFrames(pilePoint(move[0], nullptr), pilePoint(move[1], topOf(move[0])), 1);
        });
        EXPECT_EQ(atOnce.afterMove, spaced.afterMove) << move;
        EXPECT_EQ(atOnce.sounds, spaced.sounds) << move;
        EXPECT_EQ(gameBoard().sourceKind, kNoPile) << move;
    }
}

// Only the cards of the autoplay after the drop fly; the dropped card is laid down at once.
TEST_F(Drag, TheDroppedCardsFlyNowhereAndWhatAutoplaySendsHomeFlies) {
    auto framesOf = [&](bool autoplay) {
        settingsRecord().autoplayEnabled = autoplay ? 1 : 0;
        layOutEveryKindOfMove(gameBoard());
        int presents = headless::presentCount();
        dragPiles("78");
        return headless::presentCount() - presents;
    };
    int dropped = framesOf(false);
    int followed = framesOf(true);
    EXPECT_LE(dropped, 6);  // no more than the frames themselves
    EXPECT_GT(followed, dropped + 6);
}

TEST_F(Drag, ARefusedDropFliesTheCardsBackAndADropOffThePilesPutsThemBackSilently) {
    GameBoard& game = gameBoard();
    settingsRecord().autoplayEnabled = 0;
    layOutEveryKindOfMove(game);
    std::string before = board();
    int presents = headless::presentCount();
    dragPiles("14");
    EXPECT_EQ(board(), before);
    EXPECT_GT(headless::presentCount() - presents, 6);

    size_t heard = headless::sounds().size();
    presents = headless::presentCount();
    dragThroughFrames(pilePoint('1', nullptr), Point(120, 35));  // between the menu bar and the cells
    EXPECT_EQ(board(), before);
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_EQ(soundsSince(heard).size(), 1u);  // the pickup's click alone
    EXPECT_GT(headless::presentCount() - presents, 6);

    // Let go off the window: the cards go back all the same.
    dragThroughFrames(pilePoint('1', nullptr), Point(-30, 400));
    EXPECT_EQ(board(), before);
    EXPECT_EQ(game.sourceKind, kNoPile);
}

// The pickup is a tap from nothing selected: a card picked up before by a tap is let go.
TEST_F(Drag, ADragFromAnotherPileLetsGoOfTheCardATapPickedUp) {
    GameBoard& game = gameBoard();
    settingsRecord().autoplayEnabled = 0;
    layOutEveryKindOfMove(game);
    tapThroughFrames(pilePoint('5', nullptr));
    ASSERT_EQ(game.sourceIndex, 4);
    dragPiles("12");
    EXPECT_EQ(game.columns[0].iSize, 0);
    EXPECT_EQ(game.columns[1].iSize, 4);
    EXPECT_EQ(game.columns[4].iSize, 1);
    EXPECT_EQ(game.sourceKind, kNoPile);
}

TEST_F(Drag, AMovementOfFourPixelsOrLessStaysATap) {
    GameBoard& game = gameBoard();
    settingsRecord().autoplayEnabled = 0;
    layOutEveryKindOfMove(game);
    Point from = pilePoint('5', nullptr);
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, from.x, from.y);
    headless::scheduleStylusMove(now + 21, from.x + 4, from.y);
    headless::scheduleStylusMove(now + 41, from.x, from.y + 4);
    headless::scheduleStylusUp(now + 61, from.x + 2, from.y + 3);
    for (int k = 0; k < 5; ++k) {
        runFrame();
    }
    EXPECT_EQ(game.sourceKind, kColumnPile);  // the tap picked the king up
    EXPECT_EQ(game.sourceIndex, 4);
    tapThroughFrames(pilePoint('6', nullptr));
    EXPECT_EQ(game.columns[5].iSize, 1);
}

// A stylus or a finger wobbles: a press and release on one pile with a slide of a few pixels
// between does what the tap does, with the selection the tap would have found.
TEST_F(Drag, ASlideThatEndsOnThePileItStartedFromIsATapThere) {
    struct Case {
        const char* what;
        char selectedBefore;  // tapped first; 0 for nothing
        char pile;
    };
    const Case cases[] = {
        {"a column's card picked up", 0, '5'},
        {"a freecell's card picked up", 0, 'a'},
        {"the freecell card picked up before goes onto the column", 'a', '4'},
        {"the freecell card picked up before gives way to another freecell's", 'a', 'b'},
        {"the column picked up before is let go", '5', '5'},
    };
    GameBoard& game = gameBoard();
    settingsRecord().autoplayEnabled = 0;
    auto outcome = [&](const Case& c, bool slid) {
        layOutEveryKindOfMove(game);
        game.sourceKind = kNoPile;
        if (c.selectedBefore != 0) {
            tapThroughFrames(pilePoint(c.selectedBefore, nullptr));
        }
        Point at = pilePoint(c.pile, nullptr);
        if (slid) {
            uint32_t now = GetTickCount();
            headless::scheduleStylusDown(now + 1, at.x, at.y);
            headless::scheduleStylusMove(now + 21, at.x + 6, at.y);
            headless::scheduleStylusUp(now + 41, at.x + 6, at.y + 1);
            for (int k = 0; k < 5; ++k) {
                runFrame();
            }
        } else {
            tapThroughFrames(at);
        }
        return board() + "\nselected " + std::to_string(game.sourceKind) + " " + std::to_string(game.sourceIndex);
    };
    for (const Case& c : cases) {
        std::string tapped = outcome(c, false);
        EXPECT_EQ(outcome(c, true), tapped) << c.what;
    }
}

TEST_F(Drag, APressOnTheMenuBarOpensTheMenuAsATapDoes) {
    dragThroughFrames(Point(12, 6), Point(20, 14));  // nine pixels on, all on "Game"
    ASSERT_NE(menuBar().openTitle(), nullptr);
    EXPECT_STREQ(menuBar().openTitle()->label(), "Game");
    EXPECT_EQ(gameBoard().sourceKind, kNoPile);
}

TEST_F(Drag, ALiftedRunIsDrawnHighlightedUnderTheStylusAboveEverything) {
    settingsRecord().autoplayEnabled = 0;
    layOutEveryKindOfMove(gameBoard());
    Point from = pilePoint('1', nullptr);
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, from.x, from.y);
    headless::scheduleStylusMove(now + 21, from.x + 100, from.y + 150);
    for (int k = 0; k < 3; ++k) {
        runFrame();
    }
    renderFrame(gameBoard(), GetScreenSurface());
    expectGoldenFrame(0x329e4d69u, "dragged-run");
}

TEST_F(Drag, AGameIsWonByDraggingAlone) {
    int32_t played = 0;
    for (const std::string& move : gameOneSolution()) {
        if (settingsRecord().state != AppState::playing) {
            break;
        }
        int32_t before = gameBoard().currentMove;
        dragPiles(move);
        ASSERT_GT(gameBoard().currentMove, before) << "move " << played << " " << move << " was not made";
        ++played;
    }
    EXPECT_EQ(settingsRecord().state, AppState::won);
    EXPECT_EQ(settingsRecord().gamesWon, 1);
}

}  // namespace
