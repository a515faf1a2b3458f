#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/JobDestination.h"
#include "platform/json/Json.h"

// A delivery job: what is carried (cargo id and name, weight, trailer kind, cargo kind, whether a
// light truck carries it on its bed), where it is picked up and where it goes, and the
// destination offers the player chooses from. Jobs are shared by the manager's list, the cargo
// that carries them and the destination picker.
class Job {
public:
    Job() = default;
    // Any non-zero lightTruck means a light-truck job.
    Job(int32_t id, int32_t cargoId, std::string name, int32_t weight, int32_t lightTruck, int32_t trailerType,
        int32_t cargoType);
    // The list form [id, cargo id, name, weight, light-truck flag, trailer type, cargo type]; an
    // empty list gives an empty job, and missing or mistyped items read as 0 or no name.
    explicit Job(const platform::JsonValue& list);

    int32_t ID() const { return _id; }
    int32_t CargoID() const { return _cargoid; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int32_t Weight() const { return _weight; }
    bool LightTruck() const { return _lightTruck; }
    // A TrailerType bit value.
    int32_t TrailerType() const { return _trailer; }
    // A CargoType bit value.
    int32_t CargoType() const { return _cargotype; }
    // Cell keys "x_y".
    const std::string& Destination() const { return _destination; }
    void SetDestination(std::string key) { _destination = std::move(key); }
    const std::string& Pickup() const { return _pickup; }
    void SetPickup(std::string key) { _pickup = std::move(key); }
    const std::string& DestinationCompany() const { return _destinationCompany; }
    void SetDestinationCompany(std::string name) { _destinationCompany = std::move(name); }
    const std::string& DestinationCompanyIcon() const { return _destinationCompanyIcon; }
    void SetDestinationCompanyIcon(std::string sprite) { _destinationCompanyIcon = std::move(sprite); }

    using Offers = std::vector<std::shared_ptr<JobDestination>>;
    const Offers& Destinations() const { return _destinations; }
    void AddDestination(std::shared_ptr<JobDestination> jd) { _destinations.push_back(std::move(jd)); }
    void ClearDestinations() { _destinations.clear(); }
    const Offers& GetDestination() const { return _destinations; }
    // The offer at position i, or none.
    JobDestination* GetDestination(int i) const;
    // The first offer of that destination index, or none.
    JobDestination* GetDestinationID(int32_t idx) const;

    // Grid coordinates and a name nothing in the game sets or reads; kept with the record.
    int32_t x = 0;
    int32_t y = 0;
    std::string Des_name;

private:
    int32_t _id = 0;
    std::string _name;
    bool _lightTruck = false;
    int32_t _trailer = 0;
    int32_t _cargotype = 0;
    int32_t _cargoid = 0;
    int32_t _weight = 0;
    std::string _destination;
    std::string _pickup;
    Offers _destinations;
    std::string _destinationCompany;
    std::string _destinationCompanyIcon;
};
