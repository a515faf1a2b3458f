#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class JobDestination;

// Choosing a job's destination offers: at most 15, one per distinct route length, nearest
// first; of several destinations at one length the lowest index. A destination is never
// offered when it has no route, lies in the player's own cell (length 0) or is in the used list.
namespace JobOffers {

constexpr int kMaxOffers = 15;

// One entry per destination index: the route length in cells, or -1 for no route.
struct Destination {
    int32_t length = -1;
    std::string name;
};

// The offers in the order they are shown.
std::vector<std::shared_ptr<JobDestination>> Choose(const std::vector<Destination>& destinations,
                                                    const std::vector<int32_t>& used);

}  // namespace JobOffers
