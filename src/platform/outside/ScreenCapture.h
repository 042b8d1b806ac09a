// Hands the game the pixels of a drawn frame. The window attaches the reader of its frame and
// serves the requests after drawing, before showing the frame; a run with nothing attached (sim,
// headless tests) draws nothing, so a request there is refused at once.
#pragma once
#include <functional>
#include <vector>

#include "platform/EngineService.h"
#include "platform/window/PixelImage.h"

namespace ta {

class ScreenCapture : public EngineService {
public:
    using FrameReader = std::function<PixelImage()>;
    using Done = std::function<void(const PixelImage&)>;

    explicit ScreenCapture(Engine&) {}

    void attach(FrameReader reader) { reader_ = std::move(reader); }
    void detach() { reader_ = nullptr; }
    bool hasRenderer() const { return static_cast<bool>(reader_); }

    // `done` gets the next frame drawn, whole (row 0 at the top). False, and `done` is never
    // called, when nothing draws in this run.
    bool request(Done done);
    // The window: after the frame is drawn. Requests made while serving wait for the next frame.
    void serveFrame();
    size_t pending() const { return pending_.size(); }

private:
    FrameReader reader_;
    std::vector<Done> pending_;
};

} // namespace ta
