// Timed sequences on C++20 coroutines. A component starts one with startSequence(); inside,
// co_await waitSeconds(s), nextFrame(), waitUntil(pred), endOfFrame(), fixedStep(), or another
// Sequence (which runs to its end before the caller goes on).
#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace ta {

class Component;
struct SequenceTask;

class Sequence {
public:
    struct promise_type {
        SequenceTask* task = nullptr;           // the running chain this frame belongs to
        std::coroutine_handle<> continuation;   // the sequence awaiting this one, if nested

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle handle() const { return handle_; }

    // Awaiting a sequence from inside another one runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// What a suspended chain waits for.
enum class WaitKind { None, Seconds, NextFrame, Until, EndOfFrame, FixedStep };

struct SequenceTask {
    Sequence root;
    Component* owner = nullptr;
    Sequence::Handle leaf;  // the innermost running sequence
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    unsigned long long suspendedFrame = 0;
    std::function<bool()> until;
    bool finished = false;
    bool cancelled = false;
    bool running = false;
};

// Returned by startSequence: stops the sequence, reads whether it still runs.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceTask> task) : task_(std::move(task)) {}
    void stop();
    bool running() const;

private:
    std::weak_ptr<SequenceTask> task_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(double seconds);
WaitAwaiter nextFrame();
WaitAwaiter waitUntil(std::function<bool()> predicate);
WaitAwaiter endOfFrame();
WaitAwaiter fixedStep();

} // namespace ta
