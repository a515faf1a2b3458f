#pragma once
#include "ZR/ZRNPCTarget.h"
#include "platform/core/Ref.h"
#include "traffic/NPCMovement.h"

// A pedestrian of the streamed world: it is suspended with its cell, stops walking while no
// camera sees it, and turns back at a dead end (see ZRNPCTarget).
class ZRNPCMovement : public NPCMovement {
public:
    ZRNPCTarget* PrevTarget() const { return _prevTarget.Get(); }
    void SetPrevTarget(ZRNPCTarget* target) { _prevTarget = target; }

    // Walks: not suspended and seen.
    bool IsEnabled() const { return !_suspended && _visible; }
    bool IsSuspended() const { return _suspended; }
    bool IsVisible() const { return _visible; }
    void Suspend();
    void Resume();
    // Told by the mesh's relay when a camera starts or stops seeing the walker.
    void SetVisible(bool visible);
    void SetDead(bool dead) override;

protected:
    void Step() override;

private:
    platform::Ref<ZRNPCTarget> _prevTarget;
    bool _suspended = false;
    bool _visible = false;
};
