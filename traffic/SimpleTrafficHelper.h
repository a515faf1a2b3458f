#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SimpleTraffic;

// Sits on a traffic car's visible mesh and tells the car whether any camera sees it.
class SimpleTrafficHelper : public platform::Component {
public:
    void OnCreated() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    platform::Ref<SimpleTraffic> _traffic;
};
