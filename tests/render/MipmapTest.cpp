#include "RenderFixture.h"
#include "platform/render/Texture.h"

namespace rendertest {

// A fine black-and-white checkerboard repeated across a floor that runs far into the distance:
// where the squares are much smaller than a pixel, a mipmapped texture shows their average grey,
// a plain one picks single squares and flickers between black and white.
TEST_F(RenderFixture, MipmappedTexturesAverageWhereTheyAreSeenSmall) {
    StartRenderer(true);
    auto checker = Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checker->SetPixel(x, y, (x + y) % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255});
    checker->SetWrap(TextureWrap::Repeat);
    checker->SetFilter(TextureFilter::Nearest);
    auto material = Material::Create();
    material->SetTexture(checker);
    material->SetUnlit(true);
    material->SetTextureScale(Vec2(40, 40));
    Object("Floor")->AddComponent<MeshRenderer>(Mesh::Plane(400, 400), material);
    CameraAt({0, 3, -200}, {0, 0, 0});

    // Share of the floor's far pixels that are near black or near white.
    auto extremes = [&] {
        runtime.StepFrames(1);
        int far = 0, extreme = 0;
        for (int y = kHeight / 2 - 8; y < kHeight / 2; ++y)
            for (int x = 20; x < kWidth - 20; ++x) {
                Rgba8 p = Pixel(x, y);
                if (p.b > 200 && p.r < 50) continue;  // the sky
                ++far;
                extreme += p.r < 60 || p.r > 195;
            }
        EXPECT_GT(far, 200);
        return far ? static_cast<float>(extreme) / far : 1.0f;
    };
    const float plain = extremes();
    checker->SetMipmaps(true);
    const float mipmapped = extremes();
    EXPECT_GT(plain, 0.3f);
    EXPECT_LT(mipmapped, 0.05f);
}

}  // namespace rendertest
