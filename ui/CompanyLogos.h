#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/render/Color.h"

namespace platform {
class UiAtlas;
}

// The destination companies' logos: the fixed table from a company's name to its logo sprite,
// shared by the job destination picker and the GPS menu.
namespace CompanyLogos {

constexpr const char* kNoLogo = "Empty";

const std::map<std::string, std::string>& CompanyToIcon();
// The logo of a destination name ("Passau: Epic Logistics" is the company after the colon), or
// "Empty" for a company the table lacks.
std::string FindSpriteName(const std::string& name);
// The colour a logo shows in while the HUD has no picture for it: one per sprite, grey for none.
platform::Color LogoColor(const std::string& spriteName);

// The logos drawn in code into a new atlas, under the table's sprite names and "Empty": a badge
// in the logo's colour with one of a few emblems, so each reads apart.
constexpr int kSize = 96;
std::shared_ptr<platform::UiAtlas> Build();

}  // namespace CompanyLogos
