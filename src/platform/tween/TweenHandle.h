// Returned when a tween is requested: kills it, reads whether it still runs, adds a call for its
// end. A default handle refers to nothing and does nothing.
#pragma once
#include <functional>
#include <memory>

namespace ta {

struct TweenState;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Stops where it is; the completion call does not run.
    void kill();
    // Jumps to the end value and runs the completion call.
    void complete();
    bool active() const;
    // Runs once, after the tween wrote its end value. Chainable.
    TweenHandle& onComplete(std::function<void()> call);
    // Seconds to wait before moving. Chainable.
    TweenHandle& setDelay(double seconds);
    // Advance by unscaled time (menus that run while the game is paused). Chainable.
    TweenHandle& setIgnoreTimeScale(bool on);

private:
    std::weak_ptr<TweenState> state_;
};

} // namespace ta
