#pragma once
#include "ZR/ZRNPCTarget.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"

// One pedestrian slot of a cell: where it stands (local to the cell), its first target, and the
// walker attached to it, if any.
class ZRNPCTargetPos {
public:
    ZRNPCTargetPos(const platform::Vec3& pos, ZRNPCTarget* target) : _pos(pos), _target(target) {}

    platform::SceneObject* NPC() const { return _npc.Get(); }
    void SetNPC(platform::SceneObject* npc) { _npc = npc; }
    const platform::Vec3& Pos() const { return _pos; }
    ZRNPCTarget* Target() const { return _target.Get(); }

private:
    platform::Ref<platform::SceneObject> _npc;
    platform::Vec3 _pos;
    platform::Ref<ZRNPCTarget> _target;
};
