/*
 * Runs the SDL window, input, wake-up and drawing code against SDL's dummy video driver. The
 * fixture opens a window for each of its tests; a test pushes SDL events into the queue and reads
 * back the window messages they are turned into, each a number and two values, in the order they
 * were pushed. Events are handled when a message is asked for, so an effect such as full screen is
 * checked after a poll. The remaining tests check the scale arithmetic and the option parsing
 * without a window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/BackBuffer.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/InstanceLock.h"
#include "platform/Present.h"
#include "platform/Window.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlWakeUps.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

// SDL's dummy video driver: a real window, renderer and texture without a screen.
class SdlBackend : public testing::Test {
protected:
    void SetUp() override {
        sdlOptions() = SdlOptions{};  // the parsing test leaves its own options behind
        // SDL reads the driver's name when video starts, so both variables must be settled before
        // SDL_Init.
        unsetenv("DISPLAY");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(createGameWindow());
        ASSERT_TRUE(openDisplay());
        // Opening the window may queue messages of its own. They are dropped here so that the
        // first message a test reads comes from its own event.
        WindowMessage ignored{};
        while (takeWindowMessage(ignored)) {
        }
    }
    void TearDown() override {
        closeDisplay();
        SDL_Quit();
    }

    void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 for a queued event, 0 for a filtered one and a negative number
        // on failure. The assertion leaves this helper only, not the test.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void pushButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(sdlScreen().window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }

    void pushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(sdlScreen().window);
        event.key.keysym.sym = key;
        push(event);
    }

    void pushWindowEvent(Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(sdlScreen().window);
        event.window.event = which;
        push(event);
    }

    // SDL ends a poll at the marker it queues when it pumps, so a message pushed after that
    // marker arrives with the next pump, as it would in the next frame.
    WindowMessage next() {
        WindowMessage message{0, 0, 0};
        EXPECT_TRUE(takeWindowMessage(message) || takeWindowMessage(message));
        return message;
    }

    static void expectMessage(const WindowMessage& got, uint32_t message, uint32_t first, uint32_t second) {
        EXPECT_EQ(got.message, message);
        EXPECT_EQ(got.first, first);
        EXPECT_EQ(got.second, second);
    }
};

TEST_F(SdlBackend, OneWindowTitledKorvalisAtScaleTwoShowingA16BitTexture) {
    EXPECT_STREQ(SDL_GetWindowTitle(sdlScreen().window), "Korvalis");
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlScreen().window, &width, &height);
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 640);
    EXPECT_NE(SDL_GetWindowFlags(sdlScreen().window) & SDL_WINDOW_RESIZABLE, 0u);
    Uint32 format = 0;
    SDL_QueryTexture(sdlScreen().texture, &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB565));
    DisplayProperties display = displayProperties();
    EXPECT_EQ(display.bitsPerPixel, 16);
    EXPECT_EQ(display.xPitch, 2);
    EXPECT_EQ(display.yPitch, 480);
}

TEST_F(SdlBackend, AMouseClickBecomesStylusMessagesInBackBufferPixels) {
    pushButton(SDL_MOUSEBUTTONDOWN, 101, 61);
    pushButton(SDL_MOUSEBUTTONUP, 479, 639);
    pushButton(SDL_MOUSEBUTTONUP, -3, 700);
    // At scale 2 the window's (101, 61) is pixel (50, 30), sent with y in the high 16 bits and x
    // in the low.
    expectMessage(next(), 513, 1, (30u << 16) | 50u);
    expectMessage(next(), 514, 0, (319u << 16) | 239u);
    // A point outside the window is not clamped. Its x of -3 halves to -1.5 and rounds down to -2,
    // which is 0xFFFE in 16 bits; rounding toward zero would give 0xFFFF.
    expectMessage(next(), 514, 0, (350u << 16) | 0xFFFEu);
    WindowMessage none{};
    EXPECT_FALSE(takeWindowMessage(none) || takeWindowMessage(none));
}

TEST_F(SdlBackend, KeysArriveAsTheHandheldsCodes) {
    struct Case {
        SDL_Keycode key;
        uint32_t code;
    };
    // Letters arrive as their capitals' codes, a as 65, and keypad digits as the ordinary digits.
    // Two keys may share one code, as both Enter keys do with 13.
    for (Case c : {Case{SDLK_UP, 38}, Case{SDLK_DOWN, 40}, Case{SDLK_LEFT, 37}, Case{SDLK_RIGHT, 39},
                   Case{SDLK_ESCAPE, 193}, Case{SDLK_F3, 114}, Case{SDLK_F4, 115}, Case{SDLK_PAUSE, 223},
                   Case{SDLK_a, 65}, Case{SDLK_RETURN, 13}, Case{SDLK_KP_ENTER, 13}, Case{SDLK_BACKSPACE, 8},
                   Case{SDLK_PAGEUP, 33}, Case{SDLK_PAGEDOWN, 34}, Case{SDLK_KP_0, 48}, Case{SDLK_KP_9, 57},
                   Case{SDLK_F10, 121}}) {
        SCOPED_TRACE(c.code);
        pushKey(SDL_KEYDOWN, c.key);
        pushKey(SDL_KEYUP, c.key);
        expectMessage(next(), 256, c.code, 0);
        expectMessage(next(), 257, c.code, 0);
    }
}

// F11 is the desktop's: it switches full screen and back, a held F11 does not switch again, and
// the game sees none of it.
TEST_F(SdlBackend, F11TogglesFullScreenAndNeverReachesTheGame) {
    auto isFull = [] {
        Uint32 flags = SDL_GetWindowFlags(sdlScreen().window);
        // The desktop flag is made of more than one bit, one of them shared with plain full
        // screen, so all its bits are compared.
        return (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    };
    pushKey(SDL_KEYDOWN, SDLK_F11);
    SDL_Event held{};
    held.type = SDL_KEYDOWN;
    held.key.windowID = SDL_GetWindowID(sdlScreen().window);
    held.key.keysym.sym = SDLK_F11;
    held.key.repeat = 1;
    push(held);
    pushKey(SDL_KEYUP, SDLK_F11);
    // The first key the game may see. Reading it as the next message proves that the F11 events
    // before it were handled and passed nothing on.
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    expectMessage(next(), 256, 37, 0);
    EXPECT_TRUE(isFull());
    pushKey(SDL_KEYDOWN, SDLK_F11);
    pushKey(SDL_KEYUP, SDLK_F11);
    WindowMessage none{};
    EXPECT_FALSE(takeWindowMessage(none) || takeWindowMessage(none));
    EXPECT_FALSE(isFull());
}

// Without an event the wait lasts until the deadline; an event waiting ends it at once.
TEST_F(SdlBackend, TheWaitEndsAtTheDeadlineOrAtAnEvent) {
    uint32_t start = GetTickCount();
    waitForMessageUntil(start + 30);
    EXPECT_GE(static_cast<int32_t>(GetTickCount() - start), 25);  // SDL counts its own milliseconds
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    start = GetTickCount();
    waitForMessageUntil(start + 60000);
    EXPECT_LT(static_cast<int32_t>(GetTickCount() - start), 30000);
    expectMessage(next(), 256, 37, 0);
}

TEST_F(SdlBackend, FocusAndTheCloseButtonBecomeWindowMessages) {
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // One focus change gives two messages, and their order counts: 6 with 0 and then 8 for a loss,
    // 6 with 1 and then 7 for a gain. Closing gives only 16.
    expectMessage(next(), 6, 0, 0);
    expectMessage(next(), 8, 0, 0);
    expectMessage(next(), 6, 1, 0);
    expectMessage(next(), 7, 0, 0);
    expectMessage(next(), 16, 0, 0);
}

// The six end signals and a second copy's request end a wait that nothing else would end
// before its deadline: as the close message, and as the window brought forward. The deadline is
// only a bound on a failure.
TEST_F(SdlBackend, EndSignalsAndASecondCopyWakeTheWait) {
    TestDeviceRoot root;
    ASSERT_EQ(claimInstance(), InstanceRole::first);
    prepareWakeUps();
    startWakeUps();
    // Must hold before any signal is sent: by default each of the six would end the test process.
    ASSERT_TRUE(wakeUpsRunning());
    auto awaitMessage = [](WindowMessage& message) {
        uint32_t bound = GetTickCount() + 10000;
        // A wait may end without a message to take, so this polls and waits again until the bound.
        // The signed difference stays right when the tick count wraps at 32 bits.
        while (!takeWindowMessage(message) && static_cast<int32_t>(GetTickCount() - bound) < 0) {
            waitForMessageUntil(bound);
        }
        return static_cast<int32_t>(GetTickCount() - bound) < 0;
    };
    WindowMessage message{};
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2}) {
        kill(getpid(), signal);
        EXPECT_TRUE(awaitMessage(message)) << signal;
        expectMessage(message, 16, 0, 0);
        EXPECT_FALSE(takeWindowMessage(message)) << signal;
    }
    // This process already holds the first claim, so claiming again plays the second copy and
    // sends its request.
    EXPECT_EQ(claimInstance(), InstanceRole::second);
    EXPECT_TRUE(awaitMessage(message));
    expectMessage(message, 6, 1, 0);
    stopWakeUps();
    releaseInstance();
}

TEST_F(SdlBackend, PresentShowsTheBackBufferInTheWindow) {
    ASSERT_TRUE(allocateBackBuffer());
    for (int32_t k = 0; k < kBackBufferPixels; ++k) {
        backBuffer()[k] = 0xF800;
    }
    backBuffer()[0] = 0x001F;
    present();
    Uint32 pixel[4] = {};
    SDL_Rect corner{0, 0, 2, 1};
    // Back buffer pixel 0 covers the window's first 2 x 2 pixels, and 8 is the row size of two
    // 4-byte pixels. Blue 0x001F in RGB565 must come out as 0x0000FF; the mask drops the unused
    // top byte.
    ASSERT_EQ(SDL_RenderReadPixels(sdlScreen().renderer, &corner, SDL_PIXELFORMAT_RGB888, pixel, 8), 0);
    EXPECT_EQ(pixel[0] & 0xFFFFFF, 0x0000FFu);
    SDL_Rect middle{240, 320, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(sdlScreen().renderer, &middle, SDL_PIXELFORMAT_RGB888, pixel, 4), 0);
    EXPECT_EQ(pixel[0] & 0xFFFFFF, 0xFF0000u);
}

TEST(SdlLetterbox, CentresTheLargestWholeScale) {
    struct Case {
        int width, height;
        SDL_Rect picture;
    };
    // For 500 x 700 the scale is 2, leaving margins of (500 - 480) / 2 = 10 and (700 - 640) / 2 =
    // 30. A window smaller than the picture keeps scale 1 and gets negative offsets, (100 - 240) /
    // 2 = -70, so the middle stays in view.
    for (Case c : {Case{480, 640, {0, 0, 480, 640}}, Case{500, 700, {10, 30, 480, 640}},
                   Case{1000, 700, {260, 30, 480, 640}}, Case{720, 960, {0, 0, 720, 960}},
                   Case{100, 100, {-70, -110, 240, 320}}}) {
        SDL_Rect got = letterbox(c.width, c.height);
        EXPECT_EQ(got.x, c.picture.x) << c.width << "x" << c.height;
        EXPECT_EQ(got.y, c.picture.y);
        EXPECT_EQ(got.w, c.picture.w);
        EXPECT_EQ(got.h, c.picture.h);
    }
}

TEST(SdlWholeScale, IsTheLargestThatFitsAndAtLeastOne) {
    struct Case {
        int width, height, scale;
    };
    // The tighter side decides, rounded down: 1280 x 959 allows 5 across, but 959 / 320 gives 2.
    // Sizes too small for scale 1, even zero, still give 1.
    for (Case c : {Case{1024, 768, 2}, Case{1920, 1040, 3}, Case{3840, 2120, 6}, Case{1280, 959, 2},
                   Case{720, 2000, 3}, Case{200, 200, 1}, Case{0, 0, 1}}) {
        EXPECT_EQ(wholeScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
}

// Without --scale the window takes the largest whole scale the desktop's free area holds.
TEST_F(SdlBackend, TheDefaultScaleFitsTheUsableArea) {
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    int scale = wholeScale(usable.w, usable.h);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlScreen().window, &width, &height);
    EXPECT_EQ(width, 240 * scale);
    EXPECT_EQ(height, 320 * scale);
}

TEST(SdlOptionsParsing, AcceptsScaleAndDepthAndNamesWhatIsWrong) {
    std::string error;
    const char* good[] = {"korvalis", "--scale", "3", "--depth", "8"};
    EXPECT_TRUE(parseSdlOptions(5, const_cast<char**>(good), error));
    EXPECT_EQ(sdlOptions().scale, 3);
    EXPECT_EQ(sdlOptions().depth, 8);
    for (auto arguments : {std::vector<const char*>{"korvalis", "--scale", "0"}, {"korvalis", "--scale"},
                           {"korvalis", "--depth", "5"}, {"korvalis", "--fast"}, {"korvalis", "--scale", "2x"}}) {
        // Cleared so that each bad command line must write its own message.
        error.clear();
        EXPECT_FALSE(parseSdlOptions(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()), error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
