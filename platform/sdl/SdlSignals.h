#pragma once

// SIGTERM, SIGINT, a terminal that closes (SIGHUP), a quit from the keyboard (SIGQUIT), SIGUSR1
// and SIGUSR2 end the game as the close button does: saving first, then in order.

// Blocks the six signals in the calling thread and so in every thread it starts later: called
// before SDL starts any. They wait on the returned descriptor, for a thread to read; -1 when
// there is none, and the signals are then caught as below.
int blockEndSignals();

// Reads what waits on the descriptor and notes each end signal among it.
void readEndSignals(int descriptor);

// Without a descriptor: a handler notes the signals, and the message pump looks for them.
void catchEndSignals();

// Whether an end signal arrived since the last take.
bool takeEndSignal();

// Whether one ever arrived: the game is then ending, and asks nothing more of the player.
bool endSignalArrived();
