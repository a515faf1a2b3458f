// Fuel stations, the empty tank and roadside help: the HUD's fuel button at a station opens the
// fuel dialog, which charges the funds and fills the truck; roadside help costs 70 funds (or an
// advert credit) and either tows a stuck truck back onto its cell's road or refuels a dry one
// where it stands, 20 litres either way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ZR/ZRCell.h"
#include "ZR/ZRPlayer.h"
#include "ZR/ZRRoadData.h"
#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiButton.h"
#include "platform/vehicle/FuelTank.h"
#include "scene/BVKGameManager.h"
#include "scene/GameMenuHelper.h"
#include "traffic/TrafficSystem.h"
#include "traffic/TrafficWaypoint.h"
#include "ui/BuyFuelUI.h"
#include "ui/HelpUI.h"
#include "ui/KVNotification.h"
#include "vehicle/BVKVehicle.h"
#include "vehicle/Trailer.h"
#include "vehicle/VehicleInputManager.h"

namespace {

constexpr int kGroundLayer = 12;

bool HasTank(VehicleInputManager& vim) { return !vim.GetDrivetrain().FuelTanks().empty(); }

void EnableCamera(VehicleInputManager* vim, bool on) {
    if (platform::Component* camera = vim ? vim->CameraScript() : nullptr) camera->SetEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fuel stations

void BVKGameManager::OnFuelStation(bool entered) {
    VehicleInputManager* vim = _vim.Get();
    platform::UiButton* button = _gmh ? _gmh->FuelBtn.Get() : nullptr;
    if (!vim || !button || !HasTank(*vim)) return;
    button->Object()->SetActive(entered);
}

void BVKGameManager::OnFuelStationBtn() {
    VehicleInputManager* vim = _vim.Get();
    if (!vim) return;
    if (vim->Velocity() > kFuelStopSpeed) {
        if (Notification) Notification->Add(kStopText);
        return;
    }
    if (!HasTank(*vim)) return;
    platform::Ref<BVKGameManager> self(this);
    FadeCycle([self] {
        BVKGameManager* m = self.Get();
        VehicleInputManager* truck = m ? m->_vim.Get() : nullptr;
        BuyFuelUI* dialog = m && m->_gmh ? m->_gmh->BuyFuel.Get() : nullptr;
        if (!truck || !dialog || !HasTank(*truck)) return;
        const platform::FuelTank& tank = *truck->GetDrivetrain().FuelTanks().front();
        EnableCamera(truck, false);
        LocalPlayer& player = m->Local();
        dialog->Show(tank.Capacity(), tank.Level(), player.FuelPrice, player.AdValue, false,
                     [self](const std::any& a) {
                         if (BVKGameManager* g = self.Get()) g->OnBuyFuelCallback(a);
                     },
                     [self](const std::any& a) {
                         if (BVKGameManager* g = self.Get()) g->OnAdsFuelCallback(a);
                     },
                     [self] {
                         if (BVKGameManager* g = self.Get()) g->OnCancelFuelCallback();
                     });
    });
}

void BVKGameManager::BuyFuel(float needMoney, int32_t amount) { OnBuyFuelComplete(needMoney, amount); }

void BVKGameManager::OnBuyFuelComplete(float funds, int32_t amount) {
    const int32_t price = static_cast<int32_t>(std::trunc(funds));
    // Funds never go below zero: a price the funds cannot cover buys nothing.
    if (amount <= 0 || price > Local().Funds() || price < 0) {
        if (amount > 0 || price > 0)
            if (Notification) Notification->Add(kNotEnoughMoneyText);
        return;
    }
    UpdateFunds(-price);
    if (VehicleInputManager* vim = _vim.Get()) vim->AddFuel(static_cast<float>(amount));
    if (Notification) Notification->Add(kFuelAddedText);
}

void BVKGameManager::OnBuyFuelCallback(const std::any& priceAndLitres) {
    EnableCamera(_vim.Get(), true);
    const auto* bought = std::any_cast<std::pair<float, int32_t>>(&priceAndLitres);
    if (!bought) return;
    if (bought->second <= 0) {
        if (Notification) Notification->Add(kNotEnoughMoneyText);
        return;
    }
    BuyFuel(bought->first, bought->second);
}

void BVKGameManager::OnAdsFuelCallback(const std::any& litres) {
    EnableCamera(_vim.Get(), true);
    // The free fill reaches the truck's tank too: otherwise its next step writes the old level
    // back over the stored fuel and the fill is lost.
    const int32_t* amount = std::any_cast<int32_t>(&litres);
    VehicleInputManager* vim = _vim.Get();
    if (!amount || *amount <= 0 || !vim) return;
    vim->AddFuel(static_cast<float>(*amount));
    if (Notification) Notification->Add(kFuelAddedText);
}

void BVKGameManager::OnCancelFuelCallback() { EnableCamera(_vim.Get(), true); }

// ---------------------------------------------------------------------------------------------
// Roadside help

void BVKGameManager::OnHelp() {
    HideQuitConfirm();
    HelpUI* dialog = _gmh ? _gmh->Help.Get() : nullptr;
    if (!dialog) return;
    EnableCamera(_vim.Get(), false);
    platform::Ref<BVKGameManager> self(this);
    auto call = [self](void (BVKGameManager::*handler)()) {
        return [self, handler] {
            if (BVKGameManager* m = self.Get()) (m->*handler)();
        };
    };
    dialog->Show(call(&BVKGameManager::OnHelpPay), call(&BVKGameManager::OnHelpAd), call(&BVKGameManager::OnHelpCancel));
}

void BVKGameManager::OnHelpPay() {
    EnableCamera(_vim.Get(), true);
    const int32_t left = Local().Funds() - HelpUI::kHelpPrice;
    if (left < 0) {
        if (Notification) Notification->Add(kNotEnoughMoneyText);
        // Back into the drive, whether help was asked for from the pause panel or not.
        OnQuit_No();
        return;
    }
    UpdateFunds(-HelpUI::kHelpPrice);
    OnPayCompleted();
}

void BVKGameManager::OnHelpAd() {
    EnableCamera(_vim.Get(), true);
    if (Local().AdConf <= 0) {
        OnQuit_No();
        return;
    }
    // One credit, and the same help as paid for.
    Local().AdConf -= 1;
    OnPayCompleted();
}

void BVKGameManager::OnHelpCancel() {
    EnableCamera(_vim.Get(), true);
    OnQuit_No();
}

void BVKGameManager::OnPayCompleted() {
    platform::Ref<BVKGameManager> self(this);
    // The tow stays in the truck's cell, so the origin the fade moves there first stays right.
    FadeCycle([self] {
        BVKGameManager* m = self.Get();
        if (!m) return;
        VehicleInputManager* vim = m->_vim.Get();
        if (m->_checkFuel) m->HelpResetVehicle();  // stuck, not dry: back onto the road
        else m->_checkFuel = true;
        if (vim) vim->AddFuel(kHelpFuel);
        m->OnQuit_No();
    });
}

void BVKGameManager::HelpResetVehicle() {
    VehicleInputManager* vim = _vim.Get();
    ZRPlayer* player = ZRPlayer::Instance();
    ZRCell* cell = player ? player->Cell() : nullptr;
    if (!vim || !cell) return;
    // No car is left where the truck lands.
    if (TrafficSystem* traffic = TrafficSystem::Instance()) traffic->Clear();
    std::vector<ZRRoadData> entries;
    cell->GetAllTrafficEntries(entries);
    std::erase_if(entries, [](const ZRRoadData& e) { return !e.waypoint; });
    if (entries.empty()) {
        platform::Log::Warning("Help: the truck's cell has no road entry; only fuel is added");
        return;
    }
    auto chosen = std::find_if(entries.begin(), entries.end(),
                               [this](const ZRRoadData& e) { return e.direction == _activeCellEntry; });
    const TrafficWaypoint& entry = *(chosen != entries.end() ? *chosen : entries.front()).waypoint.Get();
    const platform::Transform& at = const_cast<TrafficWaypoint&>(entry).Transf();

    // On the ground under the waypoint, 0.8 m up; with no ground there, the waypoint raised as
    // much (the road lies at the waypoint).
    platform::Vec3 spot = at.Position() + platform::Vec3(0, kTowLift, 0);
    if (platform::PhysicsWorld* world = platform::PhysicsWorld::Find()) {
        platform::QueryFilter ground;
        ground.layers = platform::LayerBit(kGroundLayer);
        platform::RayHit hit;
        // From above the waypoint, so a road under a bridge or a truck sunk in a slope still finds it.
        if (world->Raycast(at.Position() + platform::Vec3(0, 2, 0), platform::Vec3(0, -1, 0), kTowRayLength + 2, hit, ground))
            spot = hit.point + platform::Vec3(0, kTowLift, 0);
    }
    platform::Transform& truck = vim->GetTransform();
    truck.SetPositionAndRotation(spot, at.Rotation());
    vim->ResetMotion();
    if (platform::RigidBody* body = vim->Body()) {
        body->SetVelocity(platform::Vec3(0));
        body->SetAngularVelocity(platform::Vec3(0));
    }
    vim->ResetDistancePosition();
    if (auto* heavy = dynamic_cast<BVKVehicle*>(vim))
        if (Trailer* trailer = heavy->Trailer(); trailer && heavy->TrailerTowPoint && trailer->Anchor) {
            platform::Transform& t = trailer->GetTransform();
            t.SetRotation(truck.Rotation());
            t.SetPosition(t.Position() + heavy->TrailerTowPoint->GetTransform().Position() -
                          trailer->Anchor->GetTransform().Position());
            if (platform::RigidBody* body = trailer->Object()->GetComponent<platform::RigidBody>()) {
                body->SetVelocity(platform::Vec3(0));
                body->SetAngularVelocity(platform::Vec3(0));
            }
        }
}
