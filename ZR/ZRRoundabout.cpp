/*
 * Shows one of four arrows, chosen by the kind of move and turned about the vertical axis to suit
 * the entry side.
 */
#include "ZR/ZRRoundabout.h"

#include "ZR/ZRCellMove.h"
#include "platform/core/SceneObject.h"

namespace {
float EntryYaw(int32_t entry) {
    switch (entry) {
        case ZRNorth: return 180;
        case ZRWest: return 90;
        case ZREast: return 270;
        default: return 0;
    }
}
}  // namespace

void ZRRoundabout::ShowDirectionArrow(int32_t cellentry, int32_t cellexit) {
    int element = -1;
    switch (ZRMoveOf(cellentry, cellexit)) {
        case ZRCellMove::Right: element = 0; break;
        case ZRCellMove::Straight: element = 1; break;
        case ZRCellMove::Left: element = 2; break;
        case ZRCellMove::Back: element = 3; break;
        case ZRCellMove::None: return;
    }
    platform::SceneObject* arrow = Arrows[static_cast<size_t>(element)].Get();
    // Tested before hiding, so a missing arrow object leaves the arrow now shown in place.
    if (!arrow) return;
    HideDirectionArrow();
    arrow->SetParent(Object(), false);
    // Position and yaw are set after parenting because they are local to this roundabout; an entry
    // from the west, for example, gives a yaw of 90.
    arrow->GetTransform().SetLocalPosition(platform::Vec3(0));
    arrow->GetTransform().SetLocalEulerAngles(platform::Vec3(0, EntryYaw(cellentry), 0));
    ShowOwnArrow(arrow);
}
