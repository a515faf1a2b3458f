/*
 * Switches an accessory by activating or deactivating its scene object.
 */
#include "data/AccessoryProperties.h"

#include "platform/core/SceneObject.h"

void AccessoryProperties::Show(bool show) { Object()->SetActive(show); }
