/*
 * Steps the tree's lights through Mats against a stored change time.
 */
#include "ZR/ZRXmasTree.h"

#include "platform/core/FrameTime.h"
#include "platform/render/MeshRenderer.h"

void ZRXmasTree::OnStarted() { _changeTime = platform::FrameTime::Now() + CycleTime; }

void ZRXmasTree::OnFrame() {
    const double now = platform::FrameTime::Now();
    if (now <= _changeTime || Mats.empty()) return;
    // Counted from now, so a long frame causes one step, not several to catch up.
    _changeTime = now + CycleTime;
    _midx = (_midx + 1) % static_cast<int32_t>(Mats.size());
    if (platform::MeshRenderer* lights = LightsRenderer.Get()) lights->SetMaterial(Mats[static_cast<size_t>(_midx)], MaterialSlot);
}
