#pragma once
#include <epoxy/gl.h>

namespace platform {

// An RGBA8 colour texture (linear, clamped) of width x height on a framebuffer, with a 24-bit
// depth buffer when `depth` is given, cleared to black. Names are made when they are 0 and the
// storage is (re)made at this size either way; the framebuffer stays bound.
void MakeGlTarget(GLuint& fbo, GLuint& color, GLuint* depth, int width, int height);

}  // namespace platform
