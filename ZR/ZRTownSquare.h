#pragma once
#include <vector>

#include "ZR/ZRAsset.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class NPCAgent;

// A paved square where people stroll between the fountain, the benches and the street front:
// walkers of the navigation mesh that the square bakes from its own slab and obstacles. The mesh
// lies in the square's frame, so it moves with its cell when the world origin shifts and needs
// no new bake when the square is reused.
//
// Its map data is the number of walkers. Every placement starts them anew at free slots; a cell
// drawn only for the minimap gets none.
class ZRTownSquare : public ZRAsset {
public:
    static constexpr int kDefaultWalkers = 3;
    int Walkers = kDefaultWalkers;
    // The walker templates, taken in turn (set by the scene).
    std::vector<platform::Prefab> WalkerPrefabs;

    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;
    void Rebuild();

    // The slots' parent: each child carries an NPCAgentTarget.
    platform::SceneObject* Slots();
    std::vector<NPCAgent*> WalkerList() const;

private:
    std::vector<platform::Ref<NPCAgent>> _walkers;
};
