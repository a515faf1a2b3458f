/*
 * Fills a job from separate values or from its list form, and finds offers by position or by
 * destination index. Neither constructor sets pickup, destination, company or offers; those are
 * added afterwards.
 */
#include "data/Job.h"

#include "data/JobListForm.h"

Job::Job(int32_t id, int32_t cargoId, std::string name, int32_t weight, int32_t lightTruck, int32_t trailerType,
         int32_t cargoType)
    : _id(id),
      _name(std::move(name)),
      _lightTruck(lightTruck != 0),
      _trailer(trailerType),
      _cargotype(cargoType),
      _cargoid(cargoId),
      _weight(weight) {}

Job::Job(const platform::JsonValue& list) {
    using joblist::Whole;
    // Position alone gives an item its meaning: [12, 5, "Planks", 18000, 0, 2, 2] is job 12 with
    // cargo 5, weight 18000 and no light truck.
    _id = static_cast<int32_t>(Whole(list, 0));
    _cargoid = static_cast<int32_t>(Whole(list, 1));
    _name = joblist::Text(list, 2);
    _weight = static_cast<int32_t>(Whole(list, 3));
    _lightTruck = Whole(list, 4) != 0;
    _trailer = static_cast<int32_t>(Whole(list, 5));
    _cargotype = static_cast<int32_t>(Whole(list, 6));
}

JobDestination* Job::GetDestination(int i) const {
    if (i < 0 || i >= static_cast<int>(_destinations.size())) return nullptr;
    return _destinations[i].get();
}

JobDestination* Job::GetDestinationID(int32_t idx) const {
    // Null offers are skipped. The job keeps ownership, so the pointer must not be used after the
    // offers are cleared unless the offer is shared elsewhere.
    for (const auto& jd : _destinations)
        if (jd && jd->Idx() == idx) return jd.get();
    return nullptr;
}
