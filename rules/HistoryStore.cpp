// The move history kept in storage as the game in progress: written after every change, and
// made again at the first deal of a run.
#include <algorithm>

#include "persist/GameData.h"
#include "persist/GameInProgress.h"
#include "persist/SettingsRecord.h"
#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"

namespace {

char columnName(int32_t column) {
    return static_cast<char>('1' + column);
}

char freecellName(int32_t freecell) {
    return static_cast<char>('a' + freecell);
}

bool goesHome(const Move& move) {
    return dynamic_cast<const ColumnToHomecellMove*>(&move) != nullptr ||
           dynamic_cast<const FreecellToHomecellMove*>(&move) != nullptr;
}

PileMove pileMoveOf(const Move& move) {
    bool fromFreecell = dynamic_cast<const FreecellToColumnMove*>(&move) != nullptr ||
                        dynamic_cast<const FreecellToHomecellMove*>(&move) != nullptr;
    bool toFreecell = dynamic_cast<const ColumnToFreecellMove*>(&move) != nullptr;
    char from = fromFreecell ? freecellName(move.source) : columnName(move.source);
    char to = goesHome(move) ? 'h' : toFreecell ? freecellName(move.destination) : columnName(move.destination);
    return PileMove{from, to};
}

// The history from the deal on has each homecell's first card, its ace, arrive in its first
// move there.
GameInProgress inProgress(const GameBoard& game, const SettingsRecord& settings) {
    GameInProgress stored{settings.gameNumber, settings.noMoveYet == 0, {}, game.moveHistory.iSize - 1 - game.currentMove,
                          {}, settings.gamesPlayed};
    for (int32_t k = 0; k < game.moveHistory.iSize; ++k) {
        const Move& move = *game.moveHistory.iData[k];
        stored.moves.push_back(pileMoveOf(move));
        bool firstThere = std::find(stored.aceHomecells.begin(), stored.aceHomecells.end(), move.destination) ==
                          stored.aceHomecells.end();
        if (goesHome(move) && firstThere) {
            stored.aceHomecells.push_back(move.destination);
        }
    }
    if (game.restartSide != nullptr) {
        stored.restart = *game.restartSide;
    }
    return stored;
}

RestartSide sideOf(const GameInProgress& game, bool before) {
    return RestartSide{before, game.moved, game.moves, game.undone, game.aceHomecells};
}

GameInProgress gameOf(const RestartSide& side, const SettingsRecord& settings) {
    return GameInProgress{settings.gameNumber, side.moved, side.moves, side.undone, side.aceHomecells, settings.gamesPlayed};
}

// While the stored moves are made again nothing flies, sounds, waits or is drawn; cards are
// still made and drawn by the view.
class QuietEvents : public BoardEvents {
public:
    explicit QuietEvents(BoardEvents& view) : view_(view) {}
    int32_t animationFrames() override { return 0; }
    void redrawBoard() override {}
    void flyCard(Card*, Point, Point, int32_t) override {}
    void startDealAnimation() override {}
    void showMessage(const char*, const char*, SoundId, int32_t) override {}
    void pumpMessages() override {}
    void loadCardFronts() override { view_.loadCardFronts(); }
    void drawCard(const Card& card, Surface& surface, CardThemeSet& themes, int32_t x, int32_t y, int32_t clipRight,
                  int32_t clipBottom) override {
        view_.drawCard(card, surface, themes, x, y, clipRight, clipBottom);
    }

private:
    BoardEvents& view_;
};

Card* cardOn(GameBoard& game, char pile) {
    return isColumnName(pile) ? topCard(game, pile - '1') : game.freecells[pile - 'a'];
}

// The homecell a stored move home goes to: an ace where the file says, any other card where
// it fits; -1 when there is none.
int32_t homecellOf(GameBoard& game, const Card& card, const std::vector<int32_t>& aces, size_t& nextAce) {
    if (card.rank == 0 && nextAce < aces.size()) {
        return aces[nextAce++];
    }
    return homecellFor(game, card);
}

Move* storedMove(GameBoard& game, PileMove pile, const std::vector<int32_t>& aces, size_t& nextAce) {
    Card* card = cardOn(game, pile.from);
    if (card == nullptr) {
        return nullptr;
    }
    int32_t sourceKind = isColumnName(pile.from) ? kColumnPile : kCellPile;
    int32_t sourceIndex = isColumnName(pile.from) ? pile.from - '1' : pile.from - 'a';
    if (pile.to == 'h') {
        int32_t homecell = homecellOf(game, *card, aces, nextAce);
        return homecell < 0 ? nullptr
                            : createMove(game, sourceKind, sourceIndex, kCellPile, kFirstHomecellTarget + homecell);
    }
    if (isColumnName(pile.to)) {
        return createMove(game, sourceKind, sourceIndex, kColumnPile, pile.to - '1');
    }
    return createMove(game, sourceKind, sourceIndex, kCellPile, pile.to - 'a');
}

bool allCardsHome(const GameBoard& game) {
    for (int32_t h = 0; h < kHomecells; ++h) {
        if (game.homecells.iData[h].iSize != 13) {
            return false;
        }
    }
    return true;
}

}  // namespace

void GameBoard::storeHistory() {
    const SettingsRecord& settings = settingsRecord();
    if (!settings.keptInStorage) {
        return;
    }
    if (settings.state == AppState::won || (moveHistory.iSize == 0 && settings.noMoveYet != 0 && restartSide == nullptr)) {
        saveGameInProgress(nullptr);
        return;
    }
    GameInProgress stored = inProgress(*this, settings);
    saveGameInProgress(&stored);
}

