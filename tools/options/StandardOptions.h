#pragma once

#include <string>

// What every program of the game answers alike on its command line. "--help" prints the usage
// and "--version" the program's name and version, both on standard output, and the program
// ends at once with 0. A wrong command line is named on standard error, followed by the
// usage, and the program ends with kUsageError.

constexpr int kUsageError = 2;

// The version of the game and its programs, as the build sets it.
const char* programVersion();

// Answers the first "--help" or "--version" among the arguments. False when there is neither.
bool answerStandardOption(int argc, char** argv, const char* program, const char* usage);

// Prints "program: problem" and the usage on standard error, and gives kUsageError.
int reportUsageError(const char* program, const std::string& problem, const char* usage);

// What is wrong with an argument nobody takes: an unknown option when it starts with '-', an
// argument too many otherwise.
std::string unknownArgument(const std::string& argument);
