#pragma once

// One copy of the game at a time on a device root. The first copy holds a lock on a file in the
// root and listens on a socket there that only its own user may reach; a second copy finds the
// lock, asks the first to come to the front, and leaves without changing any file. A root that
// cannot hold the lock file has its lock and socket in the user's runtime folder instead
// ($XDG_RUNTIME_DIR, else the temporary folder), named for the user and the root.
enum class InstanceRole { first, second };

InstanceRole claimInstance();

// The first copy: whether a second one has asked it to come to the front since the last call.
bool takeActivationRequest();

// The socket later copies call, for a caller that waits on it; -1 when there is none.
int instanceListener();

// Lets go of the lock and the socket.
void releaseInstance();
