#include <algorithm>
#include <cstdlib>

#include "platform/BackBuffer.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/Window.h"
#include "platform/WindowMessageQueue.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlSignals.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlWakeUps.h"

namespace {

// How often a wait looks for signals and a second copy when nothing wakes it for them.
constexpr int32_t kLookMilliseconds = 250;

int floorDivide(int value, int divisor) {
    int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Window coordinates to back-buffer coordinates; outside the picture they run past the edges.
uint32_t backBufferPosition(int windowX, int windowY) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlScreen().window, &width, &height);
    SDL_Rect picture = letterbox(width, height);
    int scale = picture.w / kScreenWidth;
    return packPosition(floorDivide(windowX - picture.x, scale), floorDivide(windowY - picture.y, scale));
}

void translateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            postWindowMessage(msg::activate, msg::inactive, 0);
            postWindowMessage(msg::killFocus, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            postWindowMessage(msg::activate, msg::active, 0);
            postWindowMessage(msg::setFocus, 0, 0);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            postWindowMessage(msg::close, 0, 0);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The display keeps the last frame, also while the game is suspended.
            sdlScreen().needsRedraw = true;
            showTexture();
            break;
        default:
            break;
    }
}

// Full screen fills the desktop with the picture at its largest whole scale, centred on black.
void toggleFullScreen() {
    SDL_Window* window = sdlScreen().window;
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The new size arrives as an event, which shows the picture again.
    sdlScreen().needsRedraw = true;
}

// F11 belongs to the desktop: it switches full screen and never reaches the game.
bool isDesktopKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym != SDLK_F11) {
        return false;
    }
    if (event.type == SDL_KEYDOWN && event.repeat == 0) {
        toggleFullScreen();
    }
    return true;
}

void translateKey(const SDL_KeyboardEvent& event, uint32_t message) {
    if (isDesktopKey(event)) {
        return;
    }
    int32_t code = virtualKeyFor(event.keysym.sym);
    if (code != 0) {
        postWindowMessage(message, static_cast<uint32_t>(code), 0);
    }
}

void translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            postWindowMessage(msg::close, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            translateWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            translateKey(event.key, msg::keyDown);
            break;
        case SDL_KEYUP:
            translateKey(event.key, msg::keyUp);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                postWindowMessage(msg::leftButtonDown, 1, backBufferPosition(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                postWindowMessage(msg::leftButtonUp, 0, backBufferPosition(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // A stylus only moves while it touches the screen.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                postWindowMessage(msg::mouseMove, 1, backBufferPosition(event.motion.x, event.motion.y));
            }
            break;
        default:
            break;
    }
}

// Without a scale asked for, the window is as large as the desktop's free area lets it be at a
// whole scale, frame included: crisp on any screen.
int windowScale(int frameWidth, int frameHeight) {
    if (sdlOptions().scale > 0) {
        return sdlOptions().scale;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    return wholeScale(usable.w - frameWidth, usable.h - frameHeight);
}

// The window manager's frame is known only once the window is shown: a window whose frame would
// run off the free area takes the next smaller scale.
void fitTheFrame(SDL_Window* window, int scale) {
    SDL_PumpEvents();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        return;
    }
    int framed = windowScale(left + right, top + bottom);
    if (framed < scale) {
        SDL_SetWindowSize(window, kScreenWidth * framed, kScreenHeight * framed);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

// SDL's events, with a second copy's request and the signals that end the game.
class SdlMessages : public WindowMessageSource {
public:
    void collect() override {
        // A second copy asked this one to come to the front and resume.
        if (takeLaterCopysRequest()) {
            restoreGameWindow();
            postWindowMessage(msg::activate, msg::active, 0);
        }
        if (takeEndSignal()) {
            postWindowMessage(msg::close, 0, 0);
        }
        SDL_Event event;
        while (!windowMessageQueued() && SDL_PollEvent(&event) != 0) {
            translate(event);
        }
    }

    // SDL wakes at the first event or at the timeout. Signals and a second copy's request come
    // as events as well; without the thread that sends them they are looked for four times a
    // second. The sound device is seen to when it is due.
    void sleepUntil(uint32_t deadline) override {
        for (;;) {
            auto remaining = static_cast<int32_t>(deadline - GetTickCount());
            if (remaining <= 0) {
                return;
            }
            int32_t forSound = settleSound(deadline);
            bool cutForSound = forSound >= 0 && forSound < remaining;
            int32_t wait = cutForSound ? forSound : remaining;
            if (!wakeUpsRunning()) {
                wait = std::min(wait, kLookMilliseconds);
            }
            if (SDL_WaitEventTimeout(nullptr, wait) != 0 || !cutForSound || !wakeUpsRunning()) {
                return;
            }
        }
    }
};

SdlMessages gSdlMessages;
const bool gSourceSet = (setWindowMessageSource(&gSdlMessages), true);

}  // namespace

// The lock is claimed once; asking again gives the same answer.
bool anotherCopyIsRunning() {
    static const bool second = claimInstance() == InstanceRole::second;
    return second;
}

bool createGameWindow() {
    SdlScreen& screen = sdlScreen();
    if (screen.window != nullptr) {
        return true;
    }
    int scale = windowScale(0, 0);
    // Straight to the X server's shared memory: presenting costs least this way.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    screen.window = SDL_CreateWindow("Korvalis", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (screen.window == nullptr) {
        return false;
    }
    SDL_SetWindowMinimumSize(screen.window, kScreenWidth, kScreenHeight);
    fitTheFrame(screen.window, scale);
    return true;
}

void minimizeGameWindow() {
    if (sdlScreen().window != nullptr) {
        SDL_MinimizeWindow(sdlScreen().window);
    }
}

void restoreGameWindow() {
    if (sdlScreen().window != nullptr) {
        SDL_RestoreWindow(sdlScreen().window);
        SDL_RaiseWindow(sdlScreen().window);
    }
}

bool offersFullScreenKey() {
    return true;
}

// SDL's hint holds the time where the desktop set one for it.
uint32_t doubleClickMilliseconds() {
    const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME);
    long set = hint != nullptr ? std::strtol(hint, nullptr, 10) : 0;
    return set > 0 && set < 10000 ? static_cast<uint32_t>(set) : 400;
}

bool offersPageButtons() {
    return false;
}
