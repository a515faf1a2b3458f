#pragma once
#include <functional>
#include <memory>

namespace platform {

// A no-argument callback with an identity: copies are the same callback, so a list can remove
// exactly the one that was added, even when two hold equal code.
class UiCallback {
public:
    UiCallback() = default;
    UiCallback(std::nullptr_t) {}
    explicit UiCallback(std::function<void()> fn)
        : _fn(fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr) {}

    void operator()() const {
        if (_fn) (*_fn)();
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    bool operator==(const UiCallback& other) const { return _fn == other._fn; }

private:
    std::shared_ptr<const std::function<void()>> _fn;
};

}  // namespace platform
