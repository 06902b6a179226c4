#pragma once

// A full disk on demand: tests make the n-th write from now fail (n = 1 is the next one);
// 0 turns it off. The file layer asks before every write it makes; a write made to fail leaves
// errno as a full disk does.
void setFailingWrite(int n);
bool nextWriteFails();

// A kill on demand: the n-th step of a save from now (n = 1 is the next one) ends the process at
// once with SIGKILL, as a kill at that moment would; 0 turns it off. A step is each change a
// save makes on the disk: the temporary file made, each write, a truncation, the flush, the
// rename and the folder's flush. The file layer passes each step here before it takes it.
void setKilledAtSaveStep(int n);
void passSaveStep();
// A folder that takes no new file on demand, as a read-only root: while set to an errno value,
// every temporary file a save would make fails with it; 0 turns it off.
void refuseSaves(int error);
int saveRefusal();
