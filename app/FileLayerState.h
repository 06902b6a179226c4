#pragma once

// What the file and registry layers remember between calls for one run of the game: the key
// the settings hold open, the note that an unreadable registry file was replaced, the saves
// that failed and the install folder read at start-up. The game context holds one, made before
// and ended after everything else it owns, and its end puts them back as a new process finds
// them, so the next context starts afresh.
class FileLayerState {
public:
    FileLayerState() = default;
    ~FileLayerState();
    FileLayerState(const FileLayerState&) = delete;
    FileLayerState& operator=(const FileLayerState&) = delete;
};
