#include "scene/JobOffers.h"

#include <algorithm>

#include "data/JobDestination.h"

namespace JobOffers {

std::vector<std::shared_ptr<JobDestination>> Choose(const std::vector<Destination>& destinations,
                                                    const std::vector<int32_t>& used) {
    struct Candidate {
        int32_t length;
        int32_t index;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < destinations.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        if (destinations[i].length <= 0) continue;
        if (std::find(used.begin(), used.end(), index) != used.end()) continue;
        candidates.push_back({destinations[i].length, index});
    }
    // Nearest first, then the lowest index: the first of each length is the one offered.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.length != b.length ? a.length < b.length : a.index < b.index;
    });
    std::vector<std::shared_ptr<JobDestination>> offers;
    int32_t last = 0;
    for (const Candidate& c : candidates) {
        if (c.length <= last) continue;
        last = c.length;
        const Destination& d = destinations[static_cast<size_t>(c.index)];
        // The reward figure is the route length; the picker shows it × 3.
        offers.push_back(std::make_shared<JobDestination>(c.index, c.length, c.length, d.name));
        if (static_cast<int>(offers.size()) == kMaxOffers) break;
    }
    return offers;
}

}  // namespace JobOffers
