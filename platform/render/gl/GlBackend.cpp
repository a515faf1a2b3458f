/*
 * Draws camera passes, the sun's shadow map and the 2D canvas with OpenGL 3.3. Cameras and canvas
 * draw into an offscreen screen target or a texture's own target, and EndFrame copies the screen
 * to the window if there is one. GPU copies of meshes and textures are made when first needed,
 * hang off the Mesh or Texture, and are uploaded again when its version number changes. When a
 * copy dies, its GL names wait in the graveyard until BeginFrame deletes them with the context
 * current. Neighbouring items that differ just in per-instance data share one draw call.
 */
#include "platform/render/gl/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ScreenCanvas.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlFramebuffer.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"

namespace platform {

namespace {
constexpr int kVertexFloats = 12;    // position 3, normal 3, uv 2, colour 4
// UploadInstances writes this layout and PointInstances reads it, at floats 0, 16 and 25; a change
// has to be made in both.
constexpr int kInstanceFloats = 37;  // model matrix 16, normal matrix 9, tint 4, glow 3 + unlit 1,
                                     // ambient 3 + receives shadows 1
constexpr int kCanvasFloats = 8;     // position 2, uv 2, colour 4
}  // namespace

// A mesh's buffers; its names go to the owner's graveyard when the mesh dies.
struct GlMesh : GpuResource {
    std::weak_ptr<GlBackend::Graveyard> owner;
    GLuint vao = 0, vbo = 0, ebo = 0;
    ~GlMesh() override {
        if (auto g = owner.lock()) {
            g->arrays.push_back(vao);
            g->buffers.push_back(vbo);
            g->buffers.push_back(ebo);
        }
    }
};

struct GlTexture : GpuResource {
    std::weak_ptr<GlBackend::Graveyard> owner;
    GLuint texture = 0;
    ~GlTexture() override {
        // A destructor can't count on the context being current, so the name is handed over and
        // BuryDead deletes it later.
        if (auto g = owner.lock()) g->textures.push_back(texture);
    }
};

// The colour texture is the inherited name: this destructor hands over the framebuffer and depth
// buffer, then the base destructor hands over the texture.
struct GlRenderTarget : GlTexture {
    GLuint fbo = 0, depth = 0;
    int width = 0, height = 0;
    ~GlRenderTarget() override {
        if (auto g = owner.lock()) {
            g->framebuffers.push_back(fbo);
            g->renderbuffers.push_back(depth);
        }
    }
};

namespace {

// Returns the resource in the slot when it is a T that belongs to this backend. An empty slot,
// another type or another owner gets a fresh resource, set up by make, which replaces what the
// slot held.
template <class T, class Make>
T* EnsureResource(std::shared_ptr<GpuResource>& slot, const std::shared_ptr<GlBackend::Graveyard>& owner,
                  Make make) {
    auto* existing = dynamic_cast<T*>(slot.get());
    // A copy made by another backend (an earlier runtime) is made again here.
    if (existing && existing->owner.lock() == owner) return existing;
    auto fresh = std::make_shared<T>();
    fresh->owner = owner;
    // A Texture counts its versions from 1, so 0 makes the first check fail and its pixels are
    // uploaded.
    fresh->version = 0;
    make(*fresh);
    slot = fresh;
    return fresh.get();
}

}  // namespace

GlBackend::GlBackend(std::unique_ptr<GlContext> context)
    : _context(std::move(context)), _graveyard(std::make_shared<Graveyard>()) {}

std::unique_ptr<GlBackend> GlBackend::Create(std::unique_ptr<GlContext> context, std::string& error) {
    if (!context) {
        error = "no GL context";
        return nullptr;
    }
    std::unique_ptr<GlBackend> b(new GlBackend(std::move(context)));
    // On failure b goes out of scope here and takes the context with it.
    if (!b->Init(error)) return nullptr;
    return b;
}

bool GlBackend::Init(std::string& error) {
    // The version query and the GL calls below act on the current context, so this comes first.
    _context->MakeCurrent();
    // epoxy gives major × 10 + minor: 3.3 is 33, and a context that gives 21 is reported as 2.1.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the context gives " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    _surfaceProgram = LinkGlProgram(glsl::kSurfaceVertex, glsl::kSurfaceFragment, error);
    if (!_surfaceProgram) return false;
    _canvasProgram = LinkGlProgram(glsl::kCanvasVertex, glsl::kCanvasFragment, error);
    if (!_canvasProgram) return false;
    _shadowProgram = LinkGlProgram(glsl::kShadowVertex, glsl::kShadowFragment, error);
    if (!_shadowProgram) return false;
    _shadowViewProj = glGetUniformLocation(_shadowProgram, "uViewProj");
    if (!_post.Init(error)) return false;

    auto u = [&](const char* name) { return glGetUniformLocation(_surfaceProgram, name); };
    // Filled by position, so the names have to stand in the order of the members of _u. A name the
    // program doesn't use gives -1, which the glUniform calls ignore.
    _u = {u("uViewProj"),    u("uUvST"),        u("uHasTex"),      u("uTex"),         u("uCamPos"),
          u("uHasSun"),      u("uSunDir"),      u("uSunColor"),    u("uPointCount"),  u("uPointPos"),
          u("uPointColor"),  u("uPointRange"),  u("uFog"),         u("uFogColor"),    u("uFogRange"),
          u("uShadowOn"),    u("uShadowMatrix"), u("uShadowOffset"), u("uShadowMap"), u("uShadowSphere"),
          u("uShadowTexel")};
    _canvasScreen = glGetUniformLocation(_canvasProgram, "uScreen");
    _canvasTex = glGetUniformLocation(_canvasProgram, "uTex");

    glGenBuffers(1, &_instanceBuffer);
    glGenVertexArrays(1, &_canvasVao);
    glGenBuffers(1, &_canvasBuffer);
    // The vertex array remembers the buffer and layout set here, so DrawCanvas just binds it. A
    // vertex takes 32 bytes, with uv at byte 8 and colour at byte 16; the buffer gets its storage
    // in DrawCanvas.
    glBindVertexArray(_canvasVao);
    glBindBuffer(GL_ARRAY_BUFFER, _canvasBuffer);
    const GLsizei stride = kCanvasFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    // Stands in where a quad or material has no texture; white leaves a quad's own colour
    // unchanged, so plain quads share the shader of textured ones.
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    _instanceData.reserve(4096 * kInstanceFloats);
    _canvasData.reserve(1024 * 6 * kCanvasFloats);
    _deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("Renderer: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              _deviceName);
    return true;
}

GlBackend::~GlBackend() {
    // The deletes below act on whichever context is current, and a process can hold several. The
    // _context member is destroyed after this body, so it is still there for them.
    _context->MakeCurrent();
    // Resources still alive elsewhere find their owner gone and leave their names alone: the
    // context below takes them with it.
    _graveyard.reset();
    glDeleteProgram(_surfaceProgram);
    glDeleteProgram(_canvasProgram);
    glDeleteProgram(_shadowProgram);
    if (_shadowMap.fbo) {
        glDeleteFramebuffers(1, &_shadowMap.fbo);
        glDeleteTextures(1, &_shadowMap.depth);
    }
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_canvasBuffer);
    glDeleteVertexArrays(1, &_canvasVao);
    glDeleteTextures(1, &_whiteTexture);
    if (_screen.fbo) {
        glDeleteFramebuffers(1, &_screen.fbo);
        glDeleteTextures(1, &_screen.color);
        glDeleteRenderbuffers(1, &_screen.depth);
    }
}

// Needs the context current. One call deletes the collected names of each kind; the lists are
// emptied afterwards because GL may give a deleted name out again, and deleting it twice would hit
// the new object.
void GlBackend::BuryDead() {
    Graveyard& g = *_graveyard;
    if (!g.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(g.buffers.size()), g.buffers.data());
    if (!g.arrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(g.arrays.size()), g.arrays.data());
    if (!g.textures.empty()) glDeleteTextures(static_cast<GLsizei>(g.textures.size()), g.textures.data());
    if (!g.framebuffers.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(g.framebuffers.size()), g.framebuffers.data());
    if (!g.renderbuffers.empty())
        glDeleteRenderbuffers(static_cast<GLsizei>(g.renderbuffers.size()), g.renderbuffers.data());
    g.buffers.clear();
    g.arrays.clear();
    g.textures.clear();
    g.framebuffers.clear();
    g.renderbuffers.clear();
}

static void MakeColorDepthTarget(GLuint& fbo, GLuint& color, GLuint& depth, int w, int h) {
    MakeGlTarget(fbo, color, &depth, w, h);
}

void GlBackend::EnsureScreen(int width, int height) {
    if (_screen.fbo && _screen.width == width && _screen.height == height) return;
    MakeColorDepthTarget(_screen.fbo, _screen.color, _screen.depth, width, height);
    _screen.width = width;
    _screen.height = height;
}

void GlBackend::BeginFrame(int width, int height) {
    _context->MakeCurrent();
    BuryDead();
    // A framebuffer attachment needs at least one pixel each way, so a 0 × 0 window still gets a 1
    // × 1 screen.
    EnsureScreen(std::max(1, width), std::max(1, height));
}

GlRenderTarget* GlBackend::EnsureRenderTarget(const Texture& t) {
    // Nothing to set up here: the names are made below, together with their storage.
    auto* rt = EnsureResource<GlRenderTarget>(t.GpuCopy(), _graveyard, [](GlRenderTarget&) {});
    // A fresh record has size 0 × 0 and no framebuffer, so it takes this branch the first time.
    if (rt->width != t.Width() || rt->height != t.Height() || !rt->fbo) {
        MakeColorDepthTarget(rt->fbo, rt->texture, rt->depth, t.Width(), t.Height());
        rt->width = t.Width();
        rt->height = t.Height();
    }
    return rt;
}

// Binds the framebuffer of a target, or the screen's for nullptr, and reports its real size, which
// callers use for viewports and bounds checks.
GLuint GlBackend::BindTarget(const Texture* target, int& width, int& height) {
    if (!target) {
        // Covers drawing or reading before the first BeginFrame has given the screen a size.
        if (!_screen.fbo) EnsureScreen(1280, 720);
        glBindFramebuffer(GL_FRAMEBUFFER, _screen.fbo);
        width = _screen.width;
        height = _screen.height;
        return _screen.fbo;
    }
    GlRenderTarget* rt = EnsureRenderTarget(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo);
    width = rt->width;
    height = rt->height;
    return rt->fbo;
}

// Returns the mesh's buffers, uploading them first when the mesh's version has moved on. The
// separate position, normal, uv and colour arrays are woven into one buffer, and the layout is
// recorded in the mesh's vertex array.
GlMesh* GlBackend::EnsureMesh(const Mesh& mesh) {
    auto* gm = EnsureResource<GlMesh>(mesh.GpuCopy(), _graveyard, [](GlMesh& m) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
    });
    if (gm->version == mesh.Version()) return gm;
    gm->version = mesh.Version();
    size_t n = mesh.positions.size();
    std::vector<float> data(n * kVertexFloats);
    for (size_t i = 0; i < n; ++i) {
        float* d = &data[i * kVertexFloats];
        const Vec3& p = mesh.positions[i];
        // Attribute arrays may be missing or shorter than the positions: the vertices left over
        // get an upward normal, uv (0, 0) and white.
        Vec3 nm = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        const float v[kVertexFloats] = {p.x, p.y, p.z, nm.x, nm.y, nm.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::memcpy(d, v, sizeof v);
    }
    glBindVertexArray(gm->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    const GLsizei stride = kVertexFloats * sizeof(float);
    // Offsets add up from these sizes: with 4-byte floats, position is at byte 0, normal at 12, uv
    // at 24 and colour at 32, in a stride of 48.
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
        offset += sizes[a];
    }
    // The element buffer binding is stored in the vertex array, so this has to happen while the
    // mesh's array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Per-instance matrices come from the shared instance buffer, pointed at per batch.
    for (int a = 4; a <= 13; ++a) {
        glEnableVertexAttribArray(a);
        // Divisor 1 moves these on once per instance, not per vertex: 4 to 7 are the model matrix
        // columns, 8 to 10 the normal matrix, 11 to 13 the tint, the glow with unlit, and the
        // ambient with the shadow flag.
        glVertexAttribDivisor(a, 1);
    }
    // Unbound so that a later element buffer binding can't change this mesh's array.
    glBindVertexArray(0);
    return gm;
}

// Returns the GL name for a texture, uploading pixels when needed. An upload binds the texture to
// the active unit but an early return binds nothing, so callers bind the name themselves.
GLuint GlBackend::EnsureTexture(const Texture& t) {
    if (t.IsRenderTarget()) return EnsureRenderTarget(t)->texture;
    auto* gt = EnsureResource<GlTexture>(t.GpuCopy(), _graveyard, [](GlTexture& g) { glGenTextures(1, &g.texture); });
    // Filter, wrap and mipmap changes raise the version too, so this one check covers them, at the
    // price of sending the pixels again.
    if (gt->version == t.Version()) return gt->texture;
    gt->version = t.Version();
    glBindTexture(GL_TEXTURE_2D, gt->texture);
    // Rows are packed without padding, while GL expects multiples of 4 bytes by default: an RGB8
    // row 5 pixels wide has 15 bytes, and GL would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    switch (t.Format()) {
        case TextureFormat::RGBA8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t.Pixels().data());
            break;
        case TextureFormat::RGB8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, t.Width(), t.Height(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                         t.Pixels().data());
            break;
        case TextureFormat::Alpha8: {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.Width(), t.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         t.Pixels().data());
            // The single channel is stored as red; this makes it read as alpha, with red, green
            // and blue fixed at one.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
            break;
        }
    }
    GLint filter = t.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Mipmaps apply to the minifying filter alone; GL rejects a mipmap mode for magnifying.
    GLint minFilter = filter;
    if (t.Mipmaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        minFilter = t.Filter() == TextureFilter::Nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    }
    GLint wrap = t.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gt->texture;
}

