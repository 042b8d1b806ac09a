/*
 * Moves values over time. Each request fills a TweenState, start puts it in the list in place of a
 * running tween of the same target, property and key, and advance moves the listed tweens by the
 * frame's time. A tween ends by having its finished flag set, here or through a TweenHandle, and
 * advance erases the flagged ones after its loop. That lets completion calls start or kill tweens
 * while the loop is running.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

namespace ta {

namespace {
constexpr double kTimeTolerance = 1e-7;  // summed frame times may miss the duration by this much

bool targetAlive(const TweenState& s) {
    const auto life = s.targetLife.lock();
    return life && life->alive;
}
} // namespace

TweenService& TweenService::current() { return Engine::current().service<TweenService>(); }

TweenHandle TweenService::start(std::shared_ptr<TweenState> state) {
    // Catches NaN as well as negatives. A duration of 0 is legal: the end value is written by the
    // first advance after any delay.
    if (!(state->duration >= 0)) {
        Log::warn("tween", "duration {} refused; the tween ends at once", state->duration);
        state->duration = 0;
    }
    // Two tweens of one property would overwrite each other every frame. The old one is only
    // flagged, because a completion call may bring us here from inside advance's loop.
    for (auto& running : tweens_)
        if (!running->finished && running->targetKey == state->targetKey && running->property == state->property &&
            running->customKey == state->customKey)
            running->finished = true;  // replaced: no completion call
    tweens_.push_back(state);
    return TweenHandle(state);
}

TweenHandle TweenService::anchorPos(RectTransform& target, const glm::vec2& to, double duration, Ease ease) {
    auto s = std::make_shared<TweenState>();
    s->targetLife = target.lifeToken();
    s->targetKey = &target;
    s->property = TweenProperty::AnchoredPosition;
    s->to = {to, 0.0f};
    s->duration = duration;
    s->ease = ease;
    // The callbacks use the Ref without checking it; advance and TweenHandle::complete test the
    // life token first.
    const Ref<RectTransform> ref(&target);
    s->read = [ref] { return glm::vec3(ref->anchoredPosition(), 0.0f); };
    s->write = [ref](const glm::vec3& v) { ref->setAnchoredPosition(glm::vec2(v)); };
    return start(std::move(s));
}

TweenHandle TweenService::scale(Transform& target, const glm::vec3& to, double duration, Ease ease) {
    auto s = std::make_shared<TweenState>();
    s->targetLife = target.lifeToken();
    s->targetKey = &target;
    s->property = TweenProperty::Scale;
    s->to = to;
    s->duration = duration;
    s->ease = ease;
    // The transform is looked up through its object at each call, though the life token and key
    // are those of the transform passed in.
    const Ref<GameObject> owner(&target.gameObject());
    s->read = [owner] { return owner->transform().localScale(); };
    s->write = [owner](const glm::vec3& v) { owner->transform().setLocalScale(v); };
    return start(std::move(s));
}

TweenHandle TweenService::value(Object& owner, int key, std::function<glm::vec3()> read,
                                std::function<void(const glm::vec3&)> write, const glm::vec3& to, double duration,
                                Ease ease) {
    // Calling an empty std::function throws, so it is refused here rather than failing later in
    // advance.
    if (!read || !write) {
        Log::warn("tween", "a value tween needs both a reader and a writer");
        return {};
    }
    auto s = std::make_shared<TweenState>();
    s->targetLife = owner.lifeToken();
    s->targetKey = &owner;
    s->property = TweenProperty::Custom;
    // Different keys let one owner run several value tweens at once; the same key replaces the
    // earlier one.
    s->customKey = key;
    s->to = to;
    s->duration = duration;
    s->ease = ease;
    s->read = std::move(read);
    s->write = std::move(write);
    return start(std::move(s));
}

void TweenService::finish(TweenState& s) {
    // Set before the call, so the completion code already sees this tween as inactive.
    s.finished = true;
    if (s.onComplete) s.onComplete();
}

// Contract: tweens move in the order they were requested; a tween requested by a completion call
// starts moving in the next frame.
void TweenService::advance(Engine& engine, double scaledDt) {
    // The count is taken up front so that tweens added by completion calls wait for the next
    // frame. Indices are used because such an addition can reallocate the vector.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenState> s = tweens_[i];  // completion calls may add tweens
        if (s->finished) continue;
        if (!targetAlive(*s)) {
            s->finished = true;
            continue;
        }
        double dt = s->ignoreTimeScale ? engine.time().unscaledDeltaTime : scaledDt;
        if (s->delay > 0) {
            s->delay -= dt;
            if (s->delay > kTimeTolerance) continue;
            // Time left over from the delay goes into moving: a delay of 0.05 in a frame of 0.08
            // leaves 0.03. A remainder within the tolerance makes dt slightly negative, which
            // applyEase clamps away.
            dt = -s->delay;
            s->delay = 0;
        }
        if (!s->started) {
            // Read at the first move rather than at the request, so a delayed tween starts from
            // wherever the target is by then.
            s->from = s->read();
            s->started = true;
        }
        s->elapsed += dt;
        // Testing this first keeps a zero duration out of the division below.
        const bool done = s->elapsed >= s->duration - kTimeTolerance;
        const float t = done ? 1.0f : static_cast<float>(s->elapsed / s->duration);
        // The last write uses the end value itself, free of rounding. Before that, going from 0 to
        // 10 with OutQuad at t = 0.5 writes 7.5.
        s->write(done ? s->to : s->from + (s->to - s->from) * applyEase(s->ease, t));
        if (done) finish(*s);
    }
    // Erasing waits until here because removal inside the loop would shift the indices.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->finished; });
}

void TweenService::killTweensOf(const void* target) {
    // Matches by address, so pass the object the tween was requested for: the Transform for a
    // scale tween, not its GameObject. Completion calls do not run.
    for (auto& s : tweens_)
        if (s->targetKey == target) s->finished = true;
}

size_t TweenService::activeCount() const {
    // Flagged tweens stay in the list until the next advance, so its size would count too many.
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->finished; }));
}

bool TweenService::isTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& s) { return !s->finished && s->targetKey == target; });
}

// Forwards to the running engine's service, so an engine must be current.
TweenHandle Tween::anchorPos(RectTransform& target, const glm::vec2& to, double duration, Ease ease) {
    return TweenService::current().anchorPos(target, to, duration, ease);
}

TweenHandle Tween::scale(Transform& target, const glm::vec3& to, double duration, Ease ease) {
    return TweenService::current().scale(target, to, duration, ease);
}

} // namespace ta
