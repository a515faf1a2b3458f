/*
 * Registers one factory per special template kind. When a template of that kind is built, its
 * factory adds the matching cell component to the root object and then runs a small wiring
 * function, which fills the component's arrow fields by looking up the template's arrow objects by
 * name. Some kinds also copy turn settings from the template, and the custom-origin kind creates
 * an object of its own. The names used here must match the names of the arrow objects exactly, or
 * the fields stay empty.
 */
#include "ZR/ZRCellKinds.h"

#include <string_view>

#include "ZR/ZR4LineRTIntersection.h"
#include "ZR/ZRBusTerminal.h"
#include "ZR/ZRCargoCell.h"
#include "ZR/ZRCustomOriginCell.h"
#include "ZR/ZRFuelStationCell.h"
#include "ZR/ZRIntersection.h"
#include "ZR/ZROverpassIntersection.h"
#include "ZR/ZRRTIntersection.h"
#include "ZR/ZRRoundabout.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRRouteArrows.h"
#include "platform/core/SceneObject.h"

using platform::SceneObject;
using Parts = ZRCellPrefabs::Parts;

namespace {

// Linear search that skips null entries; the first match wins, and a name that is not found gives
// nullptr, which the wiring then stores in the field without any error.
SceneObject* Named(const Parts& parts, std::string_view name) {
    for (SceneObject* o : parts.arrows)
        if (o && o->Name() == name) return o;
    return nullptr;
}

template <class Kind, class Wire>
void Use(ZRCellKind kind, Wire wire) {
    // The wiring function is captured by value because the factory is kept and called after Use
    // has returned. The name lookup inside captures the parts by reference instead, so it may be
    // used only during the wiring call and must not be stored in the cell.
    ZRCellPrefabs::SetFactory(kind, [wire](SceneObject& root, const ZRCellTemplate& t, const Parts& parts) -> ZRCell* {
        auto* cell = root.AddComponent<Kind>();
        wire(*cell, root, t, [&parts](std::string_view name) { return Named(parts, name); });
        return cell;
    });
}

}  // namespace

void ZRCellKinds::UseForCellTemplates() {
    Use<ZRIntersection>(ZRCellKind::Cross, [](ZRIntersection& c, SceneObject&, const ZRCellTemplate&, auto arrow) {
        for (int32_t from : kZRSideOrder)
            for (int32_t to : kZRSideOrder)
                if (auto* field = c.ArrowFor(from, to)) *field = arrow(ZRRouteArrows::CrossArrowName(from, to));
    });
    Use<ZRRTIntersection>(ZRCellKind::TJunction, [](ZRRTIntersection& c, SceneObject&, const ZRCellTemplate&, auto arrow) {
        c.ArrowOff = arrow("ArrowOff");
        c.ArrowOn = arrow("ArrowOn");
    });
    Use<ZR4LineRTIntersection>(ZRCellKind::TJunction4Lane,
                               [](ZR4LineRTIntersection& c, SceneObject&, const ZRCellTemplate&, auto arrow) {
                                   c.RightOn = arrow("RightOn");
                                   c.RightOff = arrow("RightOff");
                                   c.LeftOn = arrow("LeftOn");
                                   c.LeftOff = arrow("LeftOff");
                                   c.StraightL = arrow("StraightL");
                                   c.StraightR = arrow("StraightR");
                               });
    Use<ZROverpassIntersection>(ZRCellKind::TJunctionOverpass,
                                [](ZROverpassIntersection& c, SceneObject&, const ZRCellTemplate&, auto arrow) {
                                    c.ArrowRightOff = arrow("ArrowRightOff");
                                    c.ArrowRightOn = arrow("ArrowRightOn");
                                    c.ArrowLeftOn = arrow("ArrowLeftOn");
                                    c.ArrowLeftOff = arrow("ArrowLeftOff");
                                    c.ArrowStraightL = arrow("ArrowStraightL");
                                    c.ArrowStraightR = arrow("ArrowStraightR");
                                });
    Use<ZRRoundabout>(ZRCellKind::Roundabout, [](ZRRoundabout& c, SceneObject&, const ZRCellTemplate&, auto arrow) {
        // The array size sets how many arrows are looked up, counting from "Arrows0"; slot i must
        // match the object whose name ends in i.
        for (size_t i = 0; i < c.Arrows.size(); ++i) c.Arrows[i] = arrow("Arrows" + std::to_string(i));
    });
    Use<ZRBusTerminal>(ZRCellKind::BusTerminal, [](ZRBusTerminal& c, SceneObject&, const ZRCellTemplate&, auto arrow) {
        c.EnterTurnRight = arrow("EnterTurnRight");
        c.EnterTurnLeft = arrow("EnterTurnLeft");
        c.ExitTurnRight = arrow("ExitTurnRight");
        c.ExitTurnLeft = arrow("ExitTurnLeft");
    });
    Use<ZRCargoCell>(ZRCellKind::CargoCell, [](ZRCargoCell& c, SceneObject&, const ZRCellTemplate& t, auto arrow) {
        // The turn sides come from the template's data, not from its arrows, so they are set even
        // when an arrow is missing.
        c.TurnRightEntry = t.turnRightEntry;
        c.TurnRightExit = t.turnRightExit;
        c.EnterTurnRight = arrow("EnterTurnRight");
        c.EnterTurnLeft = arrow("EnterTurnLeft");
        c.ExitTurnRight = arrow("ExitTurnRight");
        c.ExitTurnLeft = arrow("ExitTurnLeft");
    });
    Use<ZRFuelStationCell>(ZRCellKind::FuelStationCell,
                           [](ZRFuelStationCell& c, SceneObject&, const ZRCellTemplate& t, auto arrow) {
                               // Only the entry side is taken from the template for this kind,
                               // while the cargo cell above takes an exit side as well.
                               c.RightTurnEntry = t.turnRightEntry;
                               c.EnterRightArrow = arrow("EnterRightArrow");
                               c.EnterLeftArrow = arrow("EnterLeftArrow");
                               c.ExitRightArrow = arrow("ExitRightArrow");
                               c.ExitLeftArrow = arrow("ExitLeftArrow");
                           });
    Use<ZRCustomOriginCell>(ZRCellKind::CustomOrigin,
                            [](ZRCustomOriginCell& c, SceneObject& root, const ZRCellTemplate& t, auto) {
                                // Made as a child of the cell's root with a local position, so the
                                // point moves along whenever the cell is placed again for another
                                // origin. This kind looks up no arrows, hence the unnamed last
                                // parameter.
                                SceneObject* origin = root.CreateChild("CellOrigin");
                                origin->GetTransform().SetLocalPosition(t.cellOrigin);
                                c.CellOrigin = origin;
                            });
}
