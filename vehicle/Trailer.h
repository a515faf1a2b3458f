#pragma once
#include <cstdint>
#include <memory>

#include "data/CargoBase.h"
#include "data/TrailerType.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
class Material;
class MeshRenderer;
class RigidBody;
class SceneObject;
class SixAxisJoint;
}  // namespace platform

// A job trailer: a cargo zone of its kind that carries the job's load model on its deck and takes
// the cargo's look on its body. Its pool key is "t|" + Type.
class Trailer : public CargoBase {
public:
    ::TrailerType Type = ::TrailerType::Freezer;
    // Props the unhitched trailer.
    platform::Ref<platform::Collider> Stand;
    // The body; a cargo record may put its own material on it.
    platform::Ref<platform::MeshRenderer> Renderer;
    std::shared_ptr<platform::Material> DefaultMaterial;
    int32_t DefaultMaterialSlot = 0;

    int32_t BaseType() const override { return static_cast<int32_t>(Type); }
    // A delivered trailer stays parked at the destination.
    bool IsVisibleCargo() const override { return true; }
    // Unparents the load model and gives it.
    platform::SceneObject* DetachCargo() override;
    // The player count empties and the body gets its own material back.
    void Reset() override;
    // The body's mass is the unloaded mass plus half the job's weight.
    void SetJob(std::shared_ptr<Job> job) override;

    // Puts the load model on the deck.
    void AttachCargo(platform::SceneObject* load);
    platform::SceneObject* Load() const { return _cargo.Get(); }
    // The unloaded mass, fixed at the first read.
    float Mass();
    // The joint by which a truck tows it: off while parked, so it ties the trailer to nothing.
    platform::SixAxisJoint* Joint() const { return _joint.Get(); }

    void OnCreated() override;

private:
    platform::RigidBody* Body() const;

    platform::Ref<platform::SceneObject> _cargo;
    platform::Ref<platform::SixAxisJoint> _joint;
    float _mass = 0;
};
