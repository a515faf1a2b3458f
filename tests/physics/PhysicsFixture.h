#pragma once
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/EmptyScene.h"

namespace physics_test {

using namespace platform;

// A runtime with one empty scene and its physics world; frames of exactly one physics step.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
        world = &PhysicsWorld::Require(runtime);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(0.02f);
    }
    // A box: mass 0 makes it static (no body).
    SceneObject* Box(const char* name, const Vec3& pos, const Vec3& size, float mass = 0, bool trigger = false) {
        SceneObject* o = scene->CreateObject(name);
        o->GetTransform().SetPosition(pos);
        o->AddComponent<BoxCollider>(size)->SetTrigger(trigger);
        if (mass > 0) o->AddComponent<RigidBody>(mass);
        return o;
    }
    SceneObject* Ground() { return Box("ground", Vec3(0, -0.5f, 0), Vec3(200, 1, 200)); }

    Runtime runtime;
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
};

}  // namespace physics_test
