#pragma once

#include "sound/SoundId.h"
#include "ui/Overlay.h"

// A sound the frame loop starts once its pause has passed, asked for ahead as the game asked for
// it (`playSoundAt`); a fanfare is waited out.
class QueuedSound : public Overlay {
public:
    explicit QueuedSound(bool fanfare) : fanfare_(fanfare) {}

    void open(uint32_t now) override;
    bool step(uint32_t now, uint32_t& due) override;
    uint32_t expectedMilliseconds() const override;

private:
    bool fanfare_;
    uint32_t playAt_ = 0;
    bool started_ = false;
};
