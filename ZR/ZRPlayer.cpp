/*
 * Watches the vehicle's waypoint frame by frame and reports a new cell to the world manager once
 * it has loaded. OnFrame has two states, held in _updated: true while it follows waypoints, false
 * while it waits for _cell to load. During the wait _waypoint is not refreshed, so the report
 * carries the waypoint that led into that cell.
 */
#include "ZR/ZRPlayer.h"

#include "ZR/ZRCell.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRStreamingFocus.h"
#include "platform/core/SceneObject.h"
#include "scene/CarGameManager.h"
#include "traffic/TrafficWaypoint.h"

void ZRPlayer::OnCreated() { _instance = this; }

void ZRPlayer::OnEnabled() {
    _instance = this;
    ZRStreamingFocus::Set(Object());
}

void ZRPlayer::OnDisabled() {
    if (_instance.Get() == this) _instance.Reset();
    ZRStreamingFocus::Clear(Object());
}

void ZRPlayer::OnDestroyed() {
    if (_instance.Get() == this || !_instance) _instance.Reset();
}

void ZRPlayer::OnStarted() { _cgm = dynamic_cast<CarGameManager*>(GameManager::Instance()); }

void ZRPlayer::Report() {
    if (ZRManager* world = ZRManager::Instance()) world->UpdatePlayerCell(_cell.Get(), _waypoint.Get());
}

void ZRPlayer::OnFrame() {
    CarGameManager* manager = _cgm.Get();
    if (!manager) return;
    if (_updated) {
        TrafficWaypoint* wp = manager->GetPlayerVehicleWaypoint();
        if (wp == _waypoint.Get()) return;
        // Stored before the null test, while _cell is left alone: leaving the road and returning
        // to the same cell reports nothing.
        _waypoint = wp;
        if (!wp) return;
        ZRCell* cell = wp->Object()->GetComponentInParent<ZRCell>();
        if (cell == _cell.Get()) return;
        _cell = cell;
        if (!cell) return;
        if (!cell->IsLoading()) Report();
        else _updated = false;
        return;
    }
    ZRCell* cell = _cell.Get();
    // A cell destroyed while it loaded can never report: follow the waypoints again.
    if (!cell) _updated = true;
    else if (!cell->IsLoading()) {
        _updated = true;
        Report();
    }
}
