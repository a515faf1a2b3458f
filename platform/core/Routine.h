#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

namespace platform {

// What a routine can wait for: `co_await WaitSeconds{1.5f};` and so on. A routine can also
// `co_await` another Routine, which runs at once and resumes the caller when it ends.
struct WaitSeconds { float seconds; };      // game time: waits while time is stopped
struct WaitRealSeconds { float seconds; };  // real time: runs on while time is stopped
struct NextFrame {};
struct EndOfFrame {};                       // after rendering, before destroyed objects go
struct WaitUntil { std::function<bool()> condition; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind { Ready, GameTime, RealTime, Frame, EndOfFrame, Condition, Child };
        Kind kind = Kind::Ready;
        double until = 0;
        uint64_t frame = 0;
        std::function<bool()> condition;
        Handle child;
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// Identifies a started routine, to stop it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs routines for the frame loop. One thread; a routine is resumed only from here.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine at once to its first wait; it is dropped when the owner goes.
    RoutineHandle Start(Routine routine, const void* ownerKey, std::weak_ptr<const void> owner);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const void* ownerKey);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return _entries.size(); }

    // The clocks and frame number the waits are checked against.
    void SetClock(double gameTime, double realTime, uint64_t frame);
    void ResumeFrame();
    void ResumeEndOfFrame();

private:
    struct Entry {
        uint64_t id;
        const void* ownerKey;
        std::weak_ptr<const void> owner;
        Routine::Handle root;
    };
    // Resumes the entry as far as it goes in this pass; false when it has finished.
    bool Step(Routine::Handle root, bool endOfFrame, bool justStarted);
    bool IsReady(const Routine::Wait& wait, bool endOfFrame) const;
    void ResumeAll(bool endOfFrame);
    static void DestroyChain(Routine::Handle root);

    std::vector<Entry> _entries;
    uint64_t _nextId = 1;
    double _gameTime = 0, _realTime = 0;
    uint64_t _frame = 0;
    // Stops requested while a routine runs are applied after it yields.
    bool _resuming = false;
    std::vector<uint64_t> _stopRequests;
};

}  // namespace platform
