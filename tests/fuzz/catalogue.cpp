// The catalogue reader: any three documents (vehicles, trailers, cargos) build a catalogue
// without crashing; every lookup answers, and the catalogue's save section read back into it
// gives the same section.
//
// Input: the vehicles document, then parts "%% trailers" and "%% cargos".
#include "FuzzInput.h"
#include "data/AccessoryProperties.h"
#include "data/CargoProperties.h"
#include "data/CatalogueLoader.h"
#include "data/EngineProperties.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/PaintProperties.h"
#include "data/TrailerProperties.h"
#include "data/VehicleProperties.h"
#include "data/WheelProperties.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

using platform::JsonValue;

namespace {

// As the loader reads a file: text that is not an object reads as an empty document.
JsonValue Document(const std::vector<fuzz::Part>& parts, const char* name) {
    for (const fuzz::Part& part : parts) {
        if (part.name != name) continue;
        auto parsed = platform::JsonParse(part.text);
        if (parsed.ok && parsed.value.IsDict()) return parsed.value;
    }
    return JsonValue::MakeDict();
}

void Touch(GameDataProperties& gdp) {
    for (VehicleProperties* v : gdp.Vehicles()) {
        for (EngineProperties* e : v->Engines()) e->Owned();
        for (WheelProperties* w : v->Wheels()) w->Owned();
        for (PaintProperties* p : v->Paints()) p->Owned();
        v->GetEngine();
        v->GetWheel();
        v->GetPaint();
        v->Owned();
        JsonValue record = v->Data();
        v->SetData(record);
        if (!v->Data().DeepEquals(record))
            fuzz::Fail("a vehicle's save record read back differs: " + platform::JsonWrite(record));
    }
    for (int32_t id = -2; id < static_cast<int32_t>(gdp.Vehicles().size()) + 2; ++id) gdp.GetVehicle(id);
    for (int32_t id = -2; id < static_cast<int32_t>(gdp.Trailers().size()) + 2; ++id) gdp.GetTrailer(id);
    for (int32_t id = -2; id < 40; ++id) gdp.GetCargo(id);
    for (int32_t bit = 0; bit < 8; ++bit) gdp.GetTrailerPrefab(1 << bit);
    gdp.UpdateActiveItems();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::vector<fuzz::Part> parts = fuzz::SplitParts(fuzz::AsText(data, size), "vehicles");
    LocalPlayer::ResetInstance();
    {
        platform::Runtime runtime;
        GameDataProperties* gdp = CatalogueLoader::Build(Document(parts, "vehicles"), Document(parts, "trailers"),
                                                         Document(parts, "cargos"));
        if (!gdp) fuzz::Fail("no catalogue object");
        Touch(*gdp);
        JsonValue section = gdp->Data();
        gdp->SetData(section);
        if (!gdp->Data().DeepEquals(section))
            fuzz::Fail("the catalogue's save section read back differs: " + platform::JsonWrite(section));
    }
    LocalPlayer::ResetInstance();
    return 0;
}
