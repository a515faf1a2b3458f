#pragma once
#include "platform/ui/UiWrapContent.h"

// The toolkit's wrap-content list with one more operation: refill every row at once.
class KVWrapContent : public platform::UiWrapContent {
public:
    // Each child, in child order, is refilled for the index its place gives.
    void RedrawAll();
};
