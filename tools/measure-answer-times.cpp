// Times how fast the game's window answers, as the X server sees it, for measure-idle-wakeups.sh:
//   answer-times raise WINDOW PROGRAM  starts PROGRAM (a second copy) and waits for the window to
//                                       be brought forward
//   answer-times close WINDOW           asks the window to close, as a window manager does, and
//                                       waits for it to go
// Prints the milliseconds from the request to the answer.
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Without a window manager the raise shows only as the request to a window manager to activate
// the window, sent to the root window; with one, the window's state or place changes.
bool isBroughtForward(const XEvent& event, Window window) {
    if (event.type == ClientMessage) {
        return event.xclient.window == window;
    }
    return event.type == PropertyNotify || event.type == ConfigureNotify || event.type == MapNotify;
}

int timeRaise(Display* display, Window window, char* program) {
    XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    Clock::time_point from = Clock::now();
    pid_t second = fork();
    if (second == 0) {
        char* arguments[] = {program, nullptr};
        execv(program, arguments);
        _exit(127);
    }
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (!isBroughtForward(event, window));
    std::printf("%.1f\n", millisecondsSince(from));
    int status = 0;
    waitpid(second, &status, 0);
    return 0;
}

int timeClose(Display* display, Window window) {
    XSelectInput(display, window, StructureNotifyMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    XSync(display, False);
    Clock::time_point from = Clock::now();
    XSendEvent(display, window, False, NoEventMask, &request);
    XFlush(display);
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != DestroyNotify && event.type != UnmapNotify);
    std::printf("%.1f\n", millisecondsSince(from));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || argc < 3) {
        std::fprintf(stderr, "usage: answer-times raise WINDOW PROGRAM | close WINDOW (under an X server)\n");
        return 2;
    }
    auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 10));
    if (std::strcmp(argv[1], "raise") == 0 && argc == 4) {
        return timeRaise(display, window, argv[3]);
    }
    if (std::strcmp(argv[1], "close") == 0) {
        return timeClose(display, window);
    }
    return 2;
}
