/*
 * Queues capture requests and answers the whole batch from a single read of the frame.
 */
#include "platform/outside/ScreenCapture.h"

namespace ta {

bool ScreenCapture::request(Done done) {
    if (!reader_ || !done) return false;
    pending_.push_back(std::move(done));
    return true;
}

void ScreenCapture::serveFrame() {
    if (pending_.empty() || !reader_) return;
    std::vector<Done> batch;
    // Emptied before the callbacks run, so one that calls request does not disturb the loop.
    batch.swap(pending_);
    const PixelImage frame = reader_();
    for (Done& done : batch) done(frame);
}

} // namespace ta
