#pragma once

// A full disk on demand: tests make the n-th write from now fail (n = 1 is the next one);
// 0 turns it off. The file layer asks before every write it makes; a write made to fail leaves
// errno as a full disk does.
void setFailingWrite(int n);
bool nextWriteFails();

// A folder that takes no new file on demand, as a read-only root: while set to an errno value,
// every temporary file a save would make fails with it; 0 turns it off.
void refuseSaves(int error);
int saveRefusal();
