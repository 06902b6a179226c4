// The move history kept in storage as the game in progress: written at the end of each action
// that changed it, and made again at the first deal of a run.
#include <algorithm>

#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/NamedPile.h"
#include "rules/SessionEvents.h"

namespace {

bool goesHome(const Move& move) {
    return dynamic_cast<const ColumnToHomecellMove*>(&move) != nullptr ||
           dynamic_cast<const FreecellToHomecellMove*>(&move) != nullptr;
}

PileMove pileMoveOf(const Move& move) {
    bool fromFreecell = dynamic_cast<const FreecellToColumnMove*>(&move) != nullptr ||
                        dynamic_cast<const FreecellToHomecellMove*>(&move) != nullptr;
    bool toFreecell = dynamic_cast<const ColumnToFreecellMove*>(&move) != nullptr;
    char from = fromFreecell ? freecellName(move.source) : columnName(move.source);
    char to = goesHome(move) ? kHomecellsName : toFreecell ? freecellName(move.destination) : columnName(move.destination);
    return PileMove{from, to};
}

// The history from the deal on has each homecell's first card, its ace, arrive in its first
// move there.
GameInProgress inProgress(const GameBoard& game, const GameRecord& settings) {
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

GameInProgress gameOf(const RestartSide& side, const GameRecord& settings) {
    return GameInProgress{settings.gameNumber, side.moved, side.moves, side.undone, side.aceHomecells, settings.gamesPlayed};
}

Card* cardOn(GameBoard& game, char pile) {
    return isColumnName(pile) ? topCard(game, pileIndexOf(pile)) : game.freecells[pileIndexOf(pile)];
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
    int32_t sourceKind = boardKindOf(pile.from);
    int32_t sourceIndex = pileIndexOf(pile.from);
    if (pile.to == kHomecellsName) {
        int32_t homecell = homecellOf(game, *card, aces, nextAce);
        return homecell < 0 ? nullptr
                            : createMove(game, sourceKind, sourceIndex, kCellPile, kFirstHomecellTarget + homecell);
    }
    return createMove(game, sourceKind, sourceIndex, boardKindOf(pile.to), pileIndexOf(pile.to));
}

}  // namespace

void GameBoard::storeHistory() {
    SessionEvents& session = sessionEvents();
    const GameRecord& settings = session.record();
    if (!settings.keptInStorage) {
        return;
    }
    if (settings.state == AppState::won || (moveHistory.iSize == 0 && settings.noMoveYet != 0 && restartSide == nullptr)) {
        session.saveGameInProgress(nullptr);
        return;
    }
    GameInProgress stored = inProgress(*this, settings);
    session.saveGameInProgress(&stored);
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
    GameRecord& settings = sessionEvents().record();
    if (gameNumber != settings.gameNumber) {
        settings.gameNumber = gameNumber;
        clearBoard();
        dealCards();
    }
}

// The stored moves made again without a flight, a sound or a box, on the game the file names:
// a registry rebuilt with a number of its own does not cost the player the game.
bool GameBoard::followStoredGame(const GameInProgress& stored) {
    replayingStoredGame = true;
    dealAgainAs(stored.gameNumber);
    bool followed = replayStoredMoves(stored);
    for (int32_t k = 0; followed && k < stored.undone; ++k) {
        takeBackMove();
    }
    sessionEvents().record().errorShown = 0;
    replayingStoredGame = false;
    return followed;
}

// A stored game with every card home was won by a run killed before it let the file go. The
// win is counted unless the count of games played moved on since the file was written, which
// only that win's save did; the next game is dealt, as a run that left after a win deals one.
void GameBoard::countStoredWin(const GameInProgress& stored) {
    SessionEvents& session = sessionEvents();
    GameRecord& settings = session.record();
    if (stored.gamesPlayed < 0 || stored.gamesPlayed == settings.gamesPlayed) {
        countTheWin(settings);
    }
    takeBackStoredMoves();
    dealAgainAs(session.randomGameNumber());
    session.saveStatistics();
}

void GameBoard::resumeStoredGame() {
    SessionEvents& session = sessionEvents();
    GameRecord& settings = session.record();
    GameInProgress stored;
    StoredGame found = settings.keptInStorage ? session.loadGameInProgress(stored) : StoredGame::none;
    if (found == StoredGame::none) {
        return;
    }
    int32_t dealtNumber = settings.gameNumber;
    if (found == StoredGame::damaged || !followStoredGame(stored)) {
        takeBackStoredMoves();
        dealAgainAs(dealtNumber);
        session.keepDamagedGameInProgress();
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
    GameRecord& settings = sessionEvents().record();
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
    GameRecord& settings = sessionEvents().record();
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
    GameRecord& settings = sessionEvents().record();
    if (settings.state != AppState::playing) {
        return;
    }
    GameInProgress restarted = gameOf(*restartSide, settings);
    restartSide.reset();
    newGame(true);
    followStoredGame(restarted);
    storeHistory();
}
