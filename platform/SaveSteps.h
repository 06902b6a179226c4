#pragma once

// The steps a save takes on the disk, told to whoever watches them. The game itself watches
// none; a test that must stop a save at a chosen step, or make it fail there as a full disk or a
// read-only folder would, sets an observer for the time it runs.
enum class SaveStep {
    makeTemp,     // the temporary file made beside the saved one
    copy,         // a write of the old contents into it, when a file is opened for writing
    write,        // a write of new contents
    truncate,     // the file cut short at its current position
    flush,        // the temporary file flushed and closed
    rename,       // the temporary file renamed over the saved one
    flushFolder,  // the folder flushed, which makes the rename last
};

class SaveStepObserver {
public:
    virtual ~SaveStepObserver() = default;
    // Told before the step is taken. An errno value makes the step fail with it, as the system
    // would have failed it; 0 lets it go. The folder's flush cannot fail: what it returns there
    // is not looked at.
    virtual int step(SaveStep step) = 0;
};

// Null, the start's own, watches nothing. The observer is not owned.
void setSaveStepObserver(SaveStepObserver* observer);

// For the file layer: 0 when no one watches.
int tellSaveStep(SaveStep step);
