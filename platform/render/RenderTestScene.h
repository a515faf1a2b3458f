#pragma once

namespace platform {

class SceneManager;

// "RenderTest": a small lit scene (ground, road, boxes, a low-poly truck, a lamp, a screen-space
// panel) for checking the renderer by eye and by screenshot: `--scene RenderTest`.
void RegisterRenderTestScene(SceneManager& scenes);

}  // namespace platform
