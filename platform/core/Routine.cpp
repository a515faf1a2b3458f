/*
 * Runs coroutines as chains, from a root routine through the children it awaits down to the
 * suspended leaf. A co_await stores a Wait in the promise, measured from the clocks SetClock
 * copied into file-level variables, and each pass resumes the leaves whose wait is met. The
 * scheduler owns the coroutine frames of started routines and must destroy them itself. A stop
 * requested while a routine runs is noted and applied later, because a coroutine can't be
 * destroyed while it is running.
 */
#include "platform/core/Routine.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform {
namespace {
// The scheduler that is resuming routines; awaiters read its clocks.
double gGameTime = 0, gRealTime = 0;
uint64_t gFrame = 0;
}  // namespace

// Returning from here takes the coroutine to its final suspend point. Step then sees it as done,
// and a parent awaiting it carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine stopped on an unexpected error.");
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    // The deadline is fixed when the wait begins: 1.5 seconds awaited at game time 10 gives 11.5.
    wait = {Wait::Kind::GameTime, gGameTime + w.seconds, 0, {}, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = {Wait::Kind::RealTime, gRealTime + w.seconds, 0, {}, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    // IsReady wants a frame number greater than this one, so a wait begun in frame 7 ends in frame
    // 8 at the earliest.
    wait = {Wait::Kind::Frame, 0, gFrame, {}, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = {Wait::Kind::EndOfFrame, 0, gFrame, {}, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = {Wait::Kind::Condition, 0, 0, std::move(w.condition), {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine child) {
    // Release passes the child's coroutine frame to this wait, and Step or DestroyChain destroys
    // it. The child is still suspended at its start with a Ready wait, so Step runs it in the same
    // pass.
    wait = {Wait::Kind::Child, 0, 0, {}, child.Release()};
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::SetClock(double gameTime, double realTime, uint64_t frame) {
    _gameTime = gameTime;
    _realTime = realTime;
    _frame = frame;
    gGameTime = gameTime;
    gRealTime = realTime;
    gFrame = frame;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* ownerKey, std::weak_ptr<const void> owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = _nextId++;
    Entry entry{id, ownerKey, std::move(owner), h};
    // The file-level clocks may hold another scheduler's values, so they are set again before the
    // routine can begin a wait.
    SetClock(_gameTime, _realTime, _frame);
    // Start can be called from inside a running routine. Restoring the earlier flag, instead of
    // clearing it, keeps stops deferred until that outer routine has yielded.
    bool wasResuming = std::exchange(_resuming, true);
    bool alive = Step(h, false, true);
    _resuming = wasResuming;
    if (!alive) {
        DestroyChain(entry.root);
        return {id};
    }
    _entries.push_back(std::move(entry));
    // The first run may have asked to stop this very routine. That can be applied only now, with
    // the entry in the list; a nested Start leaves it to the outer call.
    if (!_resuming && !_stopRequests.empty()) {
        auto requests = std::move(_stopRequests);
        for (uint64_t r : requests) Stop({r});
    }
    return {id};
}

// EndOfFrame waits are met only in the end-of-frame pass, and the timed, frame and condition waits
// only in the frame pass. Step descends through Child waits before asking, and an empty condition
// counts as met.
bool RoutineScheduler::IsReady(const Routine::Wait& w, bool endOfFrame) const {
    using K = Routine::Wait::Kind;
    switch (w.kind) {
        case K::Ready: return true;
        case K::GameTime: return !endOfFrame && _gameTime >= w.until;
        case K::RealTime: return !endOfFrame && _realTime >= w.until;
        case K::Frame: return !endOfFrame && _frame > w.frame;
        case K::EndOfFrame: return endOfFrame;
        case K::Condition: return !endOfFrame && (!w.condition || w.condition());
        case K::Child: return false;
    }
    return false;
}

// Each turn of the loop finds the leaf again, since the last resume may have ended it or given it
// a child. The result is true while some wait is still pending.
bool RoutineScheduler::Step(Routine::Handle root, bool endOfFrame, bool justStarted) {
    // A just-started routine has had its run for this pass: it goes to its first real wait only.
    bool resumedOnce = justStarted;
    for (;;) {
        Routine::Handle parent;
        Routine::Handle leaf = root;
        while (leaf.promise().wait.kind == Routine::Wait::Kind::Child) {
            parent = leaf;
            leaf = leaf.promise().wait.child;
        }
        if (leaf.done()) {
            if (!parent) return false;
            leaf.destroy();
            // The default wait is Ready, so the next turn resumes the parent in the same pass.
            parent.promise().wait = {};
            continue;
        }
        Routine::Wait& w = leaf.promise().wait;
        // A wait on time, frames or a condition is honoured once a pass, so zero waits can't spin.
        bool immediate = w.kind == Routine::Wait::Kind::Ready;
        // With two zero-second waits in a row, the first ends in this pass and the second finds
        // resumedOnce set and stays for the next. Starting a child is Ready and doesn't use up the
        // turn.
        if (!immediate && (resumedOnce || !IsReady(w, endOfFrame))) return true;
        if (!immediate) resumedOnce = true;
        // Cleared before resuming, because the next co_await writes its own wait into the same
        // promise.
        w = {};
        leaf.resume();
    }
}

void RoutineScheduler::ResumeAll(bool endOfFrame) {
    SetClock(_gameTime, _realTime, _frame);
    _resuming = true;
    // Routines started while resuming are appended and wait for the next pass.
    size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) {
        // Index, not reference: a resumed routine may start others and grow the list.
        if (!_entries[i].root) continue;
        uint64_t id = _entries[i].id;
        // A routine stopped earlier in this pass still has its entry, so the pending requests are
        // searched to keep it from running again.
        if (_entries[i].owner.expired() ||
            std::find(_stopRequests.begin(), _stopRequests.end(), id) != _stopRequests.end()) {
            continue;
        }
        Routine::Handle root = _entries[i].root;
        bool alive = Step(root, endOfFrame, false);
        if (!alive) {
            DestroyChain(root);
            // The slot is emptied, not erased, so the indexes of later entries hold until the pass
            // is over.
            _entries[i].root = {};
        }
    }
    // The flag drops first; otherwise Stop would put these requests straight back in the list.
    _resuming = false;
    auto requests = std::move(_stopRequests);
    _stopRequests.clear();
    for (uint64_t r : requests) Stop({r});
    for (auto& e : _entries)
        if (e.root && e.owner.expired()) {
            DestroyChain(e.root);
            e.root = {};
        }
    std::erase_if(_entries, [](const Entry& e) { return !e.root; });
}

void RoutineScheduler::ResumeFrame() { ResumeAll(false); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeAll(true); }

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    if (_resuming) {
        _stopRequests.push_back(handle.id);
        return;
    }
    for (auto& e : _entries)
        if (e.id == handle.id && e.root) {
            DestroyChain(e.root);
            e.root = {};
        }
    std::erase_if(_entries, [](const Entry& e) { return !e.root; });
}

void RoutineScheduler::StopOwnedBy(const void* ownerKey) {
    // Ids are gathered first because Stop erases from _entries, which would break a loop over it.
    std::vector<uint64_t> ids;
    for (auto& e : _entries)
        if (e.ownerKey == ownerKey) ids.push_back(e.id);
    for (uint64_t id : ids) Stop({id});
}

void RoutineScheduler::StopAll() {
    for (auto& e : _entries)
        if (e.root) DestroyChain(e.root);
    _entries.clear();
    _stopRequests.clear();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& e : _entries)
        if (e.id == handle.id && e.root) return true;
    return false;
}

// A wait's child handle owns nothing, so destroying the root alone would leak its children. The
// links live in the promises, so the whole chain is read before the leaf-first destruction begins.
void RoutineScheduler::DestroyChain(Routine::Handle root) {
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = root; h;) {
        chain.push_back(h);
        Routine::Handle next = h.promise().wait.kind == Routine::Wait::Kind::Child ? h.promise().wait.child
                                                                                    : Routine::Handle{};
        h = next;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

}  // namespace platform
