#pragma once
#include <memory>

namespace platform {

// A weak handle to a scene object or component. It reads as empty once the target is destroyed
// (objects are destroyed at the end of the frame), so holders never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) _target = std::static_pointer_cast<T>(target->shared_from_this());
    }
    template <class U>
    Ref(const Ref<U>& other) : _target(other.Weak()) {}

    T* Get() const { return _target.expired() ? nullptr : _target.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { _target.reset(); }

    const std::weak_ptr<T>& Weak() const { return _target; }

private:
    std::weak_ptr<T> _target;
};

}  // namespace platform
