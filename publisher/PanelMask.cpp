/*
 * Recomputes the mask from the panels' state in the hierarchy, so a panel under an inactive parent
 * doesn't count, and sets it only on a change.
 */
#include "publisher/PanelMask.h"

#include "platform/core/SceneObject.h"

void PanelMask::OnLateFrame() {
    platform::SceneObject* m = mask.Get();
    if (!m) return;
    auto up = [](const platform::Ref<platform::SceneObject>& panel) {
        platform::SceneObject* o = panel.Get();
        return o && o->ActiveInHierarchy();
    };
    const bool any = up(popad) || up(moreGame) || up(quitGame);
    if (m->ActiveSelf() != any) m->SetActive(any);
}