// Each move is checked by its own rule, as the player's was.
bool GameBoard::replayStoredMoves(const GameInProgress& stored) {
    size_t nextAce = 0;
    for (const PileMove& pile : stored.moves) {
        Move* move = storedMove(*this, pile, stored.aceHomecells, nextAce);
        if (move == nullptr || !move->execute()) {
            delete move;
            return false;
        }
        recordMove(move);
    }
    return true;
}

// Undo is exact, so taking every move back leaves the deal as it was.
void GameBoard::takeBackStoredMoves() {
    while (currentMove >= 0) {
        takeBackMove();
    }
    destroyHistory();
    resetPileCodes();
}

// The deal of another number in place of the one on the board.
void GameBoard::dealAgainAs(int32_t gameNumber) {
    SettingsRecord& settings = settingsRecord();
    if (gameNumber != settings.gameNumber) {
        settings.gameNumber = gameNumber;
        clearBoard();
        dealCards();
    }
}

// The stored moves made again without a flight, a sound or a box, on the game the file names:
// a registry rebuilt with a number of its own does not cost the player the game.
bool GameBoard::followStoredGame(const GameInProgress& stored) {
    SettingsRecord& settings = settingsRecord();
    BoardEvents& view = boardEvents();
    QuietEvents quiet(view);
    setBoardEvents(&quiet);
    uint8_t soundEnabled = settings.soundEnabled;
    settings.soundEnabled = 0;
    dealAgainAs(stored.gameNumber);
    bool followed = replayStoredMoves(stored);
    for (int32_t k = 0; followed && k < stored.undone; ++k) {
        takeBackMove();
    }
    settings.soundEnabled = soundEnabled;
    settings.errorShown = 0;
    setBoardEvents(&view);
    return followed;
}

// A stored game with every card home was won by a run killed before it let the file go. The
// win is counted unless the count of games played moved on since the file was written, which
// only that win's save did; the next game is dealt, as a run that left after a win deals one.
void GameBoard::countStoredWin(const GameInProgress& stored) {
    SettingsRecord& settings = settingsRecord();
    if (stored.gamesPlayed < 0 || stored.gamesPlayed == settings.gamesPlayed) {
        countTheWin(settings);
    }
    takeBackStoredMoves();
    dealAgainAs(chooseRandomGameNumber());
    saveGameData(settings);
}

void GameBoard::resumeStoredGame() {
    SettingsRecord& settings = settingsRecord();
    GameInProgress stored;
    StoredGame found = settings.keptInStorage ? loadGameInProgress(stored) : StoredGame::none;
    if (found == StoredGame::none) {
        return;
    }
    int32_t dealtNumber = settings.gameNumber;
    if (found == StoredGame::damaged || !followStoredGame(stored)) {
        takeBackStoredMoves();
        dealAgainAs(dealtNumber);
        keepDamagedGameInProgress();
        return;
    }
    if (allCardsHome(*this)) {
        countStoredWin(stored);
        return;
    }
    sourceKind = kNoPile;
    if (stored.restart) {
        restartSide = std::make_unique<RestartSide>(*stored.restart);
    }
    // The undo hint stays: it is the run's, shown until the run's first move.
    if (stored.moved || !stored.moves.empty()) {
        settings.noMoveYet = 0;
    }
    // The board comes back as it was left, without the deal.
    if (!stored.moves.empty()) {
        settings.state = AppState::playing;
    }
}

// A game in play with a move to bring back; at the restarted deal, the side it already keeps.
std::unique_ptr<RestartSide> GameBoard::sideBeforeRestart() {
    SettingsRecord& settings = settingsRecord();
    if (dealtGame != settings.gameNumber) {
        return nullptr;
    }
    if (moveHistory.iSize == 0 && restartSide != nullptr && restartSide->before) {
        return std::move(restartSide);
    }
    if (settings.state != AppState::playing || moveHistory.iSize == 0) {
        return nullptr;
    }
    GameInProgress standing = inProgress(*this, settings);
    return std::make_unique<RestartSide>(sideOf(standing, true));
}

// The restarted game, its moves all undone, is kept for Redo; the game before the restart is
// made again as a resumed one is, without a flight or a sound.
void GameBoard::undoRestart() {
    SettingsRecord& settings = settingsRecord();
    bool inPlay = settings.state == AppState::playing || settings.state == AppState::dealing;
    if (restartSide == nullptr || !restartSide->before || !inPlay) {
        return;
    }
    RestartSide restarted = sideOf(inProgress(*this, settings), false);
    GameInProgress before = gameOf(*restartSide, settings);
    takeBackStoredMoves();
    restartSide.reset();
    if (!followStoredGame(before)) {
        takeBackStoredMoves();
        storeHistory();
        return;
    }
    restartSide = std::make_unique<RestartSide>(std::move(restarted));
    if (before.moved) {
        settings.noMoveYet = 0;
    }
    settings.state = AppState::playing;
    sourceKind = kNoPile;
    storeHistory();
}

// As the restart key: the deal again, and the moves made after the restart made and undone.
void GameBoard::redoRestart() {
    SettingsRecord& settings = settingsRecord();
    if (settings.state != AppState::playing) {
        return;
    }
    GameInProgress restarted = gameOf(*restartSide, settings);
    restartSide.reset();
    newGame(true);
    followStoredGame(restarted);
    storeHistory();
}
