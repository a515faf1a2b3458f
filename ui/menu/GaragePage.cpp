#include "platform/core/SceneObject.h"
#include "platform/ui/UiSprite.h"
#include "ui/GarageSheet.h"
#include "ui/MenuWidgets.h"
#include "ui/menu/MenuPages.h"

using namespace platform;

namespace MenuPages {

// Builds the garage's frame of funds box, title and back button; the sheet keeps the funds label
// so that its amount can be changed later.
GarageSheet* BuildGarage(SceneObject& sheets) {
    auto* sheet = sheets.CreateChild("GarageSheet")->AddComponent<GarageSheet>();
    SceneObject* page = Page(*sheet);
    sheet->Funds = FundsBox(*page);
    Title(*page, "GARAGE");
    BackButton(*page, *sheet);
    return sheet;
}

}  // namespace MenuPages
