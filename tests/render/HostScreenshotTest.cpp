/*
 * Runs whole headless hosts and checks what a caller sees of them: the exit code, the startup
 * error and the pixels of the written screenshot. The options come from Headless(), whose name
 * argument gives each host its own data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host/Host.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace {
using namespace platform;

HostOptions Headless(const std::string& name) {
    HostOptions o;
    o.headless = true;
    o.frames = 2;
    o.width = 320;
    o.height = 180;
    o.dataDir = ::testing::TempDir() + "host_" + name;
    return o;
}

bool Near(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// What `--headless --scene RenderTest --screenshot FILE` produces: the sky at the top, grass at the
// bottom right and the screen panel's bar at the bottom left.
TEST(HostScreenshotTest, HeadlessRunOfTheTestSceneWritesItsPicture) {
    HostOptions o = Headless("shot");
    o.startScene = "RenderTest";
    o.screenshotPath = ::testing::TempDir() + "host_shot.png";
    // A picture left by an earlier run would otherwise satisfy the read below even if this run
    // wrote none.
    std::filesystem::remove(o.screenshotPath);
    Host host(o);
    ASSERT_EQ(host.StartupError(), "");
    ASSERT_STREQ(host.GetRuntime().Get<Renderer>()->BackendName(), "opengl-offscreen");
    ASSERT_EQ(host.Run(), 0);

    auto img = Image::ReadPng(o.screenshotPath);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 320);
    ASSERT_EQ(img->height, 180);
    EXPECT_TRUE(Near(img->At(160, 2), Rgba8{158, 189, 219, 255}, 12));   // sky, fogged clear colour
    Rgba8 grass = img->At(300, 120);
    EXPECT_GT(grass.g, grass.r + 20);
    EXPECT_GT(grass.g, grass.b + 20);
    // Image rows count from the top, so 180 - 1 - 50 = 129 is the row 50 pixels above the bottom
    // one.
    EXPECT_TRUE(Near(img->At(100, 180 - 1 - 50), Rgba8{255, 191, 26, 255}, 3));  // the panel's bar
}

TEST(HostScreenshotTest, UnknownSceneOrUnreadableScriptStopsTheRunWithCodeTwo) {
    HostOptions o = Headless("bad_scene");
    o.startScene = "NoSuchScene";
    EXPECT_EQ(Host(o).Run(), 2);

    // The script is already found unreadable while the host is constructed; Run() can still be
    // called and answers with 2.
    HostOptions s = Headless("bad_script");
    s.scriptPath = "/nonexistent/input.txt";
    Host host(s);
    EXPECT_NE(host.StartupError().find("can't read"), std::string::npos);
    EXPECT_EQ(host.Run(), 2);
}

}  // namespace
