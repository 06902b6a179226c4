#include "panels/HelpText.h"

const char kHelpText[] =
    "%%Hardware Keys\n"
    "|\x16  restart game\n"
    "|\x17  exit\n"
    "\x14   undo\n"
    "\x15   redo\n"
    "\n"
    "\n"
    "%%Strategy\n"
    "Use undo and redo to explore the game options.";
