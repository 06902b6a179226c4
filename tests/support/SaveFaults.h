#pragma once

// Faults on demand in the file layer's saves, watched through its save steps. Each call puts the
// one observer in place while any fault is set and takes it away once none is; the tests'
// listener clears them all around every test.

// A full disk: the n-th write of new contents from now fails (n = 1 is the next one) as a full
// disk fails it; 0 turns it off.
void setFailingWrite(int n);

// A kill: the n-th step of a save from now (n = 1 is the next one) ends the process at once with
// SIGKILL, as a kill at that moment would; 0 turns it off.
void setKilledAtSaveStep(int n);

// A folder that takes no new file, as a read-only root: while set to an errno value, every
// temporary file a save would make fails with it; 0 turns it off.
void refuseSaves(int error);

// None of the above.
void clearSaveFaults();
