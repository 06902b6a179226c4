/*
 * Puts back the picture saved at construction and presents it when its turn comes.
 */
#include "ui/PicturePresented.h"

#include "platform/Present.h"

void PicturePresented::open(uint32_t) {
    picture_.showOnScreen();
    present();
}
