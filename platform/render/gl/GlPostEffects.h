#pragma once
#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace platform {

struct PostEffects;

// The image effects of the GL backend. A camera with effects draws its scene into an offscreen
// picture of its viewport's size (Begin); Finish makes the glow at an eighth of the size (a
// bright pass and a blur) and then draws anti-aliasing, glow, colour correction and the
// vignette in one step into the camera's real target. Every step is a pass the software
// renderer must finish before the next reads it, so they are few.
class GlPostEffects {
public:
    bool Init(std::string& error);
    ~GlPostEffects();

    // Binds the offscreen picture for a viewport of this size; it has colour and depth.
    // keepFrom: the framebuffer and viewport whose picture a camera that clears nothing draws
    // over (0: none).
    void Begin(int width, int height, GLuint keepFrom, const int* keepViewport);
    // Draws the effects from the offscreen picture into framebuffer `target` at `viewport`.
    void Finish(const PostEffects& effects, GLuint target, const int* viewport);

private:
    struct Surface {
        GLuint fbo = 0, color = 0, depth = 0;
    };
    struct Set {
        int width = 0, height = 0;
        Surface scene, glowA, glowB;
    };
    Set& SetFor(int width, int height);
    static void MakeSurface(Surface& s, int width, int height, bool withDepth);
    static void FreeSurface(Surface& s);
    void DrawQuad(GLuint program, GLuint source);

    GLuint _vao = 0;
    GLuint _bright = 0, _blur = 0, _final = 0;
    std::vector<Set> _sets;
    Set* _current = nullptr;
};

}  // namespace platform
