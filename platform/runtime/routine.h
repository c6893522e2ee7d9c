// Step routines: C++20 coroutines driven by the runtime's scheduler.
//
//   engine::Routine fade() { co_await engine::seconds(1); ...; co_await engine::next_frame(); }
//   start(fade());
//
// Starting a routine runs it at once up to its first wait. Every wait lasts at least until the
// next frame. A routine ends when it returns, when it is stopped through its handle, or when
// its owner's object is destroyed or hidden.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Runtime;

struct Wait {
    std::uint64_t min_frame = 0;       // resume no earlier than this frame
    double min_time = 0;               // and no earlier than this game time
    std::function<bool()> ready;       // and only once this holds (when set)
};

struct RoutineState;

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() { auto h = handle_; handle_ = nullptr; return h; }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another one starts it under the same owner and waits for its end.
    struct Awaiter {
        Routine& child;
        std::shared_ptr<RoutineState> started;
        bool await_ready() noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{*this, nullptr}; }
    Awaiter operator co_await() && { return Awaiter{*this, nullptr}; }

private:
    Handle handle_{};
};

struct RoutineState {
    Routine::Handle handle{};
    Component* owner = nullptr;
    Wait wait;
    bool running = false;
    bool done = false;
    bool cancelled = false;

    ~RoutineState();
    void finish();  // destroys the coroutine frame unless it is executing
};

// A handle to a started routine, used to stop it. Empty handles are harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    void stop();

private:
    std::weak_ptr<RoutineState> state_;
};

// The awaitables. Each sets the wait of the routine that awaits it.
struct WaitAwaiter {
    std::function<Wait(const RoutineState&)> make;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

WaitAwaiter next_frame();
WaitAwaiter frames(int n);
WaitAwaiter seconds(float s);                       // game time
WaitAwaiter until(std::function<bool()> pred);      // resume once pred() is true
WaitAwaiter while_(std::function<bool()> pred);     // resume once pred() is false

}  // namespace engine
