/*
 * Turns an emission rate into whole puffs and animates each one until its lifetime ends. OnFrame
 * collects the fraction of a puff owed, calls Emit for each whole one, then moves, grows and fades
 * the live entries of the pool. Emit takes a dead entry first and adds a new one only while the
 * pool is below MaxPuffs. Disabling hides the puffs but keeps their objects for reuse.
 */
#include "vehicle/SmokeEmitter.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using platform::Vec3;

namespace {
// One unit cube serves every emitter; each puff's size comes from its object's scale.
std::shared_ptr<platform::Mesh> PuffMesh() {
    static std::shared_ptr<platform::Mesh> mesh = platform::Mesh::Box(Vec3(1));
    return mesh;
}
}  // namespace

int SmokeEmitter::LivePuffs() const {
    return static_cast<int>(std::count_if(_puffs.begin(), _puffs.end(), [](const Puff& p) { return p.live; }));
}

void SmokeEmitter::Emit() {
    Puff* slot = nullptr;
    for (Puff& p : _puffs)
        if (!p.live) {
            slot = &p;
            break;
        }
    if (!slot) {
        // With the pool full the puff is dropped. At 16 puffs living 0.9 s, that begins at about
        // 18 a second.
        if (static_cast<int>(_puffs.size()) >= MaxPuffs) return;
        if (!_holder) _holder = Object()->OwnerScene()->CreateObject(Object()->Name() + "_smoke");
        _puffs.emplace_back();
        slot = &_puffs.back();
        slot->material = platform::Material::Create();
        slot->material->SetTransparent(true);
        slot->object = _holder->CreateChild("puff");
        slot->object->AddComponent<platform::MeshRenderer>(PuffMesh(), slot->material);
    }
    platform::SceneObject* o = slot->object.Get();
    if (!o) return;
    platform::Transform& t = GetTransform();
    o->GetTransform().SetPosition(t.Position());
    o->GetTransform().SetLocalScale(Vec3(StartSize));
    o->SetActive(true);
    slot->velocity = t.Up() * StartSpeed + Vec3(0, 0.4f, 0);
    slot->color = StartColor;
    slot->age = 0;
    slot->live = true;
}

void SmokeEmitter::OnFrame() {
    float dt = platform::FrameTime::Delta();
    if (dt <= 0) return;
    // The fraction carries over: 20 a second at 0.03 s owes 0.6, then 1.2, which emits one puff
    // and keeps 0.2.
    _pending += EmissionRate * dt;
    while (_pending >= 1) {
        _pending -= 1;
        Emit();
    }
    for (Puff& p : _puffs) {
        if (!p.live) continue;
        platform::SceneObject* o = p.object.Get();
        p.age += dt;
        if (!o || p.age >= Lifetime) {
            p.live = false;
            if (o) o->SetActive(false);
            continue;
        }
        float k = p.age / Lifetime;
        platform::Transform& t = o->GetTransform();
        t.SetPosition(t.Position() + p.velocity * dt);
        t.SetLocalScale(Vec3(platform::Lerp(StartSize, EndSize, k)));
        platform::Color c = p.color;
        // Halfway through its life a default puff has alpha 0.175 and size 0.335.
        c.a = StartAlpha * (1 - k);
        p.material->SetColor(c);
    }
}

void SmokeEmitter::OnDisabled() {
    _pending = 0;
    for (Puff& p : _puffs) {
        p.live = false;
        if (platform::SceneObject* o = p.object.Get()) o->SetActive(false);
    }
}

void SmokeEmitter::OnDestroyed() {
    // The holder was created in the scene apart from this object, so it has to be destroyed here
    // along with its puffs.
    if (platform::SceneObject* holder = _holder.Get()) holder->Destroy();
}
