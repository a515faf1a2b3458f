/*
 * Looks up the store through the current runtime, afresh on each call, without caching it.
 */
#include "platform/store/KeyValueStore.h"

#include "platform/core/Runtime.h"

namespace platform {

KeyValueStore* KeyValueStore::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Get<KeyValueStore>() : nullptr;
}

}  // namespace platform
