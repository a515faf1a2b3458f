/*
 * Turns page requests into camera flights, one step per frame. Pages leave a request through
 * RequestSheet or RequestBack, and OnFrame reads it, starts the matching path, moves CurrentSheet_
 * on and clears the request so that the flight starts once. CurrentSheet_ decides where a back
 * request leads, so it must change together with each flight. The rest answers the development
 * keys, the largest of which puts a trailer with a job and its cargo at this object's position.
 */
#include "scene/Sheet_913_manager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/CargoProperties.h"
#include "data/GameDataProperties.h"
#include "data/Job.h"
#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/paths/PathAnimator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "scene/BVKGameManager.h"
#include "scene/BVKGlobals.h"
#include "scene/Tag.h"
#include "vehicle/Trailer.h"
#include "vehicle/templates/CargoTemplates.h"

using platform::PathAnimator;

namespace {
// The manager created last. Without one, requests are dropped.
Sheet_913_manager* gInstance = nullptr;

// The development key Q's job.
constexpr int32_t kTestJobId = 331448;
constexpr int32_t kTestCargoId = 46;
constexpr const char* kTestJobName = "OLED TV's";
constexpr int32_t kTestJobWeight = 1800;
constexpr int32_t kTestTrailerType = 2;
constexpr int32_t kTestCargoType = 64;
}  // namespace

Sheet_913_manager* Sheet_913_manager::Instance() { return gInstance; }

void Sheet_913_manager::RequestSheet(Sheet sheet) {
    // Holds a single request: a second one before the next frame replaces the first.
    if (gInstance) gInstance->NextSheet_ = sheet;
}

void Sheet_913_manager::RequestBack() {
    if (gInstance) gInstance->Back_bool = 1;
}

void Sheet_913_manager::OnCreated() { gInstance = this; }

void Sheet_913_manager::OnDestroyed() {
    // Clears the pointer only if it is still this one, so a newer manager stays registered.
    if (gInstance == this) gInstance = nullptr;
}

// One path serves both directions between a page and its parent. Pages outside the switch get
// null, which Fly takes as no flight.
PathAnimator* Sheet_913_manager::PathTo(Sheet sheet) const {
    switch (sheet) {
        case Sheet::Garage: return WelcomeToGaragePath.Get();
        case Sheet::Company: return welcomeToProfilePath.Get();
        case Sheet::Wheel: return GarageToWheelsPath.Get();
        case Sheet::Accessory: return GarageToAcessoriesPath.Get();
        default: return nullptr;
    }
}

void Sheet_913_manager::Fly(PathAnimator* path, bool forward) {
    // Recorded even when null, so ExamplePath does not keep naming the previous flight.
    ExamplePath = path;
    if (!path) return;
    path->SetMode(forward ? PathAnimator::Mode::Forward : PathAnimator::Mode::Reverse);
    path->Play();
}

void Sheet_913_manager::OnFrame() {
    DevelopmentKeys();

    // Forward first; a back request seen in the same frame follows.
    switch (NextSheet_) {
        case Sheet::Garage:
        case Sheet::Company:
        case Sheet::Wheel:
        case Sheet::Accessory:
            Fly(PathTo(NextSheet_), true);
            CurrentSheet_ = NextSheet_;
            NextSheet_ = Sheet::None;
            break;
        case Sheet::Option:
            // The options page has a path but no flight.
            ExamplePath = WelcomeToOptionsPath;
            if (PathAnimator* p = WelcomeToOptionsPath.Get()) p->SetMode(PathAnimator::Mode::Forward);
            CurrentSheet_ = NextSheet_;
            NextSheet_ = Sheet::None;
            break;
        default:
            break;
    }

    // CurrentSheet_ is already updated by now: with a Garage request and a back in one frame, the
    // Garage path is started forward, then set to reverse, and the page ends as Welcome.
    if (Back_bool != 1) return;
    switch (CurrentSheet_) {
        case Sheet::Garage:
        case Sheet::Company:
            Fly(PathTo(CurrentSheet_), false);
            CurrentSheet_ = Sheet::Welcome;
            NextSheet_ = Sheet::None;
            break;
        case Sheet::Wheel:
        case Sheet::Accessory:
            Fly(PathTo(CurrentSheet_), false);
            // These two pages open from the garage, so getting back to Welcome from them takes two
            // back requests.
            CurrentSheet_ = Sheet::Garage;
            NextSheet_ = Sheet::None;
            break;
        case Sheet::Option:
            ExamplePath = WelcomeToOptionsPath;
            CurrentSheet_ = Sheet::Welcome;
            NextSheet_ = Sheet::None;
            break;
        default:
            break;
    }
    // Cleared even when the current page has nowhere to go back to, so the request does not wait
    // and fire on a later page.
    Back_bool = 0;
}

