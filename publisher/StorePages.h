#pragma once
#include <optional>
#include <string>
#include <string_view>

// The store's pages the publisher layer opens in the browser: a game's details page and the
// publisher's developer page, both built from the store base of the settings.
namespace StorePages {

constexpr const char* kDetailsPath = "/store/apps/details";
constexpr const char* kDeveloperPath = "/store/apps/developer";

// A store package name: two or more dot-separated parts of letters, digits and '_', each part
// beginning with a letter.
bool IsPackageId(std::string_view id);
// Nothing when the id is no package name or the store base is unusable.
std::optional<std::string> DetailsAddress(std::string_view packageId);
std::optional<std::string> DeveloperAddress();
// Opens the page; false (logged) when there is no address or no opener.
bool OpenDetails(std::string_view packageId);
bool OpenDeveloper();

}  // namespace StorePages
