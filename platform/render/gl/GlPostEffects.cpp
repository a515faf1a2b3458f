/*
 * Runs a camera's image effects as a short chain of passes. Begin picks or makes the textures for
 * the viewport's size and binds the scene framebuffer; once the caller has drawn into it, Finish
 * takes that picture through the bright, blur and final programs into the target. The two meet in
 * _current, which Finish resets to null, so a Finish with no Begin before it does nothing. It
 * points into _sets, whose elements move when a set is added or evicted, so each Begin takes it
 * afresh. The GL context must be current throughout, in the destructor too.
 */
#include "platform/render/gl/GlPostEffects.h"

#include <algorithm>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"

namespace platform {

namespace {
GLint U(GLuint program, const char* name) { return glGetUniformLocation(program, name); }
// The glow's picture is this many times smaller each way: four filtered taps sample each block.
constexpr int kGlowDivisor = 8;
}  // namespace

// Each link runs only if the one before it succeeded, so error keeps the first failure and _final
// alone tells whether all three exist. Programs made before a failure stay in their fields for the
// destructor.
bool GlPostEffects::Init(std::string& error) {
    _bright = LinkGlProgram(glsl::kPostVertex, glsl::kGlowBrightFragment, error);
    _blur = _bright ? LinkGlProgram(glsl::kPostVertex, glsl::kBlurFragment, error) : 0;
    _final = _blur ? LinkGlProgram(glsl::kPostVertex, glsl::kFinalFragment, error) : 0;
    if (!_final) return false;
    glGenVertexArrays(1, &_vao);
    return true;
}

GlPostEffects::~GlPostEffects() {
    for (Set& s : _sets)
        for (Surface* surface : {&s.scene, &s.glowA, &s.glowB}) FreeSurface(*surface);
    for (GLuint p : {_bright, _blur, _final})
        if (p) glDeleteProgram(p);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void GlPostEffects::MakeSurface(Surface& s, int width, int height, bool withDepth) {
    MakeGlTarget(s.fbo, s.color, withDepth ? &s.depth : nullptr, width, height);
}

// Resetting the names to 0 makes a second call harmless and lets MakeGlTarget create new ones.
void GlPostEffects::FreeSurface(Surface& s) {
    if (s.fbo) glDeleteFramebuffers(1, &s.fbo);
    if (s.color) glDeleteTextures(1, &s.color);
    if (s.depth) glDeleteRenderbuffers(1, &s.depth);
    s = {};
}

// Reuses a set only when both dimensions match. The reference holds until a later call adds or
// evicts a set.
GlPostEffects::Set& GlPostEffects::SetFor(int width, int height) {
    for (Set& s : _sets)
        if (s.width == width && s.height == height) return s;
    // A few sizes at most (the screen, a mirror or two); the oldest goes beyond that.
    if (_sets.size() >= 4) {
        // A Set doesn't free its GL names when destroyed, so they must go before the erase. The
        // front is the set made first, however recently it was used.
        for (Surface* surface : {&_sets.front().scene, &_sets.front().glowA, &_sets.front().glowB})
            FreeSurface(*surface);
        _sets.erase(_sets.begin());
    }
    Set s;
    s.width = width;
    s.height = height;
    MakeSurface(s.scene, width, height, true);
    // 1920 x 1080 gives 240 x 135. The lower limit of 1 keeps a viewport under eight pixels from
    // asking for an empty texture. Finish repeats this sum for its glViewport, so the two must
    // agree.
    int qw = std::max(1, width / kGlowDivisor), qh = std::max(1, height / kGlowDivisor);
    MakeSurface(s.glowA, qw, qh, false);
    MakeSurface(s.glowB, qw, qh, false);
    _sets.push_back(s);
    return _sets.back();
}

void GlPostEffects::Begin(int width, int height, GLuint keepFrom, const int* keepViewport) {
    _current = &SetFor(width, height);
    // The scissor would clip the blit below as well as the drawing.
    glDisable(GL_SCISSOR_TEST);
    if (keepFrom) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keepFrom);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _current->scene.fbo);
        const int* v = keepViewport;
        // Scales the kept viewport onto the whole offscreen picture if the sizes differ. GL copies
        // depth only with GL_NEAREST and between equal depth formats.
        glBlitFramebuffer(v[0], v[1], v[0] + v[2], v[1] + v[3], 0, 0, width, height,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    // Joins the read and draw bindings again after the blit had split them.
    glBindFramebuffer(GL_FRAMEBUFFER, _current->scene.fbo);
    glViewport(0, 0, width, height);
}

// The three vertices come from gl_VertexID alone, but a core profile still needs a vertex array
// bound, so _vao stays empty. Other uniforms must be set beforehand, with the same program in use.
void GlPostEffects::DrawQuad(GLuint program, GLuint source) {
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform1i(U(program, "uSource"), 0);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlPostEffects::Finish(const PostEffects& e, GLuint target, const int* viewport) {
    if (!_current) return;
    Set& s = *_current;
    _current = nullptr;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);

    // The quarter-size pass gives the glow and, in its alpha, where the anti-aliasing works.
    if (e.glow || e.antialiasing) {
        // Anti-aliasing alone needs this pass too, since the final shader reads block contrast
        // from glowA's alpha. With both effects off, glowA is bound later but its content has no
        // effect.
        int qw = std::max(1, s.width / kGlowDivisor), qh = std::max(1, s.height / kGlowDivisor);
        glViewport(0, 0, qw, qh);
        glBindFramebuffer(GL_FRAMEBUFFER, s.glowA.fbo);
        glUseProgram(_bright);
        // Taps a quarter of the block from its centre.
        glUniform2f(U(_bright, "uTexel"), kGlowDivisor / 4.0f / w, kGlowDivisor / 4.0f / h);
        glUniform1f(U(_bright, "uThreshold"), e.glowThreshold);
        DrawQuad(_bright, s.scene.color);
    }
    if (e.glow) {
        int qw = std::max(1, s.width / kGlowDivisor), qh = std::max(1, s.height / kGlowDivisor);
        // One widely spaced blur each way: a soft halo of about a tenth of the picture's height.
        glUseProgram(_blur);
        // The passes alternate between glowA and glowB because a texture must not be read while it
        // is being drawn to. The second ends in glowA, where the final pass looks for the result.
        glBindFramebuffer(GL_FRAMEBUFFER, s.glowB.fbo);
        glUniform2f(U(_blur, "uStep"), 1.0f / static_cast<float>(qw), 0);
        DrawQuad(_blur, s.glowA.color);
        glBindFramebuffer(GL_FRAMEBUFFER, s.glowA.fbo);
        glUniform2f(U(_blur, "uStep"), 0, 1.0f / static_cast<float>(qh));
        DrawQuad(_blur, s.glowB.color);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // glClear ignores the viewport but obeys the scissor and the depth mask. The scissor therefore
    // protects the rest of the target, and the mask has to be on for depth to be cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    // Everything under the viewport is drawn anew: cleared, the software renderer need not read
    // back what the target held.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    GLuint p = _final;
    glUseProgram(p);
    // The glow goes on unit 1 because DrawQuad puts the scene on unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.glowA.color);
    glUniform1i(U(p, "uGlow"), 1);
    glUniform2f(U(p, "uTexel"), 1.0f / w, 1.0f / h);
    glUniform1i(U(p, "uAntialias"), e.antialiasing ? 1 : 0);
    glUniform1i(U(p, "uGlowOn"), e.glow ? 1 : 0);
    glUniform1f(U(p, "uGlowIntensity"), e.glowIntensity);
    glUniform1i(U(p, "uGradeOn"), e.grading ? 1 : 0);
    glUniform4f(U(p, "uGrade"), e.exposure, e.contrast, e.saturation, 0);
    glUniform3f(U(p, "uTint"), e.tint.x, e.tint.y, e.tint.z);
    glUniform1i(U(p, "uVignetteOn"), e.vignette ? 1 : 0);
    glUniform1f(U(p, "uVignette"), e.vignetteStrength);
    glUniform1f(U(p, "uAspect"), w / h);
    DrawQuad(p, s.scene.color);
    // Leaves unit 0 active, depth writes on and the scissor off. Depth test, culling and blending
    // stay disabled, and the target stays bound.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace platform
