#include "platform/sdl/SdlLostDisplay.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/InstanceLock.h"
#include "platform/sdl/SdlSignals.h"

namespace {

void (*gSave)() = nullptr;
pid_t gGame = 0;
std::atomic_flag gEnding = ATOMIC_FLAG_INIT;

// A save cut short by the bound leaves the file it was replacing as it was.
constexpr suseconds_t kBoundMicroseconds = 900000;

void endAtOnce(int) {
    _exit(1);
}

void boundTheEnd() {
    struct sigaction action {};
    action.sa_handler = endAtOnce;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr);
    itimerval bound{};
    bound.it_value.tv_usec = kBoundMicroseconds;
    setitimer(ITIMER_REAL, &bound, nullptr);
}

// Xlib calls this from inside the call that found the server gone, and ends the process itself
// if it returns: through exit(), whose handlers (SDL_Quit among them) speak to the dead
// connection again and never finish. So it never returns, and ends without those handlers.
int onLostConnection(Display*) {
    // A system box's process, forked with this handler, only ends.
    if (getpid() != gGame) {
        _exit(1);
    }
    // Another thread is already ending the game.
    if (gEnding.test_and_set()) {
        for (;;) {
            pause();
        }
    }
    boundTheEnd();
    catchEndSignals();
    std::fputs("korvalis: the display was lost; the game saves and ends\n", stderr);
    if (gSave != nullptr) {
        gSave();
    }
    releaseInstance();
    _exit(1);
}

}  // namespace

// The handler is Xlib's one for the whole process, so SDL's connection, made through the same
// library, has it too; SDL sets none of its own.
void endOnLostDisplay(void (*save)()) {
    gSave = save;
    gGame = getpid();
    XSetIOErrorHandler(onLostConnection);
}
