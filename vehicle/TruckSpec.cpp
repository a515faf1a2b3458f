/*
 * Holds the fixed catalogue rows that the truck templates are built from. The table is made on the
 * first call and handed out by const reference, so callers share one copy that lasts as long as
 * the program.
 */
#include "vehicle/TruckSpec.h"

using platform::Vec3;

const std::vector<TruckSpec>& TruckSpecs() {
    using B = TruckSpec::Body;
    // Values are matched to the members of TruckSpec by position, so a new member must be added at
    // the same place in each row. Lengths along Z count forward from the truck's origin: the
    // Kestrel's axles at 2.00 and -1.60 stand 3.60 apart. Each row needs at least one rear axle,
    // because the builder divides by their number. A body length of 0 leaves out the body's
    // collider.
    static const std::vector<TruckSpec> table = {
        // prefab, id, light, body, mass, r, halfTrack, front, rear, cab, cabFront, floor, highRoof,
        // rear end, body length, body height, final drive, reverse, drag area
        {"truck_kestrel", 0, false, B::FifthWheel, 7000, 0.50f, 1.00f, 2.00f, {-1.60f}, Vec3(2.45f, 2.30f, 2.10f), 3.15f, 1.15f, false, -3.1f, 0, 0, 3.08f, -14.0f, 6.0f},
        {"truck_marlin", 1, false, B::FifthWheel, 7400, 0.50f, 1.00f, 2.05f, {-1.65f}, Vec3(2.50f, 2.70f, 2.30f), 3.25f, 1.15f, true, -3.2f, 0, 0, 2.85f, -14.0f, 6.3f},
        {"truck_wren", 2, true, B::DropsideBed, 3500, 0.36f, 0.85f, 1.60f, {-1.90f}, Vec3(2.00f, 1.75f, 1.70f), 2.60f, 0.80f, false, -3.3f, 3.6f, 0.55f, 4.56f, -4.5f, 2.8f},
        {"truck_ridgeback", 3, false, B::FifthWheel, 7200, 0.50f, 1.00f, 2.00f, {-1.60f}, Vec3(2.45f, 2.50f, 2.20f), 3.20f, 1.15f, true, -3.1f, 0, 0, 3.08f, -14.0f, 6.1f},
        {"truck_puffin", 4, true, B::BoxBody, 4600, 0.40f, 0.90f, 1.75f, {-2.10f}, Vec3(2.10f, 1.85f, 1.75f), 2.85f, 0.90f, false, -3.9f, 4.4f, 2.10f, 4.88f, -4.5f, 4.2f},
        {"truck_bison", 5, false, B::FifthWheel, 9000, 0.52f, 1.02f, 2.20f, {-1.20f, -2.55f}, Vec3(2.50f, 2.70f, 2.30f), 3.40f, 1.20f, true, -3.6f, 0, 0, 2.53f, -13.0f, 6.4f},
        {"truck_plover", 6, true, B::Flatbed, 5200, 0.40f, 0.92f, 1.80f, {-2.20f}, Vec3(2.15f, 1.85f, 1.80f), 2.95f, 0.90f, false, -4.3f, 5.0f, 0.25f, 4.88f, -4.5f, 3.4f},
        {"truck_condor", 7, false, B::FifthWheel, 9500, 0.52f, 1.02f, 2.25f, {-1.20f, -2.55f}, Vec3(2.50f, 2.85f, 2.40f), 3.50f, 1.20f, true, -3.6f, 0, 0, 2.47f, -13.0f, 6.6f},
        {"truck_colossus", 8, false, B::FifthWheel, 10500, 0.54f, 1.04f, 2.35f, {-1.25f, -2.65f}, Vec3(2.55f, 3.00f, 2.50f), 3.65f, 1.25f, true, -3.8f, 0, 0, 2.64f, -14.0f, 7.0f},
    };
    return table;
}
