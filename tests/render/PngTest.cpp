/*
 * Writes textures out as PNG and reads them back, checking pixels, row order and channel count,
 * and that data which is no complete PNG gives an empty result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace {
using namespace platform;

TEST(PngTest, TextureRoundTripsThroughAPngFileWithRowsInPlace) {
    auto tex = Texture::Create(5, 3, TextureFormat::RGBA8);
    // Every pixel gets its own value, so swapped rows or columns show up: (3, 2) becomes {150,
    // 200, 7, 252}.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            tex->SetPixel(x, y, {uint8_t(x * 50), uint8_t(y * 100), uint8_t(7), uint8_t(255 - x)});
    std::string path = ::testing::TempDir() + "roundtrip.png";
    ASSERT_TRUE(tex->WritePng(path));

    auto back = Texture::LoadPng(path);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Width(), 5);
    ASSERT_EQ(back->Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back->GetPixel(x, y), tex->GetPixel(x, y)) << x << "," << y;
    // In the file the top row comes first: texture row 2 is image row 0.
    auto img = Image::ReadPng(path);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->At(1, 0), tex->GetPixel(1, 2));
}

TEST(PngTest, RgbTexturesStayRgbAndBadDataReadsAsNothing) {
    auto tex = Texture::Create(4, 4, TextureFormat::RGB8);
    tex->Fill({114, 145, 105, 255});
    auto bytes = tex->EncodePng();
    auto img = Image::DecodePng(bytes, true);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->channels, 3);
    EXPECT_EQ(Texture::FromImage(*img)->Format(), TextureFormat::RGB8);
    // Three channels hold no alpha, so At() has to report it as 255.
    EXPECT_EQ(img->At(3, 3), (Rgba8{114, 145, 105, 255}));

    // Half the bytes still begin like a real PNG, but no partial image may come back.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(Image::DecodePng(bytes));
    EXPECT_FALSE(Image::DecodePng({}));
    std::string path = ::testing::TempDir() + "not_a.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadPng() opens it.
    std::ofstream(path) << "plain text";
    EXPECT_EQ(Texture::LoadPng(path), nullptr);
    EXPECT_EQ(Texture::LoadPng(path + ".missing"), nullptr);
}

}  // namespace
