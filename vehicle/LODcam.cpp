/*
 * Hands the stored distances to whichever camera is main that frame, if there is one.
 */
#include "vehicle/LODcam.h"

#include "platform/render/Camera.h"

void LODcam::OnFrame() {
    if (platform::Camera* main = platform::Camera::Main()) main->SetLayerCullDistances(lodDistances);
}