void Sheet_913_manager::DevelopmentKeys() {
    if (!BVKGlobals::Beta) return;
    platform::Input* input = platform::Input::Current();
    if (!input) return;
    LocalPlayer& player = LocalPlayer::Instance();
    if (input->KeyPressed(platform::Key::F)) {
        // Works on a copy and hands the whole list back through the setter. The list is not
        // searched for the destination first.
        std::vector<int32_t> used = player.Used_destion_i();
        used.push_back(kDevDestination);
        player.SetUsed_destion_i(std::move(used));
    }
    if (input->KeyPressed(platform::Key::E))
        if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) store->SetInt("Count", 0);
    if (input->KeyPressed(platform::Key::Q)) PlaceTestJob();
}

void Sheet_913_manager::PlaceTestJob() {
    // Looked up when first needed and kept. The cast gives null when the running manager is of
    // another kind, and then the key does nothing.
    if (!_cgm) _cgm = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    BVKGameManager* gm = _cgm.Get();
    GameDataProperties* catalogue = gm ? gm->GetGameData() : nullptr;
    if (!catalogue) return;
    auto trailerName = catalogue->GetTrailerPrefab(kTestTrailerType);
    const platform::Prefab* trailerPrefab = trailerName ? CargoTemplates::Find(*trailerName) : nullptr;
    if (!trailerPrefab) return;
    platform::Transform& here = GetTransform();
    // The cache key is a kind letter and an id, here "t|2"; the cargo below uses "c|46".
    platform::SceneObject* trailerObject = gm->CreateCacheObject("t|" + std::to_string(kTestTrailerType),
                                                                 *trailerPrefab, here.Position(), here.Rotation());
    auto* trailer = trailerObject ? trailerObject->GetComponent<Trailer>() : nullptr;
    if (!trailer) return;
    // The job is set before the cargo is looked up, so the trailer keeps it even if the cargo is
    // not in the catalogue.
    trailer->SetJob(std::make_shared<Job>(kTestJobId, kTestCargoId, kTestJobName, kTestJobWeight, 0,
                                          kTestTrailerType, kTestCargoType));
    CargoProperties* cargo = catalogue->GetCargo(kTestCargoId);
    if (!cargo) return;
    // A cargo without a prefab gets no load but can still change the trailer's material below.
    if (const platform::Prefab* loadPrefab = cargo->Prefab.empty() ? nullptr : CargoTemplates::Find(cargo->Prefab)) {
        platform::SceneObject* load =
            gm->CreateCacheObject("c|" + std::to_string(kTestCargoId), *loadPrefab, platform::Vec3(0), platform::Quat(1, 0, 0, 0));
        if (load) {
            // The tag carries the cargo's id on the load object, and is set before the load is
            // attached.
            if (auto* tag = load->GetComponent<Tag>()) tag->IntValue = kTestCargoId;
            trailer->AttachCargo(load);
        }
    }
    if (cargo->TrailerMaterial)
        if (platform::MeshRenderer* body = trailer->Renderer.Get()) {
            // Changes one entry in a copy of the list and sets the whole list again, leaving the
            // other slots as they were. A negative slot counts as 0, and one past the end is
            // ignored: with 3 materials, slot 3 changes nothing.
            auto materials = body->Materials();
            size_t slot = static_cast<size_t>(std::max(0, cargo->TrailerMaterialSlot));
            if (slot < materials.size()) {
                materials[slot] = cargo->TrailerMaterial;
                body->SetMaterials(std::move(materials));
            }
        }
}
