/*
 * Gives the pedestrian tests a scene with physics, a level ground at y = 0 and helpers to spawn
 * walkers, place targets and let time pass. A derived SetUp calls this one first, since scene and
 * ground are set here. Time moves only when a test steps it, in frames of fixed length.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EmptyScene.h"
#include "traffic/NPCMovement.h"
#include "traffic/NPCMovementTarget.h"
#include "traffic/templates/NPCPrefabs.h"

namespace pedestrians_test {

using namespace platform;

// Flat ground and 30 fps frames; walkers from the game's templates.
class PedestrianTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    void SetUp() override {
        scene = &StartEmptyScene(runtime);
        PhysicsWorld::Require(runtime);
        ground = scene->CreateObject("Ground");
        ground->SetLayer(12);
        // The box is 1 high, so its top lies at y = 0.
        ground->GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>(Vec3(200, 1, 200));
    }
    void Seconds(float s) { runtime.StepSeconds(s, kFrame); }
    // Steps until the condition holds or the time is up; true when it held.
    template <class F>
    bool Within(float seconds, F&& done) {
        // The condition runs before every frame and once more at the end, so callers can also use
        // it to sample values along the way.
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            runtime.Step(kFrame);
        }
        return done();
    }
    template <class W = NPCMovement>
    W* Spawn(NPCPrefabs::Kind kind, const Vec3& at, float yaw = 0) {
        SceneObject* o = Instantiate(NPCPrefabs::Walker(kind, 0), *scene, nullptr, at, QuatAngleAxis(yaw, kVecUp));
        // Null if the walker has no W, so the kind and W must go together, as Kind::Agent with
        // NPCAgent.
        return o->GetComponent<W>();
    }
    template <class T = NPCMovementTarget>
    T* Node(const char* name, const Vec3& at, float yaw = 0) {
        SceneObject* o = scene->CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetRotation(QuatAngleAxis(yaw, kVecUp));
        return o->AddComponent<T>();
    }
    static float Yaw(const Transform& t) { return EulerFromQuat(t.Rotation()).y; }

    Runtime runtime;
    Scene* scene = nullptr;
    SceneObject* ground = nullptr;
};

}  // namespace pedestrians_test
