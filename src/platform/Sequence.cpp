/*
 * Links nested coroutines into one chain that shares a SequenceTask. Awaiting a Sequence moves the
 * task's leaf down to the child, and the child's end moves it back up to the parent. Awaiting a
 * wait records on the task what the chain is waiting for and leaves the leaf suspended until it is
 * resumed from outside.
 */
#include "platform/Sequence.h"

#include <exception>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    SequenceTask* task = p.task;
    // Returning the parent's handle resumes it directly, without waiting a frame. A cancelled
    // chain stays suspended instead, and only a sequence with no parent marks the task finished.
    if (p.continuation && task && !task->cancelled) {
        task->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    if (task && !p.continuation) task->finished = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error("sequence", "a timed sequence threw and was stopped: {}", e.what());
    } catch (...) {
        Log::error("sequence", "a timed sequence threw and was stopped");
    }
    // This runs before the final suspend, so FinalAwaiter sees the flag and does not resume the
    // parent of a sequence that threw.
    if (task) task->cancelled = true;
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task) child.task->leaf = handle_;
    // The child was created suspended; returning its handle starts it at once.
    return handle_;
}

void SequenceHandle::stop() {
    if (auto t = task_.lock()) Engine::cancelTask(*t);
}

bool SequenceHandle::running() const {
    auto t = task_.lock();
    return t && !t->finished && !t->cancelled;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceTask* task = h.promise().task;
    if (!task) return;
    Engine& engine = Engine::current();
    task->wait = kind;
    task->until = std::move(until);
    task->wakeTime = engine.time().time + seconds;
    // Fixed steps have their own count because they do not run one to one with frames. The wake
    // time above is in scaled time: waitSeconds(2) at 12.5 gives 14.5.
    task->suspendedFrame = kind == WaitKind::FixedStep ? engine.fixedStepCount() : engine.time().frameCount;
}

WaitAwaiter waitSeconds(double seconds) { return WaitAwaiter{WaitKind::Seconds, seconds, {}}; }
WaitAwaiter nextFrame() { return WaitAwaiter{WaitKind::NextFrame, 0, {}}; }
WaitAwaiter waitUntil(std::function<bool()> predicate) { return WaitAwaiter{WaitKind::Until, 0, std::move(predicate)}; }
WaitAwaiter endOfFrame() { return WaitAwaiter{WaitKind::EndOfFrame, 0, {}}; }
WaitAwaiter fixedStep() { return WaitAwaiter{WaitKind::FixedStep, 0, {}}; }

} // namespace ta
