#pragma once

// Whether a system box is up.
bool systemBoxIsUp();

// Ends the box that is up: its process goes, and the box returns as if it had been closed.
void endSystemBox();
