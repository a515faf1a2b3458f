#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/RuntimeSystem.h"

struct ImGuiContext;
struct ImDrawData;

namespace platform {

class ScreenCanvas;
class Texture;

// The immediate-mode GUI: Dear ImGui, for screens drawn in code. Components call ImGui
// functions in their OnGui hook; the frame begins before the GUI pass and its draw lists go to
// the renderer's screen canvas after it, over the retained toolkit. Input comes from the Input
// service (mouse, finger 0, keys, typed text), so it works with every backend, headless included.
//
// Only call ImGui from OnGui: outside the GUI pass there is no open frame.
class ImmediateGui : public RuntimeSystem {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr float kFontSize = 16;

    ImmediateGui();
    ~ImmediateGui() override;
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    static ImmediateGui* Current();

    // Before the renderer (100) so the frame's draw lists reach the canvas before it is drawn.
    int Priority() const override { return 50; }
    void Render() override;   // opens the GUI frame
    void Present() override;  // closes it and draws

    // The GUI wants the pointer (a window under it, an item held): the toolkit leaves it alone.
    bool WantsPointer() const { return _wantsPointer; }
    bool WantsKeyboard() const { return _wantsKeyboard; }
    // An id to pass to ImGui::Image for a texture; it is kept alive while the GUI lives.
    void* TextureId(const std::shared_ptr<Texture>& texture);
    // Quads the last frame gave the canvas.
    int LastQuadCount() const { return _quads; }

private:
    void FeedInput(float screenHeight);
    void Draw(const ImDrawData& data, ScreenCanvas* canvas, float screenHeight);
    const std::shared_ptr<Texture>* FindTexture(void* id) const;

    ImGuiContext* _context = nullptr;
    std::shared_ptr<Texture> _fontTexture;
    std::unordered_map<void*, std::shared_ptr<Texture>> _textures;
    bool _frameOpen = false;
    bool _wantsPointer = false;
    bool _wantsKeyboard = false;
    int _quads = 0;
};

}  // namespace platform
