#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameObjects.h"
#include "persist/SettingsRecord.h"
#include "platform/headless/Headless.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "tests/fakes/FakeView.h"

// The game board with a settings record in memory, in play (state 4) with autoplay off.
// Boards are laid out from card texts such as "KS QH JC" (bottom card first), with the
// shoe's own cards.
class Board : public testing::Test {
protected:
    GameBoard& game = gameBoard();

    void SetUp() override {
        test::makeSettingsRecord(6, false);
        settings().state = AppState::playing;
        settings().autoplayEnabled = 0;
        game.clearBoard();
        fake::clearCalls();
    }

    SettingsRecord& settings() { return settingsRecord(); }

    Card* card(const std::string& text) {
        for (int32_t k = 0; k < game.shoe->cards.iSize; ++k) {
            if (cardText(*game.shoe->cards.iData[k]) == text) {
                return game.shoe->cards.iData[k];
            }
        }
        ADD_FAILURE() << "no card " << text;
        return nullptr;
    }

    static std::vector<std::string> words(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> found;
        for (std::string word; in >> word;) {
            found.push_back(word);
        }
        return found;
    }

    void setColumn(int32_t column, const std::string& cards) {
        game.columns[column].setSize(0);
        for (const std::string& text : words(cards)) {
            game.columns[column][game.columns[column].iSize] = card(text);
        }
    }

    // One card in each column from the first given one on.
    void fillColumns(int32_t first, std::initializer_list<const char*> cards) {
        for (const char* text : cards) {
            setColumn(first++, text);
        }
    }

    void setFreecell(int32_t freecell, const std::string& text) { game.freecells[freecell] = card(text); }

    // The homecell holds its suit's ace up to the given card.
    void setHomecellUpTo(int32_t homecell, const std::string& text) {
        Card* top = card(text);
        game.homecells[homecell].setSize(0);
        for (int32_t rank = 0; rank <= top->rank; ++rank) {
            std::string name = cardText(BasicCard(rank, top->suit, 1));
            game.homecells[homecell][rank] = card(name);
        }
    }

    // The homecells' top cards, "-" for an empty one, such as "KC QD - AH".
    void setHomecells(const std::string& tops) {
        std::vector<std::string> cards = words(tops);
        for (int32_t h = 0; h < kHomecells && h < static_cast<int32_t>(cards.size()); ++h) {
            game.homecells[h].setSize(0);
            if (cards[static_cast<size_t>(h)] != "-") {
                setHomecellUpTo(h, cards[static_cast<size_t>(h)]);
            }
        }
    }

    static std::string pileText(const GVector<Card*>& cards) {
        std::string text;
        for (int32_t k = 0; k < cards.iSize; ++k) {
            text += (k == 0 ? "" : " ") + cardText(*cards.iData[k]);
        }
        return text;
    }

    std::string columnText(int32_t column) { return pileText(game.columns[column]); }
    std::string homecellText(int32_t homecell) { return pileText(game.homecells[homecell]); }

    std::string freecellText() {
        std::string text;
        for (int32_t f = 0; f < kFreecells; ++f) {
            text += (f == 0 ? "" : " ") + (game.freecells[f] == nullptr ? std::string("-") : cardText(*game.freecells[f]));
        }
        return text;
    }

    // The whole board, one pile a line: columns, then freecells, then homecells.
    std::string boardText() {
        std::string text;
        for (int32_t c = 0; c < kColumns; ++c) {
            text += columnText(c) + "\n";
        }
        text += freecellText() + "\n";
        for (int32_t h = 0; h < kHomecells; ++h) {
            text += homecellText(h) + "\n";
        }
        return text;
    }

    bool execute(Move* move) { return game.executeMove(move); }

    // The requests for a sound file; the error sound is the system's default sound.
    size_t soundsOf(const std::string& fileName) {
        size_t made = 0;
        for (const auto& sound : headless::sounds()) {
            made += sound.path.find(fileName) != std::string::npos ? 1 : 0;
        }
        return made;
    }

    size_t errorSounds() { return soundsOf("Default.wav"); }
};
