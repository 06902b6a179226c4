/*
 * Turns end signals into two flags that can be polled. They come in through a descriptor or a
 * handler, and both ways end in noteEndSignal. Taking clears one flag; the other stays set.
 */
#include "platform/sdl/SdlSignals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

// Lock-free, so a handler may set them too.
std::atomic<bool> gEndAsked{false};
std::atomic<bool> gEndArrived{false};

// SIGUSR1 and SIGUSR2 end a process that does not catch them: the game saves first for them too.
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2};

sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

void noteEndSignal() {
    gEndArrived = true;
    gEndAsked = true;
}

void onEndSignal(int) {
    noteEndSignal();
}

}  // namespace

int blockEndSignals() {
    sigset_t set = endSignals();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) {
        return -1;
    }
    int descriptor = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (descriptor < 0) {
        // With no descriptor to read them from, blocked signals would stay pending unseen.
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
    return descriptor;
}

void readEndSignals(int descriptor) {
    signalfd_siginfo info{};
    // The descriptor does not block, so the read fails once it is drained and the loop ends.
    while (read(descriptor, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        noteEndSignal();
    }
}

void catchEndSignals() {
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndSignals) {
        sigaction(signal, &action, nullptr);
    }
    sigset_t set = endSignals();
    // Unblocked only after the handlers are in place: a signal already pending arrives at once and
    // would otherwise end the process.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool takeEndSignal() {
    return gEndAsked.exchange(false);
}

bool endSignalArrived() {
    return gEndArrived;
}