// Compares what ApplyMaterial and the fog switch set for a whole draw call. Colour, glow and unlit
// are left out because they travel with each instance, so items with different tints can still be
// drawn together.
bool GlBackend::SameState(const Material& a, const Material& b) {
    return a.GetTexture() == b.GetTexture() && a.TextureScale() == b.TextureScale() &&
           a.TextureOffset() == b.TextureOffset() && a.Transparent() == b.Transparent() &&
           a.DoubleSided() == b.DoubleSided() && a.Fogged() == b.Fogged();
}

void GlBackend::ApplyMaterial(const Material& m) {
    const Vec2& s = m.TextureScale();
    const Vec2& o = m.TextureOffset();
    glUniform4f(_u.uvST, s.x, s.y, o.x, o.y);
    glActiveTexture(GL_TEXTURE0);
    if (const Texture* t = m.GetTexture().get()) {
        glBindTexture(GL_TEXTURE_2D, EnsureTexture(*t));
        glUniform1i(_u.hasTex, 1);
    } else {
        glBindTexture(GL_TEXTURE_2D, _whiteTexture);
        glUniform1i(_u.hasTex, 0);
    }
    if (m.Transparent()) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up in the target: alpha 0.5 over an
        // empty pixel stores 0.5, where the colour factors would store 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A transparent surface is still tested against depth but doesn't write it, so it can't
        // hide what is drawn behind it later.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    if (m.DoubleSided()) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
}

