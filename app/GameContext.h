#pragma once

#include <memory>

#include "app/FileLayerState.h"
#include "app/InputState.h"
#include "app/KeptPicture.h"
#include "app/FrameLoop.h"
#include "app/UserInterface.h"
#include "board/BoardArt.h"
#include "board/GameSession.h"
#include "board/GameView.h"
#include "persist/RegistryRecord.h"
#include "persist/SettingsRecordFields.h"
#include "rules/GameBoard.h"
#include "sound/SoundBuffer.h"
#include "ui/FrameHost.h"
#include "ui/MenuBar.h"
#include "ui/Timeline.h"

class Advice;
class SearchService;
class Surface;

// Everything the running game keeps: the objects start-up makes (the registry record, the
// board, the art, the settings record, the menus), the input gathered between frames, the
// frame loop and the overlays it has yet to play, and the view, menu bar and frame host handed
// down to the layers beneath. Its members end in the reverse of the order they are declared, so
// what start-up makes last goes first. The entry routine makes one; each test makes a fresh one.
class GameContext {
public:
    using SplashPainter = void (*)(Surface&);

    // The board view, the program's menu bar and the splash, and the advice over the search its
    // program chose (none without one).
    explicit GameContext(std::unique_ptr<SearchService> search);

    // Any of them may be a stand-in, as the tests' recording ones.
    GameContext(std::unique_ptr<GameView> view, std::unique_ptr<MenuBar> bar, SplashPainter splash,
                std::unique_ptr<SearchService> search);

    // Puts the file layer's fault points back as a new process has them; the members end the rest.
    ~GameContext();

    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // What the file layers remember for the run: made first, ended last.
    FileLayerState fileLayer;

    // Made by start-up in this order, each handed down as it is made: the registry record, the
    // board, the card themes (with the pictures loaded later), the settings record.
    std::unique_ptr<RegistryRecord> registry;
    std::unique_ptr<GameBoard> board;
    std::unique_ptr<BoardArt> art;
    std::unique_ptr<SettingsRecord> settings;
    // The click's and the card's sound buffers, made once start-up is done.
    std::unique_ptr<SoundBuffers> sounds;

    InputState input;

    // 1 from the delivered stylus-down until the delivered stylus-up.
    uint8_t penTracking = 0;

    // While the game has handed the display back nothing is drawn or presented.
    bool suspended = false;

    // Set when the menu bar took a release while a menu stays open, so the next frame draws
    // the state's picture without the menu.
    uint8_t redrawUnderMenu = 0;


    // What the frame loop knows of the picture on the display, so an idle frame draws nothing.
    KeptPicture keptPicture;

    std::unique_ptr<GameView> view;
    // Plays the sounds and saves the rules raise, and ends the process for them.
    GameSession session;
    std::unique_ptr<MenuBar> menuBar;
    SplashPainter drawSplash;

    // The menus and panels; they go before the bar that shows them.
    UserInterface ui;

    // The solver's answers to the desktop's keys, or null; its searches end with the context.
    std::unique_ptr<Advice> advice;

    // What the actions left for the frame loop to play; it goes before the panels it may call.
    Timeline timeline;

    // The frame loop that runs this context.
    FrameLoop loop{*this};

private:
    class LoopHost;
    std::unique_ptr<LoopHost> frameHost_;
};

// The context being run; reports with a fatal box when there is none. Only start-up and the
// frame loop ask: the rest is handed what it uses.
GameContext& gameContext();
