/*
 * Runs an endless save loop: OnStarted loads the player and finds the number of the save it holds,
 * then each physics step applies the plan's next state, saves it and reports the outcome.
 */
#include "scene/SaveStress.h"

#include <cstdio>
#include <string>

#include "data/CatalogueLoader.h"
#include "data/LocalPlayer.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/SaveStressPlan.h"

namespace {
void Report(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Flushed per line, so a killed process does not lose reports held in the buffer.
    std::fflush(stdout);
}
}  // namespace

SaveStress::SaveStress() = default;
// Defined here because destroying _plan needs the complete SaveStressPlan.
SaveStress::~SaveStress() = default;

void SaveStress::OnStarted() {
    _gdp = CatalogueLoader::FindOrCreate();
    LocalPlayer& player = LocalPlayer::Instance();
    player.Load();
    player.Load1(_gdp);
    _plan = std::make_unique<SaveStressPlan>(*_gdp);
    int32_t loaded = SaveStressPlan::NumberOf(player);
    // Without an earlier save the number is -1, so the run starts at 0.
    _next = loaded + 1;
    Report("loaded " + std::to_string(loaded));
}

void SaveStress::OnPhysicsStep() {
    if (!_plan) return;
    LocalPlayer& player = LocalPlayer::Instance();
    _plan->Apply(_next, player);
    player.Save(_gdp);
    auto* store = platform::KeyValueStore::Current();
    if (!store || !store->Healthy()) {
        Report("failed " + std::to_string(_next) + ": " + (store ? store->LastError() : std::string("no store")));
        // _next stays as it is, so the next step tries the same number again.
        return;
    }
    Report("saved " + std::to_string(_next));
    ++_next;
}
