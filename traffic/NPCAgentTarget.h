#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class NPCAgent;

// A destination slot of navigation-mesh walkers: it admits AgentLimit walkers at a time.
// Walkers destroyed while registered no longer count.
class NPCAgentTarget : public platform::Component {
public:
    int AgentLimit = 1;

    bool IsAvailable() const { return GetAgentCount() < AgentLimit; }
    bool AddAgent(NPCAgent* agent);
    bool RemoveAgent(NPCAgent* agent);
    int GetAgentCount() const;
    bool IsAgentTarget(const NPCAgent* agent) const;

private:
    void Prune() const;
    mutable std::vector<platform::Ref<NPCAgent>> _agent;
};
