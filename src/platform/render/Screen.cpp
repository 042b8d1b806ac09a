/*
 * Holds the screen size and counts its changes; refusing sizes below 1 keeps aspect() from
 * dividing by zero.
 */
#include "platform/render/Screen.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::warn("ui", "screen size {} x {} refused", width, height);
        return;
    }
    // Setting the same size again leaves version_ alone.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

Screen& Screen::current() { return Engine::current().service<Screen>(); }

} // namespace ta