// Fills the shared buffer with one record per item, in list order, so an item's index is also its
// record's index. It overwrites the records of the list before, so that list has to be drawn
// already.
void GlBackend::UploadInstances(const DrawItem* items, size_t count, bool matricesOnly) {
    _instanceData.assign(count * kInstanceFloats, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        float* d = &_instanceData[i * kInstanceFloats];
        const Mat4& m = items[i].model;
        std::memcpy(d, &m[0][0], 16 * sizeof(float));
        // The other 21 floats stay 0; the record keeps its full size, so PointInstances serves the
        // shadow map and the cameras alike.
        if (matricesOnly) continue;
        // The inverse transpose keeps normals square to stretched surfaces: a model scaled by 2
        // along x gets normals scaled by 0.5 along x.
        glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
        std::memcpy(d + 16, &n[0][0], 9 * sizeof(float));
        const Material& mat = *items[i].material;
        const Color& c = mat.GetColor();
        const Color& e = mat.EmissiveColor();
        float k = mat.EmissiveIntensity();
        const Vec3& a = items[i].ambient;
        const float extra[12] = {c.r, c.g, c.b, c.a, e.r * k, e.g * k, e.b * k, mat.Unlit() ? 1.0f : 0.0f,
                                 a.x, a.y, a.z, items[i].receiveShadows ? 1.0f : 0.0f};
        // Float 25 follows the 16 of the model matrix and 9 of the normal matrix: tint from 25,
        // glow from 29, ambient from 33.
        std::memcpy(d + 25, extra, sizeof extra);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    size_t bytes = _instanceData.size() * sizeof(float);
    if (bytes > _instanceCapacity) {
        // At least doubles, so a slowly growing scene doesn't reallocate each frame: 100 KB wanted
        // with 80 KB there gives 160 KB.
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceData.data());
}

// Aims the bound vertex array's instance attributes at the record of item first. OpenGL 3.3 draws
// can't start at a chosen instance, so the pointers move instead: a record is 148 bytes, and item
// 10 starts at byte 1480. The mesh's vertex array has to be bound before this.
void GlBackend::PointInstances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    size_t base = first * kInstanceFloats * sizeof(float);
    for (int c = 0; c < 4; ++c)
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
    for (int c = 0; c < 3; ++c)
        glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + (16 + c * 3) * sizeof(float)));
    for (int c = 0; c < 3; ++c)
        glVertexAttribPointer(11 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + (25 + c * 4) * sizeof(float)));
}

