#pragma once
#include <memory>

namespace platform {
class UiAtlas;
}

// The destination companies' logos, drawn in code into one atlas under the sprite names of the
// picker's company table, and "Empty" for a name the table does not know.
namespace CompanyLogos {

constexpr int kSize = 96;

// A new atlas (a few hundred pixels square).
std::shared_ptr<platform::UiAtlas> Build();

}  // namespace CompanyLogos
