/*
 * Turns the stored count into strolling agents. DeSerializeCustom limits the count and calls
 * Rebuild, which removes the old group, bakes the navigation mesh if there is none yet, and starts
 * walkers at the slots that also serve as their destinations.
 */
#include "ZR/ZRTownSquare.h"

#include <algorithm>

#include "ZR/ZRJsonNumbers.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMeshSurface.h"
#include "traffic/NPCAgent.h"

using platform::SceneObject;

void ZRTownSquare::DeSerializeCustom(const platform::JsonValue& custom) {
    SceneObject* slots = Slots();
    const int most = slots ? slots->ChildCount() : 0;
    // With 5 slots a record of 9 gives 5 walkers; without a Slots child the count is 0.
    Walkers = std::clamp(zrjson::ListWhole32(custom, 0, kDefaultWalkers), 0, most);
    Rebuild();
}

platform::JsonValue ZRTownSquare::SerializeCustom() {
    platform::JsonValue list = platform::JsonValue::MakeList();
    list.Add(platform::JsonValue(static_cast<int32_t>(Walkers)));
    return list;
}

SceneObject* ZRTownSquare::Slots() { return Object()->FindChild("Slots"); }

std::vector<NPCAgent*> ZRTownSquare::WalkerList() const {
    std::vector<NPCAgent*> out;
    for (const auto& w : _walkers)
        if (NPCAgent* a = w.Get()) out.push_back(a);
    return out;
}

void ZRTownSquare::Rebuild() {
    // Done before the early return, so a reused square drops its old walkers even when it gets no
    // new ones.
    RemovePart("Walkers");
    _walkers.clear();
    SceneObject* slots = Slots();
    if (IsRenderOnly() || WalkerPrefabs.empty() || !slots) return;
    // Baked before the walkers stand on it (their own colliders are left out anyway).
    if (auto* surface = Object()->GetComponent<platform::NavMeshSurface>(); surface && !surface->HasMesh()) surface->Bake();

    SceneObject* group = Object()->CreateChild("Walkers");
    const int count = slots->ChildCount();
    // Walkers is public and may be set without the clamp, so the slot count is checked here too.
    // With 8 slots three walkers start at 0, 2 and 4.
    for (int j = 0; j < Walkers && j < count; ++j) {
        // Every other slot, so they do not start on each other's feet.
        SceneObject* start = slots->Child((j * 2) % count);
        const platform::Prefab& prefab = WalkerPrefabs[static_cast<size_t>(j) % WalkerPrefabs.size()];
        SceneObject* o = platform::Instantiate(prefab, *Object()->OwnerScene(), group, start->GetTransform().Position(),
                                               start->GetTransform().Rotation());
        NPCAgent* agent = o->GetComponent<NPCAgent>();
        if (!agent) continue;
        // The destinations are set before navigation starts.
        agent->Destinations = {slots};
        agent->StartNavigation();
        _walkers.emplace_back(agent);
    }
}
