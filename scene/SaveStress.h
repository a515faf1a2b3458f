#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"

class GameDataProperties;
class SaveStressPlan;

// Changes the player's state and saves it on every physics step, as fast as the game runs, for
// the kill-during-save trials (tools/killtrials). It resumes from the save it finds and reports
// on stdout, unbuffered, "loaded N" once and "saved N" after each save the store took.
class SaveStress : public platform::Component {
public:
    SaveStress();
    ~SaveStress() override;

    void OnStarted() override;
    void OnPhysicsStep() override;

    int32_t LastSaved() const { return _next - 1; }

private:
    GameDataProperties* _gdp = nullptr;
    std::unique_ptr<SaveStressPlan> _plan;
    int32_t _next = 0;
};
