#pragma once
#include <memory>
#include <string>

namespace platform {

// An OpenGL 3.3 core context the GL backend draws with: a window's, or an offscreen one.
class GlContext {
public:
    virtual ~GlContext() = default;
    virtual void MakeCurrent() = 0;
    // Windows show the default framebuffer; offscreen contexts have none.
    virtual bool HasWindow() const = 0;
    virtual void SwapBuffers() = 0;
    // Size of the window's drawable in pixels (offscreen: 0).
    virtual void DrawableSize(int& width, int& height) const = 0;
};

// An offscreen context on EGL's surfaceless platform (Mesa's software renderer without a
// display). Returns nullptr and sets error when EGL can't give one.
std::unique_ptr<GlContext> CreateSurfacelessContext(std::string& error);

}  // namespace platform