// Draws one run of items that share a mesh and submesh; index is the run's first record in the
// uploaded buffer.
void GlBackend::DrawInstances(const DrawItem& first, size_t index, size_t instances, RenderStats& stats) {
    Mesh::Submesh sub = first.mesh->GetSubmesh(first.submesh);
    if (sub.indexCount == 0) return;
    // EnsureMesh may upload and unbind the vertex array, so its result is bound afterwards; the
    // pointers are then set in that array.
    glBindVertexArray(EnsureMesh(*first.mesh)->vao);
    PointInstances(index);
    // The start is a byte offset into the index buffer: first index 30 is byte 120.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(sub.firstIndex) * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    // Counted per instance: 36 indices drawn 10 times make 120 triangles.
    stats.triangles += static_cast<int64_t>(sub.indexCount / 3) * static_cast<int64_t>(instances);
}

// Draws the casters' depth as the sun sees them into a square map, which is kept between frames
// and made again when the resolution changes. Runs of like items are drawn together as in
// DrawItems, but of the material just its double-sidedness counts.
void GlBackend::DrawShadowMap(const ShadowData& shadow, const DrawItem* items, size_t count, RenderStats& stats) {
    int size = shadow.resolution;
    if (!_shadowMap.fbo || _shadowMap.size != size) {
        if (!_shadowMap.fbo) {
            glGenFramebuffers(1, &_shadowMap.fbo);
            glGenTextures(1, &_shadowMap.depth);
        }
        glBindTexture(GL_TEXTURE_2D, _shadowMap.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Lookups compare a given depth with the stored one and return the result of the test, not
        // the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.depth, 0);
        // The framebuffer has no colour attachment; without these two calls OpenGL 3.3 would treat
        // it as incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        _shadowMap.size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap.fbo);
    glViewport(0, 0, size, size);
    // The scissor box and the depth mask also limit glClear, so both are reset before the map is
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Leaves after the clear, so a frame without casters has an empty map and not the last frame's
    // shadows.
    if (count == 0) return;

    UploadInstances(items, count, true);
    glUseProgram(_shadowProgram);
    glUniformMatrix4fv(_shadowViewProj, 1, GL_FALSE, &shadow.viewProjection[0][0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth back a little, more on slopes, so that a lit surface doesn't shadow
    // itself through rounding.
    glPolygonOffset(1.0f, 2.0f);
    // Single-sided casters are drawn by their back faces, which keeps the stored depth away from
    // the lit side.
    glCullFace(GL_FRONT);
    // These two mirror the GL state set just below and have to start out equal to it, because the
    // loop calls GL only on a change.
    bool culling = false, frontCw = true;
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    size_t i = 0;
    while (i < count) {
        const DrawItem& first = items[i];
        bool twoSided = first.material->DoubleSided();
        size_t j = i + 1;
        while (j < count && items[j].mesh == first.mesh && items[j].submesh == first.submesh &&
               items[j].mirrored == first.mirrored && items[j].material->DoubleSided() == twoSided)
            ++j;
        // Equal means the state is wrong for this run: culling has to be on exactly when the run
        // is not two-sided.
        if (culling == twoSided) {
            culling = !twoSided;
            if (culling) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
        }
        // A mirroring transform reverses the winding of triangles, so a mirrored run needs the
        // opposite front face.
        if (frontCw == first.mirrored) {
            frontCw = !first.mirrored;
            glFrontFace(frontCw ? GL_CW : GL_CCW);
        }
        DrawInstances(first, i, j - i, stats);
        i = j;
    }
    stats.shadowCasters += static_cast<int>(count);
    glBindVertexArray(0);
    // The offset would also shift the depth of the camera passes that follow.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}

// Sends what stays the same for a whole camera pass; ApplyMaterial and DrawItems change the rest
// per run.
void GlBackend::SetPassUniforms(const PassData& pass) {
    glUseProgram(_surfaceProgram);
    Mat4 vp = pass.projection * pass.view;
    glUniformMatrix4fv(_u.viewProj, 1, GL_FALSE, &vp[0][0]);
    glUniform3fv(_u.camPos, 1, &pass.cameraPosition[0]);
    glUniform1i(_u.hasSun, pass.hasSun ? 1 : 0);
    glUniform3fv(_u.sunDir, 1, &pass.sunDirection[0]);
    glUniform3fv(_u.sunColor, 1, &pass.sunColor[0]);
    glUniform1i(_u.pointCount, pass.pointCount);
    if (pass.pointCount > 0) {
        // The arrays hold kMaxPointLights entries, so the pass may not carry more lights than
        // that.
        float pos[3 * Renderer::kMaxPointLights], col[3 * Renderer::kMaxPointLights], range[Renderer::kMaxPointLights];
        for (int i = 0; i < pass.pointCount; ++i) {
            std::memcpy(&pos[i * 3], &pass.points[i].position[0], 3 * sizeof(float));
            std::memcpy(&col[i * 3], &pass.points[i].color[0], 3 * sizeof(float));
            range[i] = pass.points[i].range;
        }
        glUniform3fv(_u.pointPos, pass.pointCount, pos);
        glUniform3fv(_u.pointColor, pass.pointCount, col);
        glUniform1fv(_u.pointRange, pass.pointCount, range);
    }
    glUniform1i(_u.fog, pass.fog ? 1 : 0);
    glUniform3fv(_u.fogColor, 1, &pass.fogColor[0]);
    glUniform2f(_u.fogRange, pass.fogStart, pass.fogEnd);
    glUniform1i(_u.tex, 0);
    glUniform1i(_u.shadowMap, 1);
    // Shadow data counts only once this backend has made a map to go with it.
    const ShadowData* shadow = pass.shadow && _shadowMap.fbo ? pass.shadow : nullptr;
    glUniform1i(_u.shadowOn, shadow ? 1 : 0);
    // The map sits on unit 1 and material textures on unit 0. Unit 0 is made active again so that
    // a texture upload during the pass can't replace the map's binding.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.depth);
    glActiveTexture(GL_TEXTURE0);
    if (shadow) {
        glUniformMatrix4fv(_u.shadowMatrix, 1, GL_FALSE, &shadow->viewProjection[0][0]);
        glUniform1f(_u.shadowOffset, shadow->normalOffset);
        glUniform4f(_u.shadowSphere, shadow->centre.x, shadow->centre.y, shadow->centre.z, shadow->radius);
        // The first part is the width of a texel in map coordinates, 1/2048 for a map of 2048; the
        // second is the shadow strength.
        glUniform2f(_u.shadowTexel, 1.0f / static_cast<float>(shadow->resolution), shadow->strength);
    }
}

// Draws the items in the order given, which transparent surfaces depend on, and joins just
// neighbours: with one mesh and two unlike materials, A A B A takes three draw calls. The records
// of the whole list are uploaded first, and each run then points into them.
void GlBackend::DrawItems(const PassData& pass, const DrawItem* items, size_t count, RenderStats& stats) {
    UploadInstances(items, count, false);
    SetPassUniforms(pass);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Meshes are clockwise from the front, and the view keeps the picture's handedness.
    glFrontFace(GL_CW);
    bool frontCw = true;
    const Material* current = nullptr;
    // SetPassUniforms has set the uniform to this value, so it changes again only where a
    // material's own fog setting differs.
    bool fogOn = pass.fog;

    size_t i = 0;
    while (i < count) {
        const DrawItem& first = items[i];
        size_t j = i + 1;
        while (j < count && items[j].mesh == first.mesh && items[j].submesh == first.submesh &&
               items[j].mirrored == first.mirrored &&
               (items[j].material == first.material || SameState(*items[j].material, *first.material)))
            ++j;
        // The same pointer settles it without comparing; different materials with equal state need
        // no new GL calls either.
        if (!current || (first.material != current && !SameState(*first.material, *current))) {
            current = first.material;
            ApplyMaterial(*current);
            bool fogHere = pass.fog && current->Fogged();
            if (fogHere != fogOn) {
                glUniform1i(_u.fog, fogHere ? 1 : 0);
                fogOn = fogHere;
            }
        }
        bool wantCw = !first.mirrored;
        if (wantCw != frontCw) {
            glFrontFace(wantCw ? GL_CW : GL_CCW);
            frontCw = wantCw;
        }
        DrawInstances(first, i, j - i, stats);
        i = j;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
}

// Draws one camera: bind the target, clear as the camera asks, draw its items, apply image
// effects, then its overlay. With effects on, the drawing goes to an offscreen picture of the
// viewport's size, and Finish brings the result to the target.
void GlBackend::DrawPass(const PassData& pass, const DrawItem* items, size_t count, RenderStats& stats) {
    int tw = 0, th = 0;
    GLuint target = BindTarget(pass.target, tw, th);
    const int* vp = pass.viewport;
    const bool effects = pass.effects.Count() > 0;
    if (effects) {
        // Drawn offscreen first; a camera that clears nothing draws over what is there.
        bool keep = pass.clear != Camera::Clear::ColorAndDepth;
        _post.Begin(vp[2], vp[3], keep ? target : 0, vp);
    } else {
        glViewport(vp[0], vp[1], vp[2], vp[3]);
        // glClear ignores the viewport; the scissor box keeps the clear inside this camera's part
        // of the target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vp[0], vp[1], vp[2], vp[3]);
    }
    // glClear leaves depth alone while depth writes are off, so they are turned on first.
    glDepthMask(GL_TRUE);
    if (pass.clear == Camera::Clear::ColorAndDepth) {
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear == Camera::Clear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (count > 0) DrawItems(pass, items, count, stats);
    if (effects) {
        _post.Finish(pass.effects, target, vp);
        stats.imageEffects += pass.effects.Count();
    }
    glDisable(GL_SCISSOR_TEST);
    // Comes after the effects, so they don't touch the overlay, and covers the whole target, not
    // just the camera's viewport.
    if (pass.overlay) DrawCanvas(*pass.overlay, pass.target, tw, th);
}

// Draws the canvas quads over a target in submission order, without depth, joining neighbours that
// share a texture and a clip. The width and height size the screen; a render target keeps its own
// size.
void GlBackend::DrawCanvas(const ScreenCanvas& canvas, const Texture* target, int width, int height) {
    const auto& quads = canvas.Quads();
    if (quads.empty()) return;
    if (!target) EnsureScreen(std::max(1, width), std::max(1, height));
    int tw = 0, th = 0;
    BindTarget(target, tw, th);
    glViewport(0, 0, tw, th);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Six vertices of 8 floats for each quad; every float is written below, so nothing needs
    // clearing.
    _canvasData.resize(quads.size() * 6 * kCanvasFloats);
    // Two triangles over corners 0 to 3, sharing the diagonal from bottom-left to top-right.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (size_t q = 0; q < quads.size(); ++q) {
        const ScreenCanvas::Quad& quad = quads[q];
        float* d = &_canvasData[q * 6 * kCanvasFloats];
        for (int v = 0; v < 6; ++v) {
            int k = kOrder[v];
            const float vals[kCanvasFloats] = {quad.corners[k].x, quad.corners[k].y, quad.uvs[k].x, quad.uvs[k].y,
                                               quad.color.r,      quad.color.g,      quad.color.b,  quad.color.a};
            std::memcpy(d + v * kCanvasFloats, vals, sizeof vals);
        }
    }
    glBindVertexArray(_canvasVao);
    glBindBuffer(GL_ARRAY_BUFFER, _canvasBuffer);
    size_t bytes = _canvasData.size() * sizeof(float);
    if (bytes > _canvasCapacity) {
        _canvasCapacity = std::max(bytes, _canvasCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_canvasCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _canvasData.data());
    glUseProgram(_canvasProgram);
    glUniform2f(_canvasScreen, static_cast<float>(tw), static_cast<float>(th));
    glUniform1i(_canvasTex, 0);
    glActiveTexture(GL_TEXTURE0);

    const auto& clips = canvas.Clips();
    size_t i = 0;
    while (i < quads.size()) {
        // A run ends where the texture or clip changes, even if the same pair returns later:
        // moving quads together would change which one lies on top.
        size_t j = i + 1;
        while (j < quads.size() && quads[j].texture == quads[i].texture && quads[j].clipIndex == quads[i].clipIndex) ++j;
        const ScreenCanvas::Quad& q = quads[i];
        glBindTexture(GL_TEXTURE_2D, q.texture ? EnsureTexture(*q.texture) : _whiteTexture);
        if (q.clipIndex >= 0 && q.clipIndex < static_cast<int>(clips.size())) {
            const PixelRect& c = clips[q.clipIndex];
            glEnable(GL_SCISSOR_TEST);
            // Rounded outwards to whole pixels: a clip from 10.4 to 20.2 covers pixels from 10 up
            // to 21, a width of 11. The canvas and glScissor both count from the bottom-left
            // corner, so y needs no turning over.
            int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
            int x1 = static_cast<int>(std::ceil(c.Right())), y1 = static_cast<int>(std::ceil(c.Top()));
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Quads 2 to 4 start at vertex 12 and take 18 vertices.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * 6), static_cast<GLsizei>((j - i) * 6));
        i = j;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Shows the finished screen in the window. Without a window the commands are just sent off, and
// the picture stays in the screen target for ReadPixels.
void GlBackend::EndFrame() {
    if (!_context->HasWindow() || !_screen.fbo) {
        glFlush();
        return;
    }
    int w = 0, h = 0;
    _context->DrawableSize(w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // At equal sizes pixels are copied one to one; a drawable of another size gets the picture
    // scaled smoothly.
    glBlitFramebuffer(0, 0, _screen.width, _screen.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                      (w == _screen.width && h == _screen.height) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _context->SwapBuffers();
}

// Reads a block as RGBA bytes, bottom row first, into out, which needs room for width × height × 4
// bytes. A block that reaches past the target gives false and leaves out unwritten.
bool GlBackend::ReadPixels(const Texture* target, int x, int y, int width, int height, uint8_t* out) {
    _context->MakeCurrent();
    int tw = 0, th = 0;
    BindTarget(target, tw, th);
    if (x < 0 || y < 0 || x + width > tw || y + height > th) return false;
    // Clears errors left by earlier calls, so the check at the end speaks for this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace platform
