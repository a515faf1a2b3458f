#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace platform {

// For components of which one serves the whole run: the first one made is kept through every
// scene load, and a later copy (its scene loaded again) takes its object away as it is made.

// From OnCreated: true when `made` is the one kept, which becomes `kept` and persistent; a later
// copy destroys its object and gets false.
template <class T>
bool KeepFirstOfKind(T& made, Ref<T>& kept) {
    if (T* live = kept.Get(); live && live != &made && !live->IsDestroyed()) {
        made.Object()->Destroy();
        return false;
    }
    kept = &made;
    made.Object()->MarkPersistent();
    return true;
}

// The one kept: `kept` while it lives, else the first live one in the loaded scenes that is not
// a later copy (T::IsDuplicate), which becomes `kept`.
template <class T>
T* FindFirstOfKind(Ref<T>& kept) {
    if (T* live = kept.Get(); live && !live->IsDestroyed()) return live;
    for (T* found : Runtime::Current().Scenes().FindComponents<T>(true))
        if (!found->IsDuplicate() && !found->IsDestroyed()) {
            kept = found;
            return found;
        }
    return nullptr;
}

}  // namespace platform
