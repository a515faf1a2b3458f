/*
 * Builds two message pages, one for loading a drive and one for leaving the game, each a centred
 * panel with a line of text.
 */
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSprite.h"
#include "scene/ExitGameSheet.h"
#include "scene/LoadLevelSheet.h"
#include "ui/MenuWidgets.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

LoadLevelSheet* BuildLoading(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("LoadLevelSheet")->AddComponent<LoadLevelSheet>();
    // True leaves the navigator's Back unbound, and no BACK button is added, so nothing built here
    // lets the player return from this page.
    SceneObject* page = Page(*sheet, true);
    MenuWidgets::Panel(*page, "Box", {0, 0}, {420, 110});
    MenuWidgets::Label(*page, "Text", "Starting the engine...", MenuWidgets::kTextSize, {0, 0});
    return sheet;
}

ExitGameSheet* BuildExit(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("ExitGameSheet")->AddComponent<ExitGameSheet>();
    SceneObject* page = Page(*sheet, true);
    MenuWidgets::Panel(*page, "Box", {0, 0}, {420, 110});
    MenuWidgets::Label(*page, "Text", "See you on the road!", MenuWidgets::kTextSize, {0, 0});
    return sheet;
}

}  // namespace MenuPages
