#pragma once

// The cell behaviour of each template kind: junctions, roundabouts, cargo, fuel and bus cells
// show the arrow objects of their templates, and custom-origin cells measure streaming from a
// point on their road. Call once before the world manager builds its templates.
namespace ZRCellKinds {
void UseForCellTemplates();
}
