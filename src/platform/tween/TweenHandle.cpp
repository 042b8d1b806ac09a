/*
 * Steers a tween through a weak pointer, so a handle that outlives its tween does nothing. Ending
 * a tween here only marks it finished; TweenService drops it later.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenService.h"

namespace ta {

void TweenHandle::kill() {
    if (auto s = state_.lock()) s->finished = true;
}

void TweenHandle::complete() {
    auto s = state_.lock();
    if (!s || s->finished) return;
    // Marked before the calls below, so a kill or complete made from inside them changes nothing.
    s->finished = true;
    const auto life = s->targetLife.lock();
    // With the target gone, neither the write nor the completion call runs.
    if (!life || !life->alive) return;
    s->write(s->to);
    if (s->onComplete) s->onComplete();
}

bool TweenHandle::active() const {
    auto s = state_.lock();
    return s && !s->finished;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> call) {
    if (auto s = state_.lock()) s->onComplete = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::setDelay(double seconds) {
    if (auto s = state_.lock()) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool on) {
    if (auto s = state_.lock()) s->ignoreTimeScale = on;
    return *this;
}

} // namespace ta
