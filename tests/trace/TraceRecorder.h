#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/BoardView.h"

// One line an event of a running game, in the order the events happened: what the board view
// was asked (flights, messages, redraws, the deal's start), the sounds asked for and every file
// a save replaced, with its contents. The test writes a line of its own before each action.
namespace trace {

// Starts an empty trace of the program running on the given device root; the view below and
// the file layer's renames record into it from now on.
void begin(const std::filesystem::path& root);

// Stops recording and gives the trace.
std::vector<std::string> end();

// Adds a line of the test's own, such as the action about to be taken.
void note(const std::string& line);

// Adds a line with the contents of a file of the device root (a path relative to it), as a
// write of it shows them, for a file an earlier run left.
void noteFile(const std::string& relative);

// The board view the player sees, recording each thing the rules ask of it before doing it.
class TracingView : public BoardView {
public:
    void redrawBoard() override;
    void flyCard(Card* card, Point from, Point to, int32_t frames) override;
    void startDealAnimation() override;
    void showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOutMilliseconds) override;
};

}  // namespace trace
