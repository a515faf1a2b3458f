/*
 * Builds cargo as prefabs: pallet loads for trailers and a pallet that a light truck picks up.
 * Loads() builds the trailer loads' meshes, and each prefab holds its mesh so that its instances
 * share it. The light cargo gets its model from AddLightCargoModel, whose mesh and materials are
 * shared statics; BuildLightCargo then adds the marker, anchor and trigger and hands the parts to
 * the LightCargo component.
 */
#include "vehicle/templates/LoadPrefabs.h"

#include <functional>
#include <map>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scene/Tag.h"
#include "vehicle/LightCargo.h"
#include "vehicle/templates/LowPolyModel.h"
#include "vehicle/templates/TrailerPrefabs.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

namespace {

const Color kPallet = Color::FromBytes(165, 125, 80), kBrick = Color::FromBytes(160, 70, 50),
            kSack = Color::FromBytes(200, 185, 150), kDrum = Color::FromBytes(40, 90, 160),
            kFoil = Color::FromBytes(220, 225, 230);

// Materials are shared by name, so the colour counts only on the first call for a name; a later
// call with another colour gets the existing material.
std::shared_ptr<platform::Material> Plain(const std::string& name, const Color& color = Color::White()) {
    static std::map<std::string, std::shared_ptr<platform::Material>> cache;
    auto& material = cache[name];
    if (!material) {
        material = platform::Material::Create(color);
        material->SetName(name);
    }
    return material;
}

// Rows of pallets along the deck, each carrying what fill puts on it.
void PalletRows(LowPolyModel& m, int rows, const std::function<void(LowPolyModel&, const Vec3& top)>& fill) {
    const float deck = TrailerPrefabs::kDeckHeight;
    for (int r = 0; r < rows; ++r)
        for (float x : {-0.6f, 0.6f}) {
            // Rows start at z = -5 and step by 1.6, so six rows end at z = 3. With the deck at 1.4
            // the pallet is centred at 1.47, and fill receives the middle of its top face, y =
            // 1.54.
            Vec3 at(x, deck + 0.07f, -5.0f + r * 1.6f);
            m.Box(0, at, Vec3(1.1f, 0.14f, 1.1f), kPallet);
            fill(m, at + Vec3(0, 0.07f, 0));
        }
}

platform::Prefab Load(const char* name, std::shared_ptr<platform::Mesh> mesh) {
    // The closure owns a string copy of the name and a share of the mesh, so it can run after this
    // call has returned.
    return platform::Prefab{name, [mesh, name = std::string(name)](SceneObject& root) {
                                SceneObject* model = root.CreateChild("Model");
                                model->AddComponent<platform::MeshRenderer>(mesh, Plain("load_" + name));
                                root.AddComponent<Tag>();
                            }};
}

std::shared_ptr<platform::Mesh> Bricks() {
    LowPolyModel m(1);
    PalletRows(m, 6, [](LowPolyModel& mm, const Vec3& top) { mm.Box(0, top + Vec3(0, 0.4f, 0), Vec3(1.0f, 0.8f, 1.0f), kBrick); });
    return m.Build();
}

std::shared_ptr<platform::Mesh> Sacks() {
    LowPolyModel m(1);
    PalletRows(m, 6, [](LowPolyModel& mm, const Vec3& top) {
        // Layers are centred 0.12, 0.37 and 0.62 above the pallet; at 0.22 high each, a gap of
        // 0.03 keeps them visibly apart.
        for (int layer = 0; layer < 3; ++layer) mm.Box(0, top + Vec3(0, 0.12f + layer * 0.25f, 0), Vec3(1.0f, 0.22f, 0.9f), kSack);
    });
    return m.Build();
}

std::shared_ptr<platform::Mesh> Drums() {
    LowPolyModel m(1);
    PalletRows(m, 6, [](LowPolyModel& mm, const Vec3& top) {
        // Four drums per pallet: centres 0.52 apart with radius 0.25 leave 0.02 between
        // neighbours, and the outer edge at 0.51 stays within the pallet's half width of 0.55.
        for (float dx : {-0.26f, 0.26f})
            for (float dz : {-0.26f, 0.26f}) mm.Cylinder(0, top + Vec3(dx, 0.45f, dz), 0.25f, 0.9f, 1, 8, kDrum);
    });
    return m.Build();
}

std::shared_ptr<platform::Mesh> LightCargoModel() {
    LowPolyModel m(2);
    m.Box(0, Vec3(0, 0.07f, 0), Vec3(1.2f, 0.14f, 1.2f), kPallet);
    // Centred at 0.69 with a half height of 0.55, the box starts at 0.14, exactly the pallet's
    // top.
    m.Box(LoadPrefabs::kLightCargoSlot, Vec3(0, 0.69f, 0), Vec3(1.1f, 1.1f, 1.1f));
    return m.Build();
}

void BuildLightCargo(SceneObject& root) {
    static std::shared_ptr<platform::Mesh> marker = platform::Mesh::Box(Vec3(3.0f, 0.04f, 3.0f));
    platform::MeshRenderer* renderer = LoadPrefabs::AddLightCargoModel(root);
    // Read back from the renderer so that DefaultMaterial is the very material the load box starts
    // with.
    auto look = renderer->Materials()[LoadPrefabs::kLightCargoSlot];

    SceneObject* effect = root.CreateChild("Effect");
    // The slab is 0.04 thick, so it spans y 0.01 to 0.05 and stays just clear of the ground.
    effect->GetTransform().SetLocalPosition(Vec3(0, 0.03f, 0));
    static std::shared_ptr<platform::Material> glow = [] {
        auto g = platform::Material::Create(Color(1.0f, 0.8f, 0.2f, 0.6f));
        g->SetName("lightcargo_Marker_glow");
        g->SetTransparent(true);
        g->SetEmissiveIntensity(1);
        return g;
    }();
    effect->AddComponent<platform::MeshRenderer>(marker, glow);

    SceneObject* anchor = root.CreateChild("Anchor");
    // The anchor sits at the height of the pallet's top face, 0.14.
    anchor->GetTransform().SetLocalPosition(Vec3(0, 0.14f, 0));

    // The pickup zone: a light truck backing up to the pallet enters it.
    root.AddComponent<platform::BoxCollider>(Vec3(4.5f, 3.0f, 6.0f), Vec3(0, 1.5f, 1.5f))->SetTrigger(true);
    auto* cargo = root.AddComponent<LightCargo>();
    cargo->MaterialSlot = LoadPrefabs::kLightCargoSlot;
    cargo->CargoRenderer = renderer;
    cargo->DefaultMaterial = look;
    cargo->Effect = effect;
    cargo->Anchor = anchor;
}

}  // namespace

std::vector<platform::Prefab> LoadPrefabs::Loads() {
    return {Load("load_pallet_bricks", Bricks()), Load("load_pallet_sacks", Sacks()), Load("load_drums", Drums())};
}

platform::MeshRenderer* LoadPrefabs::AddLightCargoModel(SceneObject& parent) {
    static std::shared_ptr<platform::Mesh> mesh = LightCargoModel();
    static std::shared_ptr<platform::Material> frame = Plain("lightcargo_Pallet_frame");
    static std::shared_ptr<platform::Material> look = Plain("lightcargo_Pallet Goods_load", kFoil);
    SceneObject* model = parent.CreateChild("Model");
    auto* renderer = model->AddComponent<platform::MeshRenderer>(mesh, frame);
    // The renderer starts with the frame material; the load box's look must go on the slot its
    // geometry was built on.
    renderer->SetMaterial(look, kLightCargoSlot);
    return renderer;
}

platform::Prefab LoadPrefabs::LightCargo() { return platform::Prefab{kLightCargoName, BuildLightCargo}; }
