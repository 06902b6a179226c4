#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/DevicePath.h"

namespace {

int gLock = -1;
int gListener = -1;
std::string gSocketPath;

std::string lockPath() {
    return deviceRoot() + "/korvalis.lock";
}

std::string socketPath() {
    return deviceRoot() + "/korvalis.sock";
}

// False when the path does not fit a socket address; the lock alone then keeps copies apart.
bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void askFirstCopyToComeForward() {
    sockaddr_un address{};
    int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection >= 0 && socketAddress(socketPath(), address) &&
        ::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char request[] = "activate\n";
        [[maybe_unused]] ssize_t sent = ::send(connection, request, sizeof request - 1, MSG_NOSIGNAL);
    }
    if (connection >= 0) {
        ::close(connection);
    }
}

void listenForLaterCopies() {
    sockaddr_un address{};
    gSocketPath = socketPath();
    if (!socketAddress(gSocketPath, address)) {
        return;
    }
    gListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (gListener < 0) {
        return;
    }
    // A socket left by a copy that crashed is stale: the lock says no copy holds it now.
    ::unlink(gSocketPath.c_str());
    mode_t previous = ::umask(0177);
    bool bound = ::bind(gListener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(gListener, 4) != 0) {
        ::close(gListener);
        gListener = -1;
    }
}

// Only a copy started by the same user may bring the game forward.
bool fromSameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

}  // namespace

InstanceRole claimInstance() {
    // An existing lock file is only opened, never created or changed, by a second copy.
    int lock = ::open(lockPath().c_str(), O_RDWR | O_CLOEXEC);
    if (lock < 0) {
        lock = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        askFirstCopyToComeForward();
        return InstanceRole::second;
    }
    // Without a lock file (a root that cannot be written) the game still runs.
    gLock = lock;
    listenForLaterCopies();
    return InstanceRole::first;
}

bool takeActivationRequest() {
    if (gListener < 0) {
        return false;
    }
    bool asked = false;
    for (;;) {
        int connection = ::accept4(gListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            return asked;
        }
        asked = asked || fromSameUser(connection);
        ::close(connection);
    }
}

void releaseInstance() {
    if (gListener >= 0) {
        ::close(gListener);
        ::unlink(gSocketPath.c_str());
        gListener = -1;
    }
    if (gLock >= 0) {
        ::close(gLock);
        gLock = -1;
    }
}
