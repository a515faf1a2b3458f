/*
 * Hides by scaling to zero, so the object itself stays active.
 */
#include "scene/ExitBtn.h"

#include "platform/core/Transform.h"

void ExitBtn::ExitBtnOnClicked() { GetTransform().SetLocalScale(platform::Vec3(0)); }
