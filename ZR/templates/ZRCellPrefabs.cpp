/*
 * Turns cell templates into prefabs whose build step makes the object tree, then the cell
 * component, then copies the template's fields into it. Parts passes the built objects between
 * these steps in template index order, so an index from the template finds its object directly. A
 * prefab keeps a pointer to its template and looks up the factory only when it is built, so the
 * template must outlive it, while factories may be registered later.
 */
#include "ZR/templates/ZRCellPrefabs.h"

#include <map>

#include "ZR/ZRCell.h"
#include "ZR/ZRDestination.h"
#include "ZR/templates/ZRArrowModels.h"
#include "ZR/templates/ZRCellGeometry.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "traffic/TrafficSignalHeads.h"
#include "traffic/TrafficWaypoint.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

// Created on first use, so a factory can be registered from another file's static initialiser.
std::map<ZRCellKind, ZRCellPrefabs::CellFactory>& Factories() {
    static std::map<ZRCellKind, ZRCellPrefabs::CellFactory> factories;
    return factories;
}

}  // namespace

ZRCellPrefabs::Parts ZRCellPrefabs::BuildTree(SceneObject& root, const ZRCellTemplate& t) {
    Parts parts;
    SceneObject* holder = root.CreateChild("Waypoints");
    for (size_t i = 0; i < t.waypoints.size(); ++i) {
        const ZRWaypointSpec& desc = t.waypoints[i];
        SceneObject* o = holder->CreateChild("wp" + std::to_string(i));
        o->GetTransform().SetLocalPosition(desc.position);
        o->GetTransform().SetLocalEulerAngles(Vec3(0, desc.yaw, 0));
        if (desc.noTraffic) o->SetTag("NoTraffic");
        // The box is centred half its height up, so it stands on the waypoint and spans 0 to 3 m.
        auto* trigger = o->AddComponent<platform::BoxCollider>(Vec3(kTriggerWidth, kTriggerHeight, kTriggerDepth),
                                                                Vec3(0, kTriggerHeight / 2, 0));
        trigger->SetTrigger(true);
        parts.waypoints.push_back(o->AddComponent<TrafficWaypoint>());
    }
    // A second pass, because links may point forward: every waypoint must exist before an index
    // can become a pointer.
    for (size_t i = 0; i < t.waypoints.size(); ++i) {
        const ZRWaypointSpec& desc = t.waypoints[i];
        TrafficWaypoint* w = parts.waypoints[i];
        w->SpeedLimit = desc.speedLimit;
        w->Turn = desc.turn;
        // A waypoint that ends its lane at the border has no next here, and its Destinations stay
        // as the component made them.
        if (!desc.next.empty()) {
            std::vector<TrafficWaypoint::Link> next;
            for (int n : desc.next) next.push_back(parts.waypoints[n]);
            w->Destinations = std::move(next);
        }
        for (int p : desc.priorities) w->AdditionalPriorities.push_back(parts.waypoints[p]);
        if (desc.opposite >= 0) w->Opposite = parts.waypoints[desc.opposite];
    }
    TrafficSignalHeads::AddTo(root, t, parts.waypoints);
    if (!t.destinations.empty()) {
        SceneObject* dsts = root.CreateChild("Destinations");
        for (size_t i = 0; i < t.destinations.size(); ++i) {
            const ZRDestinationSpec& desc = t.destinations[i];
            SceneObject* o = dsts->CreateChild("dst" + std::to_string(i));
            // Without a waypoint (-1) the point stays at its parent's origin and gets no Waypoint.
            if (desc.waypoint >= 0) o->GetTransform().SetLocalPosition(t.waypoints[desc.waypoint].position);
            auto* d = o->AddComponent<ZRDestination>();
            d->Type = desc.type;
            d->SetAccessFrom(desc.accessFrom);
            if (desc.waypoint >= 0) d->Waypoint = parts.waypoints[desc.waypoint];
            parts.destinations.push_back(d);
        }
    }
    if (!t.arrows.empty()) {
        SceneObject* arrows = root.CreateChild("Arrows");
        for (const ZRArrowSpec& a : t.arrows) {
            SceneObject* o = arrows->CreateChild(a.name);
            o->GetTransform().SetLocalPosition(a.position);
            o->GetTransform().SetLocalEulerAngles(Vec3(0, a.yaw, 0));
            ZRArrowModels::AddTo(*o, a.shape);
            o->SetActive(false);
            parts.arrows.push_back(o);
        }
    }
    ZRCellGeometry::AddTo(root, t);
    return parts;
}

void ZRCellPrefabs::FillCell(ZRCell& cell, const ZRCellTemplate& t, const Parts& parts) {
    cell.PrefabId = t.id;
    cell.SetExits(t.exits);
    for (int s = 0; s < 4; ++s) {
        // s indexes the template's arrays, which run North, South, West, East; kZRSideOrder has to
        // list the sides in that order.
        const ZRDirection side = kZRSideOrder[s];
        ZRCell::WaypointSlots& entries = cell.EntrySlots(side);
        ZRCell::WaypointSlots& exits = cell.ExitSlots(side);
        for (size_t i = 0; i < t.entries[s].size(); ++i) {
            // Slots grow but do not shrink here, so slots past the template's lanes keep what the
            // cell put there.
            if (entries.size() <= i) entries.resize(i + 1);
            entries[i] = parts.waypoints[t.entries[s][i]];
        }
        for (size_t i = 0; i < t.exitLanes[s].size(); ++i) {
            if (exits.size() <= i) exits.resize(i + 1);
            exits[i] = parts.waypoints[t.exitLanes[s][i]];
        }
    }
    cell.Destinations.clear();
    for (ZRDestination* d : parts.destinations) cell.Destinations.push_back(d);
}

platform::Prefab ZRCellPrefabs::Make(const ZRCellTemplate& t) {
    const ZRCellTemplate* tmpl = &t;
    return platform::Prefab{t.name, [tmpl](SceneObject& root) {
                                Parts parts = BuildTree(root, *tmpl);
                                auto it = Factories().find(tmpl->kind);
                                // An empty factory counts as none. A factory that returns null
                                // leaves the tree without a filled cell.
                                ZRCell* cell = it != Factories().end() && it->second ? it->second(root, *tmpl, parts)
                                                                                    : root.AddComponent<ZRCell>();
                                if (cell) FillCell(*cell, *tmpl, parts);
                            }};
}

std::vector<platform::Prefab> ZRCellPrefabs::All() {
    std::vector<platform::Prefab> all;
    // Each prefab points at its template in this list, so the list has to stay in place as long as
    // the prefabs are used.
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) all.push_back(Make(t));
    return all;
}

// Replaces the kind's earlier factory and takes effect for prefabs already made.
void ZRCellPrefabs::SetFactory(ZRCellKind kind, CellFactory factory) { Factories()[kind] = std::move(factory); }

void ZRCellPrefabs::ClearFactories() { Factories().clear(); }
