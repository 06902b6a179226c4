#pragma once

#include "ui/Overlay.h"
#include "ui/SavedPicture.h"

// The picture in the back buffer when it was asked for, presented at its turn.
class PicturePresented : public Overlay {
public:
    PicturePresented() : picture_(SavedPicture::ofScreen()) {}
    void open(uint32_t) override;
    bool step(uint32_t, uint32_t&) override { return false; }

private:
    SavedPicture picture_;
};
