#pragma once

// Gives the asset templates of fuel stations, decor vehicles, street lights, seasonal trees and
// stops their kinds (call before the world manager builds its asset templates).
namespace ZRSimpleAssets {
void UseForTemplates();
}
