/*
 * Lays two opposite lanes of linked nodes on a strip of pavement and keeps walkers going round
 * them. Rebuild makes the nodes first, then spawns the walkers and starts each one through SendOn.
 * When a lane is finished, OnLaneEnd waits a random pause and calls SendOn for the first node of
 * the other lane, and this alternation closes the loop. The lanes and walkers are held as Refs to
 * objects under the "Walk" child, so both lists are refilled whenever that child is replaced.
 */
#include "ZR/ZRPavementWalk.h"

#include <algorithm>
#include <cmath>

#include "ZR/ZRJsonNumbers.h"
#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "traffic/NPCMovement.h"
#include "traffic/NPCMovementTarget.h"

using platform::SceneObject;
using platform::Vec3;
using B = ZRCellTemplateBuilder;

void ZRPavementWalk::DeSerializeCustom(const platform::JsonValue& custom) {
    // A damaged record reads as the defaults.
    Length = static_cast<float>(std::clamp(zrjson::ListWhole32(custom, 0, kDefaultLength), 10, 108));
    // A whole number out of range is pulled to the nearest limit, not replaced by the default: 20
    // walkers become 8.
    Walkers = std::clamp(zrjson::ListWhole32(custom, 1, kDefaultWalkers), 0, 8);
    Rebuild();
}

// Writes the values in the order DeSerializeCustom reads them: length at 0, walkers at 1. The
// length is rounded because it is read back as a whole number.
platform::JsonValue ZRPavementWalk::SerializeCustom() {
    platform::JsonValue list = platform::JsonValue::MakeList();
    list.Add(platform::JsonValue(static_cast<int32_t>(std::lround(Length))));
    list.Add(platform::JsonValue(static_cast<int32_t>(Walkers)));
    return list;
}

// A Ref whose walker is gone yields null and is skipped, so the list can be shorter than Walkers.
std::vector<NPCMovement*> ZRPavementWalk::WalkerList() const {
    std::vector<NPCMovement*> out;
    for (const auto& w : _walkers)
        if (NPCMovement* m = w.Get()) out.push_back(m);
    return out;
}

void ZRPavementWalk::BuildLane(SceneObject& walk, int lane, int nodes) {
    auto& chain = _lanes[static_cast<size_t>(lane)];
    chain.clear();
    const float dir = lane == 0 ? 1.0f : -1.0f;
    const float z = lane == 0 ? kLaneOffset : -kLaneOffset;
    for (int i = 0; i < nodes; ++i) {
        SceneObject* o = walk.CreateChild("Node" + std::to_string(lane) + "_" + std::to_string(i));
        // Lane 0 runs from -Length/2 to +Length/2 and lane 1 the other way. With length 60 and 6
        // nodes, lane 0 has x = -30, -18, -6, 6, 18, 30. Needs at least two nodes, or the divisor
        // is zero.
        const float x = dir * (-Length / 2 + Length * static_cast<float>(i) / static_cast<float>(nodes - 1));
        o->GetTransform().SetLocalPosition(Vec3(x, B::kKerbHeight, z));
        // The last node's facing is the street's, where the walker stops and looks out.
        const bool last = i == nodes - 1;
        o->GetTransform().SetLocalRotation(platform::QuatLookRotation(last ? Vec3(0, 0, 1) : Vec3(dir, 0, 0)));
        auto* node = o->AddComponent<NPCMovementTarget>();
        node->MinDistance = 0.6f;
        // The last node gets no successor, so a lane really ends there; only OnLaneEnd joins the
        // two lanes.
        if (!chain.empty()) chain.back()->NextTargets = {node};
        chain.emplace_back(node);
    }
}

void ZRPavementWalk::Rebuild() {
    RemovePart("Walk");
    _walkers.clear();
    SceneObject* walk = Object()->CreateChild("Walk");
    walk->SetLayer(Object()->Layer());
    // A little longer than the lanes: walkers turning at the ends swing out past the last node.
    walk->AddComponent<platform::BoxCollider>(Vec3(Length + 2 * kTurnRoom, B::kKerbHeight, B::kPavementWidth),
                                              Vec3(0, B::kKerbHeight / 2, 0));
    // Length 60 gives 60 / 12 + 1 = 6 nodes. The minimum of 2 protects the division by nodes - 1
    // in BuildLane and the modulo below.
    const int nodes = std::max(2, static_cast<int>(std::lround(Length / kNodeSpacing)) + 1);
    BuildLane(*walk, 0, nodes);
    BuildLane(*walk, 1, nodes);
    // Nodes and collider exist even without walkers. An empty prefab list must stop here, since
    // its size is a divisor in the loop.
    if (IsRenderOnly() || WalkerPrefabs.empty()) return;

    // Spread round the loop of both lanes, each heading for the node after its start.
    const int loop = 2 * (nodes - 1);
    for (int j = 0; j < Walkers; ++j) {
        // Counts in segments round the loop. With 6 nodes the loop is 10, so three walkers get k =
        // 0, 3 and 6: lane 0 nodes 0 and 3, and lane 1 node 1. The index i is at most nodes - 2,
        // so node i + 1 exists.
        const int k = j * loop / std::max(1, Walkers);
        const int lane = k < nodes - 1 ? 0 : 1;
        const auto& chain = _lanes[static_cast<size_t>(lane)];
        const int i = k % (nodes - 1);
        NPCMovementTarget* from = chain[static_cast<size_t>(i)].Get();
        NPCMovementTarget* to = chain[static_cast<size_t>(i + 1)].Get();
        const Vec3 at = from->GetTransform().Position();
        const Vec3 ahead = to->GetTransform().Position() - at;
        const platform::Prefab& prefab = WalkerPrefabs[static_cast<size_t>(j) % WalkerPrefabs.size()];
        SceneObject* o = platform::Instantiate(prefab, *Object()->OwnerScene(), walk, at,
                                               platform::QuatLookRotation(Vec3(ahead.x, 0, ahead.z)));
        NPCMovement* walker = o->GetComponent<NPCMovement>();
        if (!walker) continue;
        _walkers.emplace_back(walker);
        SendOn(*walker, to, lane);
    }
}

void ZRPavementWalk::SendOn(NPCMovement& walker, NPCMovementTarget* node, int lane) {
    platform::Ref<NPCMovement> ref(&walker);
    walker.SetTarget(node, [this, ref, lane](const std::any&) { OnLaneEnd(ref, lane); }, {});
}

// The walker travels as a Ref and is resolved only after the pause, because it may be gone or
// knocked down by then. The lane is read then too, so nodes laid by a Rebuild in between are the
// ones used.
void ZRPavementWalk::OnLaneEnd(platform::Ref<NPCMovement> walker, int lane) {
    const float pause = platform::Random::Shared().Range(kPauseMin, kPauseMax);
    After(pause, [this, walker, lane] {
        NPCMovement* w = walker.Get();
        const int other = 1 - lane;
        // One knocked down meanwhile gets up, walks back to the lane's end and calls again.
        if (!w || w->IsDead() || _lanes[static_cast<size_t>(other)].empty()) return;
        SendOn(*w, _lanes[static_cast<size_t>(other)][0].Get(), other);
    });
}
