/*
 * Makes an OpenGL 3.3 core context that has no window and no surface, for drawing into framebuffer
 * objects alone. The steps follow EGL's order: find the display, initialise it, choose the API,
 * pick a config, create the context and make it current. A failed step returns nullptr with the
 * reason in error; on success the returned object owns the context.
 */
#include <epoxy/egl.h>

#include <cstdio>
#include <string>

#include "platform/render/gl/GlContext.h"

namespace platform {
namespace {

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

// eglGetError also resets the stored error, so this has to run straight after the failed call,
// before any other EGL call.
std::string EglErrorText(const char* what) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s failed (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
    return buf;
}

class EglContext : public GlContext {
public:
    EglContext(EGLDisplay d, EGLContext c) : _display(d), _context(c) {}
    ~EglContext() override {
        // Released first, because EGL puts off destroying a context for as long as it is current.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
        // The display is shared per process by EGL; terminating it would break other contexts.
    }
    void MakeCurrent() override { eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context); }
    bool HasWindow() const override { return false; }
    void SwapBuffers() override {}
    void DrawableSize(int& w, int& h) const override { w = h = 0; }

private:
    EGLDisplay _display;
    EGLContext _context;
};

}  // namespace

std::unique_ptr<GlContext> CreateSurfacelessContext(std::string& error) {
    // Asked without a display, since the platform has to be known before a display can be got from
    // it.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = EglErrorText("eglGetPlatformDisplay(surfaceless)");
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        error = EglErrorText("eglInitialize");
        return nullptr;
    }
    // EGL starts out with OpenGL ES as its API; without this the context would not be a desktop
    // OpenGL one.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = EglErrorText("eglBindAPI(OpenGL)");
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with no match, so the count is checked as well.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
        // Surfaceless contexts need no config when EGL_KHR_no_config_context is present.
        config = EGL_NO_CONFIG_KHR;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        error = EglErrorText("eglCreateContext(OpenGL 3.3 core)");
        return nullptr;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // The error text is taken before the context is destroyed, as that call would overwrite
        // the error. No EglContext owns the context yet, so it is destroyed by hand.
        error = EglErrorText("eglMakeCurrent(surfaceless)");
        eglDestroyContext(display, context);
        return nullptr;
    }
    return std::make_unique<EglContext>(display, context);
}

}  // namespace platform
