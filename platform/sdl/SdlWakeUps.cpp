/*
 * Runs one thread that sleeps on the end signals, on later copies' requests and on a stop
 * descriptor, and turns the first two into SDL events. The signals are blocked first, then SDL
 * starts, then the thread. What the thread learns is noted in atomic flags before the event is
 * pushed, so the woken pump finds it. When the thread cannot start, handlers catch the signals and
 * the pump asks for later copies itself.
 */
#include "platform/sdl/SdlWakeUps.h"

#include <SDL.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/InstanceLock.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlSignals.h"

namespace {

int gSignals = -1;
int gStop = -1;
Uint32 gWakeEvent = 0;
pthread_t gThread{};
std::atomic<bool> gRunning{false};
std::atomic<bool> gLaterCopyAsked{false};

// The event itself says nothing: the wait ends, and the pump finds what the thread noted.
void wake() {
    SDL_Event event{};
    event.type = gWakeEvent;
    SDL_PushEvent(&event);
}

bool stopAsked(int timeout) {
    pollfd stop{gStop, POLLIN, 0};
    return poll(&stop, 1, timeout) > 0;
}

// A box that is up when the game is to end is ended, again for as long as it stays up: its
// process may not have started yet.
void endTheBox() {
    while (systemBoxIsUp()) {
        endSystemBox();
        // The wait for a stop is also the 10 ms pause between tries; the stop stays readable, so
        // watch sees it next and returns.
        if (stopAsked(10)) {
            return;
        }
    }
}

void* watch(void*) {
    enum { stop, signals, laterCopies };
    pollfd watched[] = {{gStop, POLLIN, 0}, {gSignals, POLLIN, 0}, {instanceListener(), POLLIN, 0}};
    // The listener stands last, so a count of 2 leaves it out of the poll.
    nfds_t count = watched[laterCopies].fd >= 0 ? 3 : 2;
    for (;;) {
        if (poll(watched, count, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return nullptr;
        }
        if (watched[stop].revents != 0) {
            return nullptr;
        }
        if (watched[signals].revents != 0) {
            readEndSignals(gSignals);
            wake();
            endTheBox();
        }
        if (count == 3 && (watched[laterCopies].revents & (POLLERR | POLLNVAL)) != 0) {
            // A broken listener would make every poll return at once; dropping it lets the thread
            // sleep on the other two.
            count = 2;
        } else if (count == 3 && watched[laterCopies].revents != 0 && takeActivationRequest()) {
            gLaterCopyAsked = true;
            wake();
        }
    }
}

void closeDescriptor(int& descriptor) {
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
}

bool startThread() {
    gWakeEvent = SDL_RegisterEvents(1);
    gStop = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (gWakeEvent == static_cast<Uint32>(-1) || gStop < 0 || pthread_create(&gThread, nullptr, watch, nullptr) != 0) {
        closeDescriptor(gStop);
        return false;
    }
    pthread_setname_np(gThread, "wake-ups");
    return true;
}

}  // namespace

void prepareWakeUps() {
    if (gSignals < 0) {
        gSignals = blockEndSignals();
    }
}

void startWakeUps() {
    if (gRunning) {
        return;
    }
    if (gSignals < 0 || !startThread()) {
        closeDescriptor(gSignals);
        // The signals may still be blocked here; this installs the handlers and unblocks them.
        catchEndSignals();
        return;
    }
    gRunning = true;
    static bool registered = false;
    if (!registered) {
        // The thread posts SDL's events: it ends before SDL does.
        std::atexit(stopWakeUps);
        registered = true;
    }
}

void stopWakeUps() {
    if (!gRunning) {
        return;
    }
    uint64_t one = 1;
    // Nothing reads this count back, so the descriptor stays readable for both polls that look at
    // it, in watch and in endTheBox.
    [[maybe_unused]] ssize_t written = write(gStop, &one, sizeof one);
    pthread_join(gThread, nullptr);
    closeDescriptor(gStop);
    gRunning = false;
}

bool wakeUpsRunning() {
    return gRunning;
}

bool takeLaterCopysRequest() {
    if (!gRunning) {
        return takeActivationRequest();
    }
    return gLaterCopyAsked.exchange(false);
}
