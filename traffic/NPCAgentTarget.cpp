/*
 * Keeps the list of walkers registered at a slot. Queries and removals first drop references to
 * destroyed walkers, so the count covers living ones; the list is mutable because const queries
 * prune it too.
 */
#include "traffic/NPCAgentTarget.h"

#include <algorithm>

#include "traffic/NPCAgent.h"

void NPCAgentTarget::Prune() const {
    _agent.erase(std::remove_if(_agent.begin(), _agent.end(), [](const auto& r) { return !r; }), _agent.end());
}

bool NPCAgentTarget::AddAgent(NPCAgent* agent) {
    // Refuses null and duplicates. AgentLimit is not checked here: the caller asks IsAvailable
    // first.
    if (!agent || IsAgentTarget(agent)) return false;
    _agent.emplace_back(agent);
    return true;
}

bool NPCAgentTarget::RemoveAgent(NPCAgent* agent) {
    Prune();
    auto it = std::find_if(_agent.begin(), _agent.end(), [&](const auto& r) { return r.Get() == agent; });
    if (it == _agent.end()) return false;
    _agent.erase(it);
    return true;
}

int NPCAgentTarget::GetAgentCount() const {
    Prune();
    return static_cast<int>(_agent.size());
}

bool NPCAgentTarget::IsAgentTarget(const NPCAgent* agent) const {
    Prune();
    return std::any_of(_agent.begin(), _agent.end(), [&](const auto& r) { return r.Get() == agent; });
}
