/*
 * Looks the parent car up once at creation and passes each visibility event on to it; without a
 * car nothing happens.
 */
#include "traffic/SimpleTrafficHelper.h"

#include "platform/core/SceneObject.h"
#include "traffic/SimpleTraffic.h"

void SimpleTrafficHelper::OnCreated() { _traffic = Object()->GetComponentInParent<SimpleTraffic>(); }

void SimpleTrafficHelper::OnBecameVisible() {
    if (SimpleTraffic* car = _traffic.Get()) car->SetVisible(true);
}

void SimpleTrafficHelper::OnBecameInvisible() {
    if (SimpleTraffic* car = _traffic.Get()) car->SetVisible(false);
}
