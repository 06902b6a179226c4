#pragma once

// A terminal that closes (SIGHUP) or a quit from the keyboard (SIGQUIT) ends the game as SIGTERM
// and SIGINT do, which SDL already turns into a quit: saving first, then in order.
void catchHangUpAndQuit();

// Whether such a signal arrived since the last take.
bool takeEndSignal();
