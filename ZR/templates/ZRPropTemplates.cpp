#include "ZR/templates/ZRPropTemplates.h"

#include "ZR/templates/ZRAssetTemplates.h"

using platform::Color;
using platform::Vec3;

namespace {

ZRAssetPart Piece(ZRAssetPart::Shape shape, Vec3 centre, Vec3 size, Color c) {
    ZRAssetPart p;
    p.shape = shape;
    p.centre = centre;
    p.size = size;
    p.color = c;
    p.segments = 6;
    return p;
}

}  // namespace

void ZRPropTemplates::AppendTo(std::vector<ZRAssetTemplate>& all) {
    using Shape = ZRAssetPart::Shape;
    {
        ZRAssetTemplate t;
        t.id = ZRAssetTemplates::kBirdSpot;
        t.name = "Bird tree";
        t.type = ZRAssetType::Tree;
        t.role = ZRAssetRole::BirdSpot;
        t.parts = {Piece(Shape::Cylinder, Vec3(0), Vec3(0.5f, 5, 0), Color::FromBytes(96, 70, 45)),
                   Piece(Shape::Cylinder, Vec3(0, 3.5f, 0), Vec3(6.4f, 6, 0), Color::FromBytes(70, 120, 50))};
        all.push_back(t);
    }
    {
        // The pieces are built by the fence itself, so broken ones can be mended when reused.
        ZRAssetTemplate t;
        t.id = ZRAssetTemplates::kBreakableFence;
        t.name = "Breakable fence";
        t.type = ZRAssetType::Fence;
        t.role = ZRAssetRole::BreakableFence;
        all.push_back(t);
    }
    {
        ZRAssetTemplate t;
        t.id = ZRAssetTemplates::kCrossing;
        t.name = "Pedestrian crossing";
        t.type = ZRAssetType::Misc;
        t.role = ZRAssetRole::Crossing;
        for (float x = -3.0f; x <= 3.01f; x += 1.0f)
            t.parts.push_back(Piece(Shape::Box, Vec3(x, 0.03f, 0), Vec3(0.5f, 0.02f, 3), Color::White()));
        t.triggerCentre = Vec3(0, 1, 0);
        t.triggerSize = Vec3(8, 2, 3);
        all.push_back(t);
    }
}
