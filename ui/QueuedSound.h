#pragma once

#include "sound/SoundId.h"
#include "ui/Overlay.h"

// A sound the frame loop plays once its pause has passed; a fanfare is waited out.
class QueuedSound : public Overlay {
public:
    explicit QueuedSound(SoundId sound) : sound_(sound) {}

    void open(uint32_t now) override;
    bool step(uint32_t now, uint32_t& due) override;
    uint32_t expectedMilliseconds() const override;

private:
    SoundId sound_;
    uint32_t playAt_ = 0;
    bool played_ = false;
    bool waitsOut_ = false;
};
