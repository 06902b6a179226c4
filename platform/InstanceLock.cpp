#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/DevicePath.h"

namespace {

int gLock = -1;
int gListener = -1;
std::string gSocketPath;

// Where a copy keeps its lock and listens for later copies.
struct LockPlace {
    std::string lock;
    std::string socket;
};

LockPlace rootPlace() {
    std::string root = deviceRoot();
    return {root + "/korvalis.lock", root + "/korvalis.sock"};
}

// The user's runtime folder, when it is what it must be: the user's own, closed to others.
// Otherwise the temporary folder every system has.
std::string runtimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    struct stat status {};
    bool usable = folder != nullptr && folder[0] == '/' && ::stat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
                  status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
    return usable ? folder : "/tmp";
}

// A root that cannot hold the lock (it cannot be written, or something else lies where the lock
// file goes) is kept for one copy by a lock in the runtime folder, named for the user and for the
// root's path, so that every copy on that root finds the same one.
LockPlace fallbackPlace() {
    std::string root = deviceRoot();
    char* resolved = ::realpath(root.c_str(), nullptr);
    if (resolved != nullptr) {
        root = resolved;
        std::free(resolved);
    }
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : root) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char name[64];
    std::snprintf(name, sizeof name, "/korvalis-%u-%016llx", static_cast<unsigned>(::geteuid()),
                  static_cast<unsigned long long>(hash));
    std::string path = runtimeFolder() + name;
    return {path + ".lock", path + ".sock"};
}

// The lock file, made when missing: only a plain file of the user's own, not reached through a
// link (the temporary folder is open to everyone), and opened without waiting on a pipe. On a
// root that cannot be written an existing file is opened for reading, which is enough to lock it.
// -1 when there is none to be had.
int openLockFile(const std::string& path) {
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int lock = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600);
    if (lock < 0 && (errno == EACCES || errno == EROFS)) {
        lock = ::open(path.c_str(), O_RDONLY | flags);
    }
    struct stat status {};
    if (lock >= 0 && (::fstat(lock, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())) {
        ::close(lock);
        lock = -1;
    }
    return lock;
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

void askFirstCopyToComeForward(const std::string& socketPath) {
    sockaddr_un address{};
    int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection >= 0 && socketAddress(socketPath, address) &&
        ::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char request[] = "activate\n";
        [[maybe_unused]] ssize_t sent = ::send(connection, request, sizeof request - 1, MSG_NOSIGNAL);
    }
    if (connection >= 0) {
        ::close(connection);
    }
}

void listenForLaterCopies(const std::string& socketPath) {
    sockaddr_un address{};
    gSocketPath = socketPath;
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

// The lock in the root, else the one for the root in the runtime folder. An existing lock file is
// only opened, never changed, by a second copy.
InstanceRole claimInstance() {
    for (const LockPlace& place : {rootPlace(), fallbackPlace()}) {
        int lock = openLockFile(place.lock);
        if (lock < 0) {
            continue;
        }
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            gLock = lock;
            listenForLaterCopies(place.socket);
            return InstanceRole::first;
        }
        bool held = errno == EWOULDBLOCK;
        ::close(lock);
        if (held) {
            askFirstCopyToComeForward(place.socket);
            return InstanceRole::second;
        }
    }
    // Without a lock anywhere the game still runs.
    return InstanceRole::first;
}

bool takeActivationRequest() {
    if (gListener < 0) {
        return false;
    }
    // Asked at every look at the queue: a look without a caller must cost little, and a refused
    // accept makes and drops a whole socket.
    pollfd listener{gListener, POLLIN, 0};
    if (::poll(&listener, 1, 0) <= 0) {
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

int instanceListener() {
    return gListener;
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
