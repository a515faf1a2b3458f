#pragma once
#include <array>
#include <vector>

#include "ZR/ZRAsset.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class NPCMovement;
class NPCMovementTarget;

// People walking a stretch of town pavement: two lanes of path nodes along the asset's x, one
// each way, and walkers on them. At the end of a lane a walker stops facing the street (+z) for a
// few seconds (an idle walker waves at a near camera), then walks back along the other lane.
// The walk also gives the pavement a top to stand on, a kerb above the cell's ground.
//
// Its map data is the walk's length and number of walkers. Every placement starts the walk anew,
// so walkers knocked down in an earlier visit stand again; a cell drawn only for the minimap
// gets no walkers.
class ZRPavementWalk : public ZRAsset {
public:
    static constexpr float kNodeSpacing = 12;
    static constexpr float kLaneOffset = 0.55f;  // each lane this far from the pavement's middle
    static constexpr float kPauseMin = 3, kPauseMax = 8;
    static constexpr float kTurnRoom = 1;  // pavement beyond each lane end

    static constexpr int kDefaultLength = 60, kDefaultWalkers = 3;

    float Length = kDefaultLength;
    int Walkers = kDefaultWalkers;
    // The walker templates, taken in turn (set by the scene).
    std::vector<platform::Prefab> WalkerPrefabs;

    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;
    void Rebuild();

    // The lane toward +x (0, on the street side) and back (1), first node to last.
    const std::vector<platform::Ref<NPCMovementTarget>>& Lane(int lane) const { return _lanes[static_cast<size_t>(lane)]; }
    std::vector<NPCMovement*> WalkerList() const;

private:
    void BuildLane(platform::SceneObject& walk, int lane, int nodes);
    void SendOn(NPCMovement& walker, NPCMovementTarget* node, int lane);
    void OnLaneEnd(platform::Ref<NPCMovement> walker, int lane);

    std::array<std::vector<platform::Ref<NPCMovementTarget>>, 2> _lanes;
    std::vector<platform::Ref<NPCMovement>> _walkers;
};
