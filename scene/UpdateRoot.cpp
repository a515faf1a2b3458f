/*
 * Times itself by the global frame count, so it keeps no counter and several panels change on the
 * same frame.
 */
#include "scene/UpdateRoot.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"

void UpdateRoot::OnStarted() {
    if (!Panel) Panel = Object()->GetComponent<platform::UiPanel>();
}

void UpdateRoot::OnFrame() {
    platform::UiPanel* panel = Panel.Get();
    if (!panel || platform::FrameTime::FrameCount() % kEveryFrames != 0) return;
    // Any alpha other than exactly 1 goes to 1 first, so a panel faded elsewhere becomes opaque.
    panel->SetAlpha(panel->Alpha() == 1.0f ? 0.99f : 1.0f);
}
