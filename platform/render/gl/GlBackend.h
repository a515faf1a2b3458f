#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlPostEffects.h"

namespace platform {

// The OpenGL 3.3 core backend, in a window's context or an offscreen one. Every frame is drawn
// into an offscreen "screen" framebuffer, shown in the window at the end of the frame, so the
// picture can be read back at any time. The sun's shadow map is a depth texture drawn with
// front faces culled (so closed meshes cast with their far side and flat ground casts nothing)
// and read with filtered depth comparison.
class GlBackend : public RenderBackend {
public:
    // nullptr and error when the context can't run our shaders.
    static std::unique_ptr<GlBackend> Create(std::unique_ptr<GlContext> context, std::string& error);
    ~GlBackend() override;

    const char* Name() const override { return _context->HasWindow() ? "opengl" : "opengl-offscreen"; }
    std::string DeviceName() const override { return _deviceName; }
    bool HasPixels() const override { return true; }
    void BeginFrame(int width, int height) override;
    void DrawShadowMap(const ShadowData& shadow, const DrawItem* items, size_t count, RenderStats& stats) override;
    void DrawPass(const PassData& pass, const DrawItem* items, size_t count, RenderStats& stats) override;
    void DrawCanvas(const ScreenCanvas& canvas, const Texture* target, int width, int height) override;
    void EndFrame() override;
    bool ReadPixels(const Texture* target, int x, int y, int width, int height, uint8_t* out) override;

    // GL names freed by resources whose owner was this backend, deleted at the next frame in
    // this context.
    struct Graveyard {
        std::vector<GLuint> buffers, arrays, textures, framebuffers, renderbuffers;
    };

private:
    explicit GlBackend(std::unique_ptr<GlContext> context);
    bool Init(std::string& error);
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    void EnsureScreen(int width, int height);
    GLuint BindTarget(const Texture* target, int& width, int& height);
    struct GlMesh* EnsureMesh(const Mesh& mesh);
    GLuint EnsureTexture(const Texture& texture);
    struct GlRenderTarget* EnsureRenderTarget(const Texture& texture);
    void BuryDead();
    void ApplyMaterial(const Material& m);
    void SetPassUniforms(const PassData& pass);
    void DrawItems(const PassData& pass, const DrawItem* items, size_t count, RenderStats& stats);
    // Uploads the items' per-instance data (matrices, colours, light) in one go.
    void UploadInstances(const DrawItem* items, size_t count, bool matricesOnly);
    // Points the instance attributes of a bound mesh at item `first` of the upload.
    void PointInstances(size_t first);
    // One draw of `instances` uploaded items from `index` on, all of first's mesh and submesh.
    void DrawInstances(const DrawItem& first, size_t index, size_t instances, RenderStats& stats);
    // Materials that differ only in colour, glow or lighting draw together.
    static bool SameState(const Material& a, const Material& b);

    std::unique_ptr<GlContext> _context;
    std::shared_ptr<Graveyard> _graveyard;
    Target _screen;
    GLuint _surfaceProgram = 0, _canvasProgram = 0, _shadowProgram = 0;
    GLint _shadowViewProj = -1;
    struct ShadowMap {
        GLuint fbo = 0, depth = 0;
        int size = 0;
    } _shadowMap;
    GlPostEffects _post;
    GLuint _instanceBuffer = 0;
    size_t _instanceCapacity = 0;
    GLuint _canvasVao = 0, _canvasBuffer = 0;
    size_t _canvasCapacity = 0;
    GLuint _whiteTexture = 0;
    std::vector<float> _instanceData;
    std::vector<float> _canvasData;

    struct SurfaceUniforms {
        GLint viewProj, uvST, hasTex, tex, camPos, hasSun, sunDir, sunColor, pointCount, pointPos, pointColor,
            pointRange, fog, fogColor, fogRange, shadowOn, shadowMatrix, shadowOffset, shadowMap, shadowSphere,
            shadowTexel;
    } _u{};
    GLint _canvasScreen = -1, _canvasTex = -1;
    std::string _deviceName;
};

}  // namespace platform
