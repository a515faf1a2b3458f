// One physics step of the driving scene: the truck and its trailer on a road mesh among 30
// kinematic traffic cars, and the same with 200 streamed cells' static colliders loaded.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"
#include "platform/physics/StaticMeshCollider.h"
#include "platform/vehicle/AxleSet.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/Wheel.h"

using namespace platform;

namespace {

// Stands in for a player with a constant 60% throttle and touches no other input, so each run
// drives the truck in the same way.
class Throttle : public VehicleController {
public:
    void GetInput(VehicleInput& input) override { input.throttle = 0.6f; }
};

// A flat strip of road along +Z, width metres wide, in quads of `step` metres.
void AddRoad(SceneObject* o, float length, float width, float step) {
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    // The division truncates: 2000 / 4 gives 500 quads and 108 / 4 gives 27, while a length that
    // is no multiple of `step` would end short at the +Z end. There is one more row of vertices
    // than quads.
    int n = static_cast<int>(length / step);
    for (int i = 0; i <= n; ++i) {
        v.push_back({-width / 2, 0, i * step - length / 2});
        v.push_back({width / 2, 0, i * step - length / 2});
    }
    for (int i = 0; i < n; ++i) {
        uint32_t a = i * 2;
        // Each row holds its left vertex at an even index and its right one at the next. Quad 0
        // becomes the triangles 0, 2, 1 and 1, 2, 3, whose edge cross products both point up (+Y);
        // another order would turn the surface over.
        idx.insert(idx.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    o->AddComponent<StaticMeshCollider>(std::move(v), std::move(idx));
}

Wheel* AddWheel(SceneObject* body, const Vec3& at, float spring, float brake) {
    SceneObject* o = body->CreateChild("wheel");
    o->GetTransform().SetLocalPosition(at);
    auto* w = o->AddComponent<Wheel>();
    w->SetSpring(spring);
    // Damping follows the spring at 9%, so a spring of 160000 gets a damper of 14400.
    w->SetDamper(spring * 0.09f);
    w->SetMaxBrakeTorque(brake);
    return w;
}

// `spring` and `brake` are given per wheel, so the axle as a whole has twice as much. `z` is
// measured from the body's origin, positive towards the front.
void AddAxle(AxleSet& set, SceneObject* body, float z, float spring, float brake, float steer, bool driven) {
    Axle a;
    a.left = AddWheel(body, {-1, 0.38f, z}, spring, brake);
    a.right = AddWheel(body, {1, 0.38f, z}, spring, brake);
    a.maxSteerAngle = steer;
    a.driven = driven;
    a.antiRollStiffness = 100000;
    set.AddAxle(a);
}

// Each box gets a child object of its own, so that one body can have several boxes at different
// offsets.
void AddBox(SceneObject* parent, const Vec3& at, const Vec3& size) {
    SceneObject* o = parent->CreateChild("box");
    o->GetTransform().SetLocalPosition(at);
    o->AddComponent<BoxCollider>(size);
}

void BuildRig(Scene& scene) {
    SceneObject* t = scene.CreateObject("tractor");
    // The road is 9 m wide and runs from z = -1000 to 1000, so the rig starts in the lane on the
    // +X side with 1800 m ahead of it.
    t->GetTransform().SetPosition({1.8f, 0.15f, -800});
    AddBox(t, {0, 1.0f, 0.2f}, {2.4f, 0.5f, 6.2f});
    AddBox(t, {0, 2.2f, 2.3f}, {2.4f, 2.0f, 2.0f});
    auto* tb = t->AddComponent<RigidBody>(7000.0f);
    tb->SetCenterOfMass({0, 1.0f, 0.3f});
    auto* axles = t->AddComponent<AxleSet>();
    AddAxle(*axles, t, 2.0f, 160000, 16000, 35, false);
    AddAxle(*axles, t, -1.6f, 320000, 20000, 0, true);
    auto* driver = t->AddComponent<Throttle>();
    driver->SetDragArea(6);
    Drivetrain& d = driver->GetDrivetrain();
    d.SetTorqueCurve({{600, 1100}, {1000, 2100}, {1400, 2100}, {1800, 1750}, {2100, 1400}, {2300, 1100}});
    // One reverse ratio, a zero for neutral, then twelve forward ratios. They have to be set
    // before FirstForwardGear is asked below, which picks the gear the truck pulls away in.
    d.SetGearRatios({-14.0f, 0, 14.9f, 11.7f, 9.1f, 7.1f, 5.5f, 4.3f, 3.5f, 2.7f, 2.1f, 1.6f, 1.3f, 1.0f});
    d.SetFinalDrive(4.1f);
    d.AddFuelTank(400, 300);
    d.SetGearImmediate(d.FirstForwardGear());

    SceneObject* tr = scene.CreateObject("trailer");
    tr->GetTransform().SetPosition({1.8f, 0.15f, -801.3f});
    AddBox(tr, {0, 1.7f, -5.6f}, {2.5f, 1.0f, 13.6f});
    AddBox(tr, {0, 3.2f, -5.6f}, {2.5f, 2.0f, 13.0f});
    auto* rb = tr->AddComponent<RigidBody>(18000.0f);
    rb->SetCenterOfMass({0, 1.9f, -6.5f});
    auto* trailerAxles = tr->AddComponent<AxleSet>();
    for (float z : {-9.5f, -10.8f, -12.1f}) AddAxle(*trailerAxles, tr, z, 160000, 11000, 0, false);
    auto* joint = tr->AddComponent<SixAxisJoint>();
    // The trailer's origin lies 1.3 m behind the tractor's, so this anchor sits just ahead of the
    // tractor's rear axle at -1.6. The free Y axis lets the trailer swing sideways behind the
    // tractor.
    joint->SetAnchor({0, 1.2f, 0});
    joint->SetAngularMotion(JointAxis::Y, AxisMotion::Free);
    joint->SetConnectedBody(tb);
    // The trailer's wheels join the tractor's controller, so one driver handles both axle sets.
    // The total mass is the sum of the two bodies, 7000 + 18000, and has to follow if either
    // changes.
    driver->AddWheels(*trailerAxles);
    d.SetTotalMass(25000);
}

// Traffic the way the street pool drives it: kinematic bodies moved by their objects, each with
// a trigger that meets the road's waypoints.
class KinematicCar : public Component {
public:
    float speed = 12;
    // The 0.02 is the step length that Setup and both benchmarks use, giving 0.24 m a step at
    // speed 12. Stepping with another length would change the cars' real speed.
    void OnPhysicsStep() override { GetTransform().Translate({0, 0, -speed * 0.02f}, true); }
};

void BuildTraffic(Scene& scene, int cars) {
    for (int i = 0; i < cars; ++i) {
        SceneObject* car = scene.CreateObject("car");
        // The cars stand 25 m apart from z = -700 to 25 in the opposite lane and move towards -Z,
        // so they meet the oncoming truck.
        car->GetTransform().SetPosition({-1.8f, 0.8f, -700.0f + i * 25.0f});
        car->AddComponent<BoxCollider>(Vec3(1.8f, 1.5f, 4.2f));
        SceneObject* sensor = car->CreateChild("sensor");
        sensor->GetTransform().SetLocalPosition({0, 0, 3});
        sensor->AddComponent<BoxCollider>(Vec3(1.0f, 1.0f, 2.0f))->SetTrigger(true);
        car->AddComponent<RigidBody>(1200.0f)->SetKinematic(true);
        car->AddComponent<KinematicCar>();
    }
}

// A streamed cell: a road mesh, houses and waypoint triggers, as the world's templates lay out.
void BuildCells(Scene& scene, int count) {
    // Smallest square grid that holds all cells: 200 gives a side of 15, with columns and rows
    // counted from -7. The 108 m spacing equals a cell's road length, so the roads of a column
    // join end to end.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        SceneObject* cell = scene.CreateObject("cell " + std::to_string(i));
        cell->GetTransform().SetPosition({(i % side - side / 2) * 108.0f, 0, (i / side - side / 2) * 108.0f});
        SceneObject* road = cell->CreateChild("road");
        // The middle column lies along the highway; one centimetre lower, its roads do not share a
        // plane with the highway's surface.
        road->GetTransform().SetLocalPosition({0, -0.01f, 0});
        AddRoad(road, 108, 9, 4);
        for (int h = 0; h < 16; ++h) {
            SceneObject* house = cell->CreateChild("house");
            // Houses alternate between the two sides, 12 m apart on each, and their inner walls at
            // 15 m stay clear of the road's edge at 4.5 m. With the road and the eight waypoints,
            // a cell has 25 colliders, so 200 cells add 5000.
            house->GetTransform().SetLocalPosition({(h % 2 ? 1 : -1) * 20.0f, 4, h * 6.0f - 48});
            house->AddComponent<BoxCollider>(Vec3(10, 8, 5));
        }
        for (int w = 0; w < 8; ++w) {
            SceneObject* waypoint = cell->CreateChild("waypoint");
            waypoint->GetTransform().SetLocalPosition({(w % 2 ? 1.8f : -1.8f), 1, w * 13.0f - 48});
            waypoint->AddComponent<BoxCollider>(Vec3(3, 2, 1))->SetTrigger(true);
        }
    }
}

void Setup(Runtime& runtime, int cells) {
    // `cells` is captured by value because the runtime keeps this builder, which must not depend
    // on a local of Setup.
    runtime.Scenes().Register("Bench", [cells](Scene& scene) {
        SceneObject* road = scene.CreateObject("highway");
        AddRoad(road, 2000, 9, 4);
        BuildRig(scene);
        BuildTraffic(scene, 30);
        if (cells) BuildCells(scene, cells);
    });
    runtime.Scenes().Load("Bench");
    PhysicsWorld::Require(runtime);
    runtime.StepFrames(100, 0.02f);  // rolling, past the first contacts
}

}  // namespace

static void BM_StepTruckTrailerTraffic(benchmark::State& state) {
    Runtime runtime;
    Setup(runtime, 0);
    // The iterations continue one simulation, so the truck drives on as they run. The whole
    // runtime step is timed, component updates included, not the physics solver alone.
    for (auto _ : state) runtime.Step(0.02f);
    state.counters["colliders"] = static_cast<double>(PhysicsWorld::Find()->ColliderCount());
}
BENCHMARK(BM_StepTruckTrailerTraffic)->Unit(benchmark::kMicrosecond);

static void BM_StepWith200Cells(benchmark::State& state) {
    Runtime runtime;
    // Same rig, traffic and warm-up as the benchmark above, so the difference between the two
    // times is the cost of the cells.
    Setup(runtime, 200);
    for (auto _ : state) runtime.Step(0.02f);
    state.counters["colliders"] = static_cast<double>(PhysicsWorld::Find()->ColliderCount());
}
BENCHMARK(BM_StepWith200Cells)->Unit(benchmark::kMicrosecond);
