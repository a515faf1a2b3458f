#pragma once
#include <vector>

#include "data/AccessoryProperties.h"
#include "data/AccessoryType.h"
#include "ui/VehicleOptionList.h"

// The accessories of one slot of the truck on show: the centred one is shown on the truck, and
// leaving shows only the mounted one again. The accessories are the display model's own objects,
// held by weak handles, so a new truck on show leaves nothing dangling.
class AccessorySheet : public VehicleOptionList<AccessoryProperties> {
public:
    ::AccessoryType AccessoryType() const { return _type; }
    void SetAccessoryType(::AccessoryType type) { _type = type; }
    void SetAccessories(const std::vector<AccessoryProperties*>& accessories);
    std::vector<AccessoryProperties*> Accessories() const;
    AccessoryProperties* FindAccessory(int32_t id) const;

    void DeactivateSheet() override;
    void OnFadeInStarted() override;

protected:
    std::vector<AccessoryProperties*> Records() override;
    int32_t FirstId() override;
    void MakeActive(AccessoryProperties& accessory) override;
    void AfterCentred(AccessoryProperties* previous, AccessoryProperties& accessory) override;
    AccessoryProperties* Find(int32_t id) override { return FindAccessory(id); }

private:
    ::AccessoryType _type = ::AccessoryType::eExhaust;
    std::vector<platform::Ref<AccessoryProperties>> _accessories;
};
