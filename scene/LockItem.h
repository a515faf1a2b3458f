#pragma once
#include "platform/core/Component.h"

// On each level button: a locked button takes no taps and shows its child "Lock".
class LockItem : public platform::Component {
public:
    static constexpr const char* kLockObjectName = "Lock";
    bool isLocked = false;

    void SetLockItemInfo(bool locked);
};
