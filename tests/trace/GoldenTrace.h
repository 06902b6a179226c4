#pragma once

#include <string>
#include <vector>

// A trace held against its golden text, traces/<name>.txt in this folder, one line an event.
// The first line that differs is shown with its neighbours on both sides.
//
// To write the golden texts again after a change of behaviour made on purpose, run the test with
// KORVALIS_WRITE_TRACES=1 and review the diff of traces/: each case then writes its file and
// fails, so the variable is never left on unnoticed.
void expectTrace(const std::string& name, const std::vector<std::string>& lines);

// Where the two differ: the first differing line and its neighbours, empty when they agree.
std::string traceDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual);
