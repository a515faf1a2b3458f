/*
 * Collects the vehicle components below its object and gives each its index in that list.
 */
#include "scene/MenuData.h"

#include "data/VehicleProperties.h"
#include "platform/core/SceneObject.h"

void MenuData::Initialize() {
    _vehicles = Object()->GetComponentsInChildren<VehicleProperties>(true);
    for (size_t i = 0; i < _vehicles.size(); ++i) _vehicles[i]->SetDataIdx(static_cast<int32_t>(i));
}
