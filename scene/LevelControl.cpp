/*
 * Runs level selection on two stored integers: the selected level as a zero-based index and the
 * number of levels completed. At start each button gets a name carrying its level number, a lock
 * state and a click handler. A click reads the index back from the name, stores it, closes the
 * menu and starts play through the welcome page. SetCompleteLv later turns the stored selection
 * into progress.
 */
#include "scene/LevelControl.h"

#include <algorithm>

#include "data/KVTools.h"
#include "platform/core/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "scene/LockItem.h"
#include "ui/WelcomeSheet.h"

namespace {
LevelControl* gInstance = nullptr;

// Without a store this reads 0, the same as a key never written: first level selected, none
// completed.
int32_t ReadInt(const char* key) {
    platform::KeyValueStore* store = platform::KeyValueStore::Current();
    return store ? store->GetInt(key, 0) : 0;
}
void WriteInt(const char* key, int32_t value) {
    if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) store->SetInt(key, value);
}
}  // namespace

LevelControl* LevelControl::Instance() { return gInstance; }

void LevelControl::OnCreated() { gInstance = this; }

void LevelControl::OnDestroyed() {
    // A newer instance may have taken the pointer already; only the current holder clears it.
    if (gInstance == this) gInstance = nullptr;
}

void LevelControl::OnStarted() {
    const int32_t completed = GetCompleteLv();
    for (size_t i = 0; i < Level.size(); ++i) {
        platform::SceneObject* button = Level[i].Get();
        if (!button) continue;
        level = static_cast<int32_t>(i) + 1;
        platform::SceneObject* number = button->FindDescendant(kNumberLabelName);
        auto* label = number ? number->GetComponent<platform::UiLabel>() : nullptr;
        // OnButtonClick parses this name, so the label's text, where there is one, decides which
        // level is selected, while the lock below goes by position.
        button->SetName(std::string(kButtonPrefix) + (label ? label->Text() : std::to_string(level)));
        // With 2 levels completed, indices 0 to 2 are open and index 3, level 4, is locked.
        if (auto* lock = button->GetComponent<LockItem>()) lock->SetLockItemInfo(completed < static_cast<int32_t>(i));
        if (auto* click = button->GetComponent<platform::UiButton>()) {
            // Weak handles let a click that outlives the panel or the button do nothing.
            platform::Ref<LevelControl> self(this);
            platform::Ref<platform::SceneObject> target(button);
            click->Clicked().Add([self, target] {
                if (LevelControl* c = self.Get()) c->OnButtonClick(target.Get());
            });
        }
    }
    CloseLevelMenu();
}

void LevelControl::OpenLevelMenu() {
    if (platform::SceneObject* menu = levelMenu.Get()) menu->SetActive(true);
}

void LevelControl::CloseLevelMenu() {
    if (platform::SceneObject* menu = levelMenu.Get()) menu->SetActive(false);
}

// "Item12" gives 11, while "Item0" and "Menu3" give -1. The second substr can't go out of range,
// as the prefix has matched by then.
int32_t LevelControl::IndexFromName(std::string_view name) {
    std::string_view prefix = kButtonPrefix;
    if (name.substr(0, prefix.size()) != prefix) return -1;
    // Every digit after the prefix, so level 12 reads as 12, not 1.
    auto number = KVTools::ParseInt(name.substr(prefix.size()));
    return number && *number > 0 ? *number - 1 : -1;
}

void LevelControl::OnButtonClick(platform::SceneObject* button) {
    if (!button) return;
    int32_t index = IndexFromName(button->Name());
    if (index < 0) return;
    // The selection is stored before play starts, because the driving scene reads it from the
    // store.
    SetSelectedLv(index);
    CloseLevelMenu();
    if (WelcomeSheet* welcome = welcomesheet_.Get()) welcome->StartPlayGame();
}

int32_t LevelControl::GetCompleteLv() const { return ReadInt(TAG_COMPLETE_LV); }

void LevelControl::SetSelectedLv(int32_t index) { WriteInt(TAG_SELECT_LV, index); }

int32_t LevelControl::GetSelectedLv() { return ReadInt(TAG_SELECT_LV); }

// Selecting index 2 with 1 level completed stores 3; with 5 completed it stays 5.
void LevelControl::SetCompleteLv() {
    // Replaying an earlier level never locks the later ones again.
    WriteInt(TAG_COMPLETE_LV, std::max(ReadInt(TAG_COMPLETE_LV), GetSelectedLv() + 1));
}
