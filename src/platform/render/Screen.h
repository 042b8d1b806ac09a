// The size of the screen the game draws to, in pixels. The window backend sets it; headless runs
// keep the default. Canvases and cameras read it.
#pragma once
#include "platform/EngineService.h"

namespace ta {

class Screen : public EngineService {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    explicit Screen(Engine&) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Bad sizes (zero or negative) are refused with a warning.
    void setSize(int width, int height);
    // Grows by one on every change, so a canvas can tell that it must fit itself again.
    unsigned version() const { return version_; }

    // The running engine's screen.
    static Screen& current();

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    unsigned version_ = 1;
};

} // namespace ta
