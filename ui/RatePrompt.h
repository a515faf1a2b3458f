#pragma once
#include "data/KVTools.h"
#include "platform/core/Component.h"

// What the welcome page asks of the rate dialog: show it with the funds a rating is worth, an
// OK callback and a cancel callback.
class RatePrompt : public platform::Component {
public:
    virtual void Show(int32_t adValue, KVTools::Callback okCallback, KVTools::Callback cancelCallback) = 0;
};
