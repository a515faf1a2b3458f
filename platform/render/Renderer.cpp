/*
 * Turns the registered mesh renderers, cameras, lights and probes into sorted draw lists for a
 * backend. Render places every renderer once, draws the sun's shadow map, runs a pass for each
 * active camera and then reports visibility changes to components; Present lays the screen canvas
 * over the result and ends the frame. The placed data matches the renderer list index by index, so
 * it has to be rebuilt before a pass reads it. The item list is shared scratch space that the
 * shadow map and each pass refill. Frame stamps, not flags, record what was seen or drawn.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/LightProbe.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// The six clip planes of a view-projection matrix, in world space and facing inwards. They are not
// normalised, so only the sign of a plane test means anything, not its size.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // glm stores columns first, so m[column][row] gathers a row here. A point is inside when
        // -w <= x <= w, and the same for y and z, which gives row 3 plus or minus each other row.
        // With the identity matrix the first plane is (1, 0, 0, 1), meaning x >= -1.
        Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
        Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
        Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
        Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }
    bool Intersects(const Bounds& b) const {
        for (const Vec4& p : planes) {
            // Takes the corner furthest along the plane's normal; if that one is outside, the
            // whole box is. For the plane x >= -1 a box from x -3 to -2 is rejected and one from
            // -3 to 0 passes. A box outside near a frustum edge may still pass, which costs a draw
            // but loses nothing visible.
            Vec3 v{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
            if (p.x * v.x + p.y * v.y + p.z * v.z + p.w < 0) return false;
        }
        return true;
    }
};

const Material& FallbackMaterial() {
    // Made on first use and kept until the program ends, so draw items can point at it.
    static const Material m(Color(0.8f, 0.8f, 0.8f, 1));
    return m;
}

// A submesh draws with the material in its slot, or the renderer's last one when it has fewer;
// with none, the fallback.
const Material& SubmeshMaterial(const MeshRenderer& r, int submesh) {
    const auto& materials = r.Materials();
    // With two materials, submesh 5 takes slot 1. The empty test must come first, as size() - 1
    // would wrap around on an empty list. A slot that holds null gets the fallback too.
    const Material* m = materials.empty() ? nullptr : materials[std::min<size_t>(submesh, materials.size() - 1)].get();
    return m ? *m : FallbackMaterial();
}

Vec3 Rgb(const Color& c, float scale = 1) { return Vec3(c.r, c.g, c.b) * scale; }

}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : _backend(std::move(backend)), _shadow(std::make_unique<ShadowData>()) {
    // A null backend is replaced here, so the other methods call _backend without checking it.
    if (!_backend) _backend = std::make_unique<NullRenderBackend>();
    _renderers.reserve(4096);
    _items.reserve(8192);
    _placed.reserve(4096);
}

// Registered items can outlive the renderer. Clearing their back pointers makes a later Remove on
// them return early instead of following a dead pointer.
Renderer::~Renderer() {
    for (MeshRenderer* r : _renderers) {
        r->_registeredWith = nullptr;
        r->_registryIndex = -1;
    }
    for (Camera* c : _cameras) c->_registeredWith = nullptr;
    for (Light* l : _lights) {
        l->_registeredWith = nullptr;
        l->_registryIndex = -1;
    }
    for (LightProbe* p : _probes) {
        p->_registeredWith = nullptr;
        p->_registryIndex = -1;
    }
}

// Null when no runtime is current or the runtime has no renderer, so callers check it.
Renderer* Renderer::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Get<Renderer>() : nullptr;
}

bool Renderer::HasPixels() const { return _backend->HasPixels(); }
const char* Renderer::BackendName() const { return _backend->Name(); }
std::string Renderer::DeviceName() const { return _backend->DeviceName(); }

void Renderer::SetScreenSize(int width, int height) {
    // Kept at one pixel or more, even when a window reports a size of zero.
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

// Renderers, lights and probes keep their place in their list, so leaving it is a swap with the
// last entry.
template <class T>
void Renderer::Enlist(std::vector<T*>& list, T& item) {
    // Adding an item twice changes nothing, so each one has a single entry and a single index.
    if (item._registeredWith == this) return;
    item._registeredWith = this;
    item._registryIndex = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
bool Renderer::Delist(std::vector<T*>& list, T& item) {
    // Returns false when the item is not in this renderer's list. Removing A from [A, B, C] moves
    // C into slot 0 and leaves [C, B], so the order of a list means nothing. When the item is
    // itself the last entry it is copied onto itself, which is why its index is reset only at the
    // end.
    if (item._registeredWith != this) return false;
    int i = item._registryIndex;
    list[i] = list.back();
    list[i]->_registryIndex = i;
    list.pop_back();
    item._registeredWith = nullptr;
    item._registryIndex = -1;
    return true;
}

void Renderer::Add(MeshRenderer& r) { Enlist(_renderers, r); }

void Renderer::Remove(MeshRenderer& r) {
    // Only listed renderers are looked at after a frame, so one that leaves while visible is told
    // here. It is off the list before its hooks run, and a hook that removes it again has no
    // effect.
    if (Delist(_renderers, r) && r._visible) TellVisibility(r, false);
}

void Renderer::Add(Camera& c) {
    if (c._registeredWith == this) return;
    c._registeredWith = this;
    // The counter grows with each camera added, so among cameras of equal depth the one enabled
    // last draws last.
    c._enableOrder = ++_cameraEnableCounter;
    _cameras.push_back(&c);
}

void Renderer::Remove(Camera& c) {
    if (c._registeredWith != this) return;
    _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), &c), _cameras.end());
    c._registeredWith = nullptr;
}

// Takes the camera off the list but remembers it if it was ever drawn, so that IsSeenByAnyCamera
// can still count it for some frames. A stamp of 0 means never drawn, since Render raises the
// frame stamp before it draws.
void Renderer::Pause(Camera& c) {
    if (c._registeredWith != this) return;
    Remove(c);
    if (c._drawnStamp == 0) return;
    // A camera switched on and off in turns comes by here often; it is stored once.
    if (std::none_of(_pausedCameras.begin(), _pausedCameras.end(), [&c](const Ref<Camera>& r) { return r.Get() == &c; }))
        _pausedCameras.emplace_back(&c);
}

void Renderer::Add(Light& l) { Enlist(_lights, l); }
void Renderer::Remove(Light& l) { Delist(_lights, l); }
void Renderer::Add(LightProbe& p) { Enlist(_probes, p); }
void Renderer::Remove(LightProbe& p) { Delist(_probes, p); }

void Renderer::TellVisibility(MeshRenderer& r, bool visible) {
    // Set before the hooks run, so a hook that removes this renderer finds the new state. It is
    // set even when the object is going away and no hook is called.
    r._visible = visible;
    SceneObject* o = r.Object();
    // An object being destroyed hears nothing more.
    if (!o || o->IsDestroyed()) return;
    // Hooks may add or remove components: walk a copy.
    std::vector<std::shared_ptr<Component>> components = o->Components();
    // The copy's shared pointers keep the components alive through the loop; one destroyed by an
    // earlier hook is skipped.
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        if (visible) c->OnBecameVisible();
        else c->OnBecameInvisible();
    }
}

// Works out matrix, bounds and ambient light once, so the shadow map and the camera passes do not
// repeat it. Entry i belongs to _renderers[i].
void Renderer::PlaceRenderers() {
    PlaceProbes();
    const Vec3 ambient = Rgb(_settings.ambient);
    _placed.resize(_renderers.size());
    for (size_t i = 0; i < _renderers.size(); ++i) {
        MeshRenderer& r = *_renderers[i];
        Placed& p = _placed[i];
        const Mesh* mesh = r._mesh.get();
        p.drawable = mesh && !mesh->indices.empty() && r.Object();
        // The other fields keep old values here, so readers must test drawable first.
        if (!p.drawable) continue;
        p.world = r.Object()->GetTransform().LocalToWorld();
        p.bounds = mesh->LocalBounds().Transformed(p.world);
        // Probes are read at the centre of the bounds: one ambient value for the whole renderer,
        // however large it is.
        p.ambient = r._useLightProbes ? ambient * ProbeScaleAt(p.bounds.Center()) : ambient;
    }
}

void Renderer::PlaceProbes() {
    // Probes without range are left out, which also keeps ProbeScaleAt from dividing by zero.
    _placedProbes.clear();
    for (const LightProbe* probe : _probes)
        if (probe->Object() && probe->Range() > 0)
            _placedProbes.push_back({probe->Object()->GetTransform().Position(), Rgb(probe->AmbientScale()), probe->Range()});
}

Vec3 Renderer::ProbeScaleAt(const Vec3& position) const {
    // Each probe weighs (1 - d / range)^2; the scene's own light fills in where they add up to
    // less than one, so a renderer moving out of the probes' reach changes smoothly.
    Vec3 sum(0);
    float weight = 0;
    for (const PlacedProbe& probe : _placedProbes) {
        float d = glm::length(probe.position - position);
        if (d >= probe.range) continue;
        float k = 1 - d / probe.range;
        k *= k;
        sum += probe.scale * k;
        weight += k;
    }
    // A single probe of range 10 at distance 5 weighs 0.25, giving a quarter of its scale plus
    // 0.75. Two at distance 1 weigh 0.81 each, 1.62 together, so their average is used. With no
    // probe near the result is 1 and the ambient light stays as set.
    if (weight >= 1) return sum / weight;
    return sum + Vec3(1 - weight);
}

Color Renderer::AmbientAt(const Vec3& position) {
    // Places the probes afresh, so the answer does not depend on a frame having been rendered.
    PlaceProbes();
    Vec3 a = Rgb(_settings.ambient) * ProbeScaleAt(position);
    return {a.x, a.y, a.z, 1};
}

const Light* Renderer::BrightestSun() const {
    const Light* sun = nullptr;
    // Starting below zero lets a sun of brightness 0 be chosen; on a tie the first in the list
    // stays. FillPass compares suns the same way, so the shadows belong to the sun that lights the
    // pass.
    float best = -1;
    for (const Light* l : _lights) {
        if (!l->Object() || l->GetKind() != Light::Kind::Directional) continue;
        float brightness = l->Intensity() * (l->GetColor().r + l->GetColor().g + l->GetColor().b);
        if (brightness > best) {
            best = brightness;
            sun = l;
        }
    }
    return sun;
}

void Renderer::DrawShadowMap() {
    ShadowData& shadow = *_shadow;
    // Off until the map is drawn: after any early return below, FillPass gives its passes no
    // shadow.
    shadow.enabled = false;
    const ShadowSettings& settings = _settings.shadows;
    if (!settings.enabled) return;
    const Light* sun = BrightestSun();
    Camera* main = Camera::Main();
    if (!sun || sun->Intensity() <= 0 || !main || !main->Object() || !main->DrawsShadows()) return;

    // A sphere a little ahead of the main camera: it covers what the camera sees near by, what
    // its mirrors see behind, and does not change with the camera's turning.
    const Transform& eye = main->Object()->GetTransform();
    // A distance of 70 gives a radius of 49 around a point 21 ahead of the camera, so shadows
    // reach from 28 behind it to 70 in front.
    float reach = std::max(settings.distance, 1.0f);
    float radius = reach * 0.7f;
    Vec3 centre = eye.Position() + eye.Forward() * (reach * 0.3f);
    Vec3 dir = SafeNormalize(sun->Object()->GetTransform().Forward());
    // A sun shining almost straight up or down is nearly parallel to the Y axis, which then cannot
    // serve as the up direction; X takes its place.
    Quat rotation = QuatLookRotation(dir, std::abs(dir.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    int resolution = std::clamp(settings.resolution, 256, 4096);
    // Moved by whole texels only, so the edges of shadows do not crawl as the camera moves.
    float texel = 2 * radius / static_cast<float>(resolution);
    // The rounding is done in the sun's own axes, where x and y run along the map's texels and z
    // is only depth. With radius 49 and 2048 texels a texel is about 0.048, so a local x of 0.1
    // becomes about 0.096.
    Vec3 local = glm::inverse(rotation) * centre;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    centre = rotation * local;
    // Casters up to this far towards the sun still throw their shadow into the sphere.
    const float casterReach = radius + 60;
    Vec3 origin = centre - dir * casterReach;
    // The sun's frame looks along +Z, while glm::ortho by default expects the view to look along
    // -Z, so Z is flipped. With radius 49 the origin lies 109 before the centre and the far plane
    // at 158, just behind the sphere.
    Mat4 view = glm::scale(Mat4(1), Vec3(1, 1, -1)) *
                glm::inverse(glm::translate(Mat4(1), origin) * glm::mat4_cast(rotation));
    Mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, casterReach + radius);

    shadow.viewProjection = projection * view;
    shadow.resolution = resolution;
    shadow.centre = centre;
    shadow.radius = radius;
    shadow.strength = std::clamp(settings.strength, 0.0f, 1.0f);
    // One and a half texels, about 0.07 for a radius of 49 at 2048, to keep surfaces from
    // shadowing themselves through the map's coarse steps.
    shadow.normalOffset = texel * 1.5f;

    Frustum frustum(shadow.viewProjection);
    _items.clear();
    for (size_t i = 0; i < _renderers.size(); ++i) {
        const Placed& p = _placed[i];
        MeshRenderer& r = *_renderers[i];
        if (!p.drawable || !r._castShadows || !frustum.Intersects(p.bounds)) continue;
        const Mesh* mesh = r._mesh.get();
        bool mirrored = glm::determinant(glm::mat3(p.world)) < 0;
        int subs = mesh->SubmeshCount();
        for (int s = 0; s < subs; ++s) {
            const Material* m = &SubmeshMaterial(r, s);
            // Transparent submeshes cast no shadow, though opaque ones of the same renderer still
            // do.
            if (m->Transparent()) continue;
            _items.push_back({mesh, m, p.world, 0, s, mirrored, Vec3(0), false});
        }
    }
    // Keeps items with the same culling, mesh, submesh and winding next to each other. Comparing
    // mesh addresses serves grouping only; which mesh comes first does not matter.
    std::sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        bool da = a.material->DoubleSided(), db = b.material->DoubleSided();
        if (da != db) return da < db;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.submesh != b.submesh) return a.submesh < b.submesh;
        return a.mirrored < b.mirrored;
    });
    _backend->DrawShadowMap(shadow, _items.data(), _items.size(), _stats);
    // Set last, once the map is drawn and ready for the passes to read.
    shadow.enabled = true;
}

// Collects all that a pass needs besides its items. The camera must have an object, which
// DrawCameraPass checks before calling.
void Renderer::FillPass(Camera& camera, PassData& pass) const {
    pass.target = camera.TargetTexture().get();
    int w = camera.PixelWidth(), h = camera.PixelHeight();
    const Vec4& vp = camera.Viewport();
    // The camera's viewport is in shares of the target: x 0.5 on 1280 pixels becomes 640. Width
    // and height are at least one pixel.
    pass.viewport[0] = static_cast<int>(std::lround(vp.x * w));
    pass.viewport[1] = static_cast<int>(std::lround(vp.y * h));
    pass.viewport[2] = std::max(1, static_cast<int>(std::lround(vp.z * w)));
    pass.viewport[3] = std::max(1, static_cast<int>(std::lround(vp.w * h)));
    pass.clear = camera.ClearMode();
    pass.clearColor = camera.ClearColor();
    pass.view = camera.ViewMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.cameraPosition = camera.Object() ? camera.Object()->GetTransform().Position() : Vec3(0);
    pass.fog = _settings.fog;
    pass.fogColor = Rgb(_settings.fogColor);
    pass.fogStart = _settings.fogStart;
    // Kept a little beyond the start, so the linear blend between the two has no zero width to
    // divide by.
    pass.fogEnd = std::max(_settings.fogEnd, _settings.fogStart + 0.001f);
    pass.shadow = _shadow->enabled && camera.DrawsShadows() ? _shadow.get() : nullptr;
    // Starts with every effect off; the active effects on the camera then fill in their parts in
    // component order.
    pass.effects = PostEffects();
    for (const auto& c : camera.Object()->Components())
        if (const auto* effect = dynamic_cast<const ImageEffect*>(c.get()); effect && effect->IsActiveAndEnabled())
            effect->Describe(pass.effects);
    // Only for cameras that draw into a texture. The screen has its own canvas, which Present
    // draws.
    pass.overlay = camera.TargetTexture() && !camera.Canvas().Quads().empty() ? &camera.Canvas() : nullptr;

    // The brightest sun; the point lights nearest the camera that can reach into its view.
    pass.hasSun = false;
    float bestSun = -1;
    pass.pointCount = 0;
    struct Candidate {
        const Light* light;
        float score;
    };
    Candidate best[kMaxPointLights];
    int bestCount = 0;
    Frustum frustum(pass.projection * pass.view);
    for (const Light* l : _lights) {
        if (!l->Object()) continue;
        const Transform& t = l->Object()->GetTransform();
        if (l->GetKind() == Light::Kind::Directional) {
            float brightness = l->Intensity() * (l->GetColor().r + l->GetColor().g + l->GetColor().b);
            if (brightness > bestSun) {
                bestSun = brightness;
                pass.hasSun = true;
                pass.sunDirection = SafeNormalize(t.Forward());
                pass.sunColor = Rgb(l->GetColor(), l->Intensity());
            }
            continue;
        }
        Vec3 pos = t.Position();
        float range = l->Range();
        if (range <= 0 || l->Intensity() <= 0) continue;
        // The light's sphere is tested as a box, so a light outside the view still counts if its
        // range reaches in.
        if (!frustum.Intersects(Bounds(pos - Vec3(range), pos + Vec3(range)))) continue;
        // Distance to the edge of the light's range, negative when the camera is inside it. A
        // light 20 away with range 18 scores 2 and beats one 12 away with range 8, which scores 4.
        float score = glm::length(pos - pass.cameraPosition) - range;
        if (bestCount < kMaxPointLights) {
            best[bestCount++] = {l, score};
        } else {
            // The list is full, so the new light replaces the one with the highest score if its
            // own is lower. What remains are the lowest scores, in no order.
            int worst = 0;
            for (int i = 1; i < bestCount; ++i)
                if (best[i].score > best[worst].score) worst = i;
            if (score < best[worst].score) best[worst] = {l, score};
        }
    }
    for (int i = 0; i < bestCount; ++i) {
        const Light* l = best[i].light;
        pass.points[i] = {l->Object()->GetTransform().Position(), Rgb(l->GetColor(), l->Intensity()), l->Range()};
    }
    pass.pointCount = bestCount;
}

// Culls, sorts and draws for one camera, reading what PlaceRenderers stored. Without
// updateVisibility the pass leaves no mark on what counts as seen.
void Renderer::DrawCameraPass(Camera& camera, bool updateVisibility) {
    if (!camera.Object()) return;
    PassData pass;
    FillPass(camera, pass);
    Frustum frustum(pass.projection * pass.view);
    uint32_t mask = camera.CullingMask();
    const auto& layerCull = camera.LayerCullDistances();
    Vec3 eye = pass.cameraPosition;

    _items.clear();
    for (size_t i = 0; i < _renderers.size(); ++i) {
        const Placed& p = _placed[i];
        if (!p.drawable) continue;
        MeshRenderer& r = *_renderers[i];
        int layer = r.Object()->Layer();
        if (!(mask & Camera::LayerBit(layer))) continue;
        ++_stats.renderersConsidered;
        float distance = glm::length(p.bounds.Center() - eye);
        // Zero means no limit, which also covers layers outside the table. The distance runs to
        // the centre of the bounds.
        float cull = layer >= 0 && layer < Camera::kLayerCount ? layerCull[layer] : 0;
        if (cull > 0 && distance > cull) continue;
        if (!frustum.Intersects(p.bounds)) continue;
        ++_stats.renderersDrawn;
        // Only the stamp is written here; hooks run after all cameras are done. It comes before
        // the submesh loop, so a renderer whose submeshes are all skipped still counts as seen.
        if (updateVisibility) r._seenStamp = _frameStamp;
        const Mesh* mesh = r._mesh.get();
        // An odd number of negative scales turns the triangles' winding: (-1, 1, 1) has a negative
        // determinant, while (-1, -1, 1) is only a half turn and has a positive one.
        bool mirrored = glm::determinant(glm::mat3(p.world)) < 0;
        int subs = mesh->SubmeshCount();
        for (int s = 0; s < subs; ++s) {
            const Material* m = &SubmeshMaterial(r, s);
            // A camera never reads the texture it is drawing into (a mirror seeing its own glass).
            if (pass.target && m->GetTexture().get() == pass.target) continue;
            _items.push_back({mesh, m, p.world, distance, s, mirrored, p.ambient, r._receiveShadows});
        }
    }
    // Opaque first, grouped by what the backend must switch (texture and drawing state, then
    // mesh) so that it draws each group in one go; then transparent surfaces far to near.
    std::sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
        const Material& ma = *a.material;
        const Material& mb = *b.material;
        bool ta = ma.Transparent(), tb = mb.Transparent();
        if (ta != tb) return !ta;
        // Blending needs far surfaces first, so transparent items give up grouping and go by
        // distance alone.
        if (ta) return a.distance > b.distance;
        if (ma.GetTexture() != mb.GetTexture()) return ma.GetTexture() < mb.GetTexture();
        // Packs both flags into a number from 0 to 3, so items with equal drawing state stand
        // together.
        int fa = ma.DoubleSided() * 2 + ma.Fogged(), fb = mb.DoubleSided() * 2 + mb.Fogged();
        if (fa != fb) return fa < fb;
        const Vec2 &sa = ma.TextureScale(), &sb = mb.TextureScale(), &oa = ma.TextureOffset(), &ob = mb.TextureOffset();
        if (sa != sb) return sa.x != sb.x ? sa.x < sb.x : sa.y < sb.y;
        if (oa != ob) return oa.x != ob.x ? oa.x < ob.x : oa.y < ob.y;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.submesh != b.submesh) return a.submesh < b.submesh;
        return a.mirrored < b.mirrored;
    });
    _backend->DrawPass(pass, _items.data(), _items.size(), _stats);
    // The quads last for one pass and must be drawn again for the next, also when the camera has
    // no target texture and they were not used.
    camera.Canvas().Clear();
}

// Asks the same questions as a camera pass, layer, distance and frustum, without drawing. It works
// from the bounds alone, so no renderer needs to exist there yet.
bool Renderer::Sees(const Camera& c, const Bounds& b, int layer) {
    if (!c.Object() || !(c.CullingMask() & Camera::LayerBit(layer))) return false;
    const Vec3 eye = c.Object()->GetTransform().Position();
    float cull = layer >= 0 && layer < Camera::kLayerCount ? c.LayerCullDistances()[layer] : 0;
    // The nearest point of the box: the parts of what stands there are culled one by one.
    if (cull > 0 && glm::length(glm::clamp(eye, b.min, b.max) - eye) > cull) return false;
    return Frustum(c.ViewProjection()).Intersects(b);
}

bool Renderer::IsSeenByAnyCamera(const Bounds& b, int layer) {
    if (b.IsEmpty()) return false;
    for (const Camera* c : _cameras)
        if (c->IsActiveAndEnabled() && Sees(*c, b, layer)) return true;
    // Cameras off for a few frames between their turns still count.
    std::erase_if(_pausedCameras, [this](const Ref<Camera>& r) {
        const Camera* c = r.Get();
        // Drops cameras that are gone, back on the main list and so already asked above, or last
        // drawn too long ago. What stays is not null, so the next loop uses it unchecked.
        return !c || c->_registeredWith || _frameStamp - c->_drawnStamp > kRecentFrames;
    });
    // A paused camera is off itself, so its object's state is tested instead of
    // IsActiveAndEnabled.
    for (const Ref<Camera>& r : _pausedCameras)
        if (const Camera* c = r.Get(); c->Object()->ActiveInHierarchy() && Sees(*c, b, layer)) return true;
    return false;
}

void Renderer::Render() {
    _stats = RenderStats();
    // A new stamp makes all marks of the last frame out of date at once, without resetting each
    // renderer.
    ++_frameStamp;
    _backend->BeginFrame(_screenWidth, _screenHeight);
    // Tells RenderCamera and Present that the backend's frame is already open.
    _frameBegun = true;
    PlaceRenderers();
    DrawShadowMap();

    _cameraOrder.clear();
    for (Camera* c : _cameras)
        if (c->IsActiveAndEnabled()) _cameraOrder.push_back(c);
    // Lower depths draw first, so a camera of higher depth draws over them on the same target.
    std::stable_sort(_cameraOrder.begin(), _cameraOrder.end(), [](const Camera* a, const Camera* b) {
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->_enableOrder < b->_enableOrder;
    });
    // Nothing draws to the screen: it shows black.
    bool screenCleared = false;
    for (Camera* c : _cameraOrder)
        if (!c->TargetTexture()) screenCleared = true;
    if (!screenCleared) {
        // An empty pass does the clearing: the default target is the screen and the default mode
        // clears colour and depth.
        PassData blank;
        blank.viewport[2] = _screenWidth;
        blank.viewport[3] = _screenHeight;
        blank.clearColor = Color::Black();
        _backend->DrawPass(blank, nullptr, 0, _stats);
    }
    for (Camera* c : _cameraOrder) {
        // An earlier camera's visibility hook may have switched this one off.
        if (c->_registeredWith != this || !c->IsActiveAndEnabled()) continue;
        ++_stats.cameras;
        c->_drawnStamp = _frameStamp;
        DrawCameraPass(*c, true);
    }
    // Waits for all cameras, because a renderer missed by the first may be seen by the second.
    ApplyVisibilityChanges();
}

// First collects, then tells: hooks can add or remove renderers, which would shift the list during
// the walk.
void Renderer::ApplyVisibilityChanges() {
    _visibilityChanges.clear();
    for (MeshRenderer* r : _renderers) {
        bool seen = r->_seenStamp == _frameStamp;
        if (seen != r->_visible) _visibilityChanges.push_back(r);
    }
    for (MeshRenderer* r : _visibilityChanges) {
        // An earlier hook may have disabled it (and told it already).
        if (r->_registeredWith != this) continue;
        // Compared again, as an earlier hook may have taken the renderer out and put it back,
        // which changes its visible flag.
        bool seen = r->_seenStamp == _frameStamp;
        if (seen != r->_visible) TellVisibility(*r, seen);
    }
}

void Renderer::Present() {
    // Lets a frame with only the canvas be shown when nothing was rendered before it.
    if (!_frameBegun) _backend->BeginFrame(_screenWidth, _screenHeight);
    _backend->DrawCanvas(_canvas, nullptr, _screenWidth, _screenHeight);
    _backend->EndFrame();
    _canvas.Clear();
    _frameBegun = false;
}

// Draws one camera on demand, without reporting visibility. The frame it opens stays open until
// Present closes it.
void Renderer::RenderCamera(Camera& camera) {
    if (!_frameBegun) {
        _backend->BeginFrame(_screenWidth, _screenHeight);
        _frameBegun = true;
        // Outside Render the shadow map is from an earlier frame, so this pass goes without.
        // Within an open frame the shadow state is left as it is.
        _shadow->enabled = false;
    }
    // Placed again, since objects may have moved or been added since the last time.
    PlaceRenderers();
    DrawCameraPass(camera, false);
}

bool Renderer::ReadPixels(const Texture* target, int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
    int tw = target ? target->Width() : _screenWidth;
    int th = target ? target->Height() : _screenHeight;
    if (target && !target->IsRenderTarget()) return false;
    // The rectangle must lie wholly inside the source; it is refused, not cut to fit, and the
    // caller's buffer is then left alone.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > tw || y + height > th) return false;
    // Widened before multiplying, so large sizes do not overflow an int. 1920 by 1080 needs
    // 8294400 bytes.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    return _backend->ReadPixels(target, x, y, width, height, rgba.data());
}

// Goes through main memory: the pixels are read back, written into the texture and applied. When
// reading fails, dest is not touched.
bool Renderer::CopyPixels(const Texture* target, int x, int y, int width, int height, Texture& dest, int destX,
                          int destY) {
    std::vector<uint8_t> rgba;
    if (!ReadPixels(target, x, y, width, height, rgba)) return false;
    dest.SetPixels(destX, destY, width, height, rgba.data());
    dest.Apply();
    return true;
}

std::optional<Image> Renderer::Capture(const Texture* target) {
    int w = target ? target->Width() : _screenWidth;
    int h = target ? target->Height() : _screenHeight;
    std::vector<uint8_t> rgba;
    if (!ReadPixels(target, 0, 0, w, h, rgba)) return std::nullopt;
    Image img;
    img.width = w;
    img.height = h;
    img.channels = 4;
    img.pixels.resize(rgba.size());
    size_t row = static_cast<size_t>(w) * 4;
    for (int j = 0; j < h; ++j)
        std::copy_n(&rgba[static_cast<size_t>(h - 1 - j) * row], row, &img.pixels[static_cast<size_t>(j) * row]);
    return img;
}

bool Renderer::WriteScreenshot(const std::string& path) {
    auto img = Capture(nullptr);
    // Happens with the null backend, for example, whose ReadPixels returns false.
    if (!img) {
        Log::Error(std::string("Screenshot: the ") + BackendName() + " renderer has no pixels to write to " + path);
        return false;
    }
    // Screenshots are opaque whatever the frame's alpha.
    for (size_t i = 3; i < img->pixels.size(); i += 4) img->pixels[i] = 255;
    return img->WritePng(path);
}

}  // namespace platform
