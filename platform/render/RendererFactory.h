#pragma once
#include <memory>
#include <string>

namespace platform {

class Renderer;
class GlContext;

// The ways to make the renderer service.
namespace RendererFactory {
// OpenGL on EGL's surfaceless platform, drawing a width × height screen offscreen; nullptr and
// error when EGL or GL 3.3 is not available.
std::unique_ptr<Renderer> Offscreen(int width, int height, std::string& error);
// OpenGL in a window's context.
std::unique_ptr<Renderer> Windowed(std::unique_ptr<GlContext> context, int width, int height, std::string& error);
// Draws nothing (culling and visibility still run).
std::unique_ptr<Renderer> Null(int width, int height);
}  // namespace RendererFactory

}  // namespace platform
