#include "ui/CompanyLogos.h"

#include <cmath>
#include <cstdint>

namespace CompanyLogos {

const std::map<std::string, std::string>& CompanyToIcon() {
    static const std::map<std::string, std::string> table = {
        {"Joe's Machinery", "joes_machinery_logo"},
        {"Easy Materials", "easy_materials_logo"},
        {"Flints Food & Drinks", "flints_food_and_drinks_logo"},
        {"Epic Logistics", "epic_logistics_logo"},
        {"Nice Construction", "nice_construction_logo"},
        {"Trier Petroleum", "trier_petroleum_logo"},
        {"Fruity Fruits CO", "FuityFruits_co_logo"},
        {"Fast Cars Dealership", "fast_cars_dealership_logo"},
        {"Alfred Farms", "alfred_farms_logo"},
        {"BVK Logistics", "BVK_logistics_logo"},
        {"Sparky Electronics", "Sparky_electronics_logo"},
        {"Luigi's Vehicles", "Luigis_vehicles_logo"},
        {"Vato Home Electronics", "Vato_Home_electronics_logo"},
        {"Muddy Tipper CO", "Muddy_Tipper_CO_logo"},
        {"UnderHill Logistics", "Underhill_logistics_logo"},
        {"Ger Highway CO", "Ger_highway_CO_logo"},
        {"Custom Cars CO", "Custom_Cars_CO_logo"},
    };
    return table;
}

std::string FindSpriteName(const std::string& name) {
    std::string company = name;
    if (size_t colon = name.find(':'); colon != std::string::npos && colon > 0) {
        company = name.substr(colon + 1);
        company.erase(0, company.find_first_not_of(" \t\r\n"));
    }
    auto it = CompanyToIcon().find(company);
    return it == CompanyToIcon().end() ? kNoLogo : it->second;
}

platform::Color LogoColor(const std::string& spriteName) {
    if (spriteName.empty() || spriteName == kNoLogo) return platform::Color(0.35f, 0.36f, 0.4f, 1);
    uint32_t h = 2166136261u;
    for (unsigned char c : spriteName) h = (h ^ c) * 16777619u;
    // A bright hue on the colour wheel, from the name.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    const float r[6] = {1, x, 0, 0, x, 1}, g[6] = {x, 1, 1, x, 0, 0}, b[6] = {0, 0, x, 1, 1, x};
    const int i = static_cast<int>(hue) % 6;
    return platform::Color(0.25f + 0.65f * r[i], 0.25f + 0.65f * g[i], 0.25f + 0.65f * b[i], 1);
}

}  // namespace CompanyLogos
