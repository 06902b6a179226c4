#pragma once

#include <optional>
#include <string>

#include "solver/Answer.h"
#include "solver/Position.h"

// A search asked of another process (the page's solving worker) and its answer, as one line of
// text each, so they cross a message channel that carries only strings.
struct SearchRequest {
    Position position;
    bool autoplay = false;
    SearchBounds bounds;
};

std::string requestText(const SearchRequest& request);

// Nothing for a text that is not a whole request of a position this game can hold.
std::optional<SearchRequest> readRequest(const std::string& text);

std::string answerText(const Answer& answer);

// Nothing for a text that is not a whole answer.
std::optional<Answer> readAnswer(const std::string& text);
