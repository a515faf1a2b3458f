/*
 * Describes pedestrians and walk targets as prefabs: a name plus a function that fills a root
 * object when an instance is made. A walker is first given its body by NPCHumanoid::Build, then a
 * movement component wired to that body, and for the Agent kind a navigation agent that takes over
 * the walking.
 */
#include "traffic/templates/NPCPrefabs.h"

#include <string>

#include "ZR/ZRNPCMovement.h"
#include "ZR/ZRNPCTarget.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/NPCAgent.h"
#include "traffic/NPCHelper.h"
#include "traffic/NPCHitReaction.h"
#include "traffic/templates/NPCHumanoid.h"

using platform::SceneObject;

namespace {

// Needs the finished humanoid, as it looks up the hit trigger by name. Only the World kind gets a
// helper on the body that points back to the walker.
NPCMovement* AddWalker(SceneObject& root, NPCPrefabs::Kind kind, SceneObject& body) {
    NPCMovement* walker = nullptr;
    if (kind == NPCPrefabs::Kind::World) {
        auto* world = root.AddComponent<ZRNPCMovement>();
        body.AddComponent<NPCHelper>()->NPC = world;
        walker = world;
    } else {
        walker = root.AddComponent<NPCMovement>();
    }
    walker->Wave = true;
    walker->Skins = NPCHumanoid::Skins();
    walker->Clothes = NPCHumanoid::Clothes();
    // Without this child the walker is left with no trigger and nothing that reacts to being hit.
    SceneObject* hit = root.FindChild("HitTrigger");
    if (hit) {
        walker->HitTrigger = hit->GetComponent<platform::Collider>();
        hit->AddComponent<NPCHitReaction>();
    }
    return walker;
}

}  // namespace

platform::Prefab NPCPrefabs::Walker(Kind kind, int build) {
    // Indexed by the value of Kind, so the order must follow the enum. Kind::World with build 1
    // gives "ZRPedestrian1".
    const char* names[] = {"Pedestrian", "ZRPedestrian", "NavPedestrian"};
    // Captured by value, because the function runs after Walker has returned.
    return platform::Prefab{std::string(names[static_cast<int>(kind)]) + std::to_string(build), [kind, build](SceneObject& root) {
                                SceneObject& body = NPCHumanoid::Build(root, build);
                                NPCMovement* walker = AddWalker(root, kind, body);
                                if (kind != Kind::Agent) return;
                                // The walker only lends its looks and its ragdoll switch.
                                walker->SetEnabled(false);
                                auto* agent = root.AddComponent<platform::NavMeshAgent>();
                                // The same pace as NPCClips::kWalkSpeed but written separately;
                                // change both together to keep movement and walk clip matched.
                                agent->Speed = 1.3f;
                                agent->StoppingDistance = 0.5f;
                                root.AddComponent<NPCAgent>();
                            }};
}

std::vector<platform::Prefab> NPCPrefabs::EveryBuild(Kind kind) {
    std::vector<platform::Prefab> all;
    for (int b = 0; b < NPCHumanoid::kBuildCount; ++b) all.push_back(Walker(kind, b));
    return all;
}

platform::Prefab NPCPrefabs::WalkTarget() {
    return platform::Prefab{"NPCWaypoint", [](SceneObject& root) {
                                root.AddComponent<ZRNPCTarget>();
                                // A marker for looking at the paths; the world manager hides it.
                                static auto mesh = platform::Mesh::Box(platform::Vec3(0.3f, 0.05f, 0.3f));
                                // Static, like the mesh, so all markers share one of each.
                                static auto material = platform::Material::Create(platform::Color(1, 0.5f, 0, 1));
                                root.AddComponent<platform::MeshRenderer>(mesh, material);
                            }};
}
