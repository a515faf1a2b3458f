#include "platform/gui/ImmediateGui.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {

ImmediateGui* gCurrent = nullptr;

Color ToColor(ImU32 c) {
    return Color::FromBytes(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                            static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 24) & 0xFF));
}

// Our keys that the GUI needs to know by role.
constexpr std::pair<ImGuiKey_, Key> kKeyMap[] = {
    {ImGuiKey_Tab, Key::Tab},           {ImGuiKey_LeftArrow, Key::Left},   {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},        {ImGuiKey_DownArrow, Key::Down},   {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown}, {ImGuiKey_Home, Key::Home},        {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},     {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},       {ImGuiKey_Enter, Key::Return},     {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::Return}, {ImGuiKey_A, Key::A},             {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},               {ImGuiKey_X, Key::X},              {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

}  // namespace

ImmediateGui::ImmediateGui() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no layout file next to the game
    io.LogFilename = nullptr;
    for (auto [role, key] : kKeyMap) io.KeyMap[role] = static_cast<int>(key);
    // No anti-aliased fringes: every shape is made of flat quads and triangles.
    ImGuiStyle& style = ImGui::GetStyle();
    style.AntiAliasedLines = false;
    style.AntiAliasedLinesUseTex = false;
    style.AntiAliasedFill = false;

    if (std::filesystem::exists(kFontPath)) io.Fonts->AddFontFromFileTTF(kFontPath, kFontSize);
    else io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    _fontTexture = Texture::Create(w, h, TextureFormat::Alpha8);
    auto& dst = _fontTexture->Pixels();
    // Our textures hold the bottom row first; uvs are flipped to match when drawing.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels + static_cast<size_t>(y) * w, w, dst.data() + static_cast<size_t>(h - 1 - y) * w);
    _fontTexture->Apply();
    io.Fonts->SetTexID(static_cast<ImTextureID>(_fontTexture.get()));
    _textures[_fontTexture.get()] = _fontTexture;

    gCurrent = this;
    if (previous) ImGui::SetCurrentContext(previous);
}

ImmediateGui::~ImmediateGui() {
    if (gCurrent == this) gCurrent = nullptr;
    ImGui::DestroyContext(_context);
}

ImmediateGui* ImmediateGui::Current() {
    Runtime* r = Runtime::TryCurrent();
    ImmediateGui* g = r ? r->Get<ImmediateGui>() : nullptr;
    return g ? g : gCurrent;
}

void* ImmediateGui::TextureId(const std::shared_ptr<Texture>& texture) {
    if (!texture) return nullptr;
    _textures[texture.get()] = texture;
    return texture.get();
}

const std::shared_ptr<Texture>* ImmediateGui::FindTexture(void* id) const {
    auto it = _textures.find(id);
    return it == _textures.end() ? nullptr : &it->second;
}

void ImmediateGui::FeedInput(float screenHeight) {
    ImGuiIO& io = ImGui::GetIO();
    Input* input = Runtime::Current().Get<Input>();
    for (bool& down : io.MouseDown) down = false;
    if (!input) {
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        return;
    }
    // A finger stands in for the mouse when there is no mouse.
    Vec2 pos = input->MousePosition();
    bool present = input->MousePresent();
    bool down = input->MouseHeld(MouseButton::Left);
    for (const Touch& t : input->Touches())
        if (t.fingerId == 0) {
            pos = t.position;
            present = true;
            down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        }
    io.MousePos = present ? ImVec2(pos.x, screenHeight - pos.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = down;
    io.MouseDown[1] = input->MouseHeld(MouseButton::Right);
    io.MouseDown[2] = input->MouseHeld(MouseButton::Middle);
    io.MouseWheel = input->MouseScroll().y;
    io.MouseWheelH = input->MouseScroll().x;
    for (auto [role, key] : kKeyMap) io.KeysDown[static_cast<int>(key)] = input->KeyHeld(key);
    io.KeyCtrl = input->KeyHeld(Key::LeftControl) || input->KeyHeld(Key::RightControl);
    io.KeyShift = input->KeyHeld(Key::LeftShift) || input->KeyHeld(Key::RightShift);
    io.KeyAlt = input->KeyHeld(Key::LeftAlt) || input->KeyHeld(Key::RightAlt);
    if (!input->TextTyped().empty()) io.AddInputCharactersUTF8(input->TextTyped().c_str());
}

void ImmediateGui::Render() {
    ImGui::SetCurrentContext(_context);
    Renderer* renderer = Runtime::Current().Get<Renderer>();
    float w = renderer ? static_cast<float>(renderer->ScreenWidth()) : 1280.0f;
    float h = renderer ? static_cast<float>(renderer->ScreenHeight()) : 720.0f;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(std::max(w, 1.0f), std::max(h, 1.0f));
    io.DeltaTime = std::max(Runtime::Current().Time().realDelta, 1e-4f);
    FeedInput(io.DisplaySize.y);
    ImGui::NewFrame();
    _frameOpen = true;
}

void ImmediateGui::Present() {
    if (!_frameOpen) return;
    _frameOpen = false;
    ImGui::SetCurrentContext(_context);
    ImGui::Render();
    ImGuiIO& io = ImGui::GetIO();
    _wantsPointer = io.WantCaptureMouse;
    _wantsKeyboard = io.WantCaptureKeyboard;
    Renderer* renderer = Runtime::Current().Get<Renderer>();
    if (const ImDrawData* data = ImGui::GetDrawData())
        Draw(*data, renderer ? &renderer->Canvas() : nullptr, io.DisplaySize.y);
}

void ImmediateGui::Draw(const ImDrawData& data, ScreenCanvas* canvas, float screenHeight) {
    _quads = 0;
    auto flip = [&](const ImVec2& p) { return Vec2(p.x, screenHeight - p.y); };
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList* list = data.CmdLists[l];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            const std::shared_ptr<Texture>* found = FindTexture(cmd.TextureId);
            static const std::shared_ptr<Texture> kNone;
            const std::shared_ptr<Texture>& texture = found ? *found : kNone;
            const ImVec4 c = cmd.ClipRect;
            if (c.z <= c.x || c.w <= c.y) continue;
            if (canvas) canvas->PushClip({c.x, screenHeight - c.w, c.z - c.x, c.w - c.y});

            const unsigned n = cmd.ElemCount;
            for (unsigned i = 0; i + 2 < n; i += 3) {
                const ImDrawIdx* t = idx + cmd.IdxOffset + i;
                const ImDrawVert& a = vtx[cmd.VtxOffset + t[0]];
                const ImDrawVert& b = vtx[cmd.VtxOffset + t[1]];
                const ImDrawVert& d2 = vtx[cmd.VtxOffset + t[2]];
                // Rectangles come as two triangles (0, 1, 2) and (0, 2, 3): one axis-aligned quad.
                if (i + 5 < n) {
                    const ImDrawIdx* u = t + 3;
                    if (u[0] == t[0] && u[1] == t[2]) {
                        const ImDrawVert& e = vtx[cmd.VtxOffset + u[2]];
                        bool rect = a.pos.y == b.pos.y && b.pos.x == d2.pos.x && d2.pos.y == e.pos.y && e.pos.x == a.pos.x &&
                                    a.uv.y == b.uv.y && b.uv.x == d2.uv.x && d2.uv.y == e.uv.y && e.uv.x == a.uv.x &&
                                    a.col == b.col && a.col == d2.col && a.col == e.col;
                        if (rect) {
                            float x0 = std::min(a.pos.x, d2.pos.x), x1 = std::max(a.pos.x, d2.pos.x);
                            float y0 = std::min(a.pos.y, d2.pos.y), y1 = std::max(a.pos.y, d2.pos.y);
                            // The uv of the top edge (smaller y on screen in GUI space).
                            float uTop = a.pos.y < d2.pos.y ? a.uv.y : d2.uv.y;
                            float uBottom = a.pos.y < d2.pos.y ? d2.uv.y : a.uv.y;
                            float uLeft = a.pos.x < d2.pos.x ? a.uv.x : d2.uv.x;
                            float uRight = a.pos.x < d2.pos.x ? d2.uv.x : a.uv.x;
                            UvRect uv{uLeft, 1.0f - uBottom, uRight - uLeft, uBottom - uTop};
                            if (canvas)
                                canvas->DrawTexture({x0, screenHeight - y1, x1 - x0, y1 - y0}, texture, uv, ToColor(a.col));
                            ++_quads;
                            i += 3;
                            continue;
                        }
                    }
                }
                // Any other triangle: a quad with two corners on one point, in one colour.
                const Vec2 corners[4] = {flip(a.pos), flip(b.pos), flip(d2.pos), flip(d2.pos)};
                float u0 = std::min({a.uv.x, b.uv.x, d2.uv.x}), u1 = std::max({a.uv.x, b.uv.x, d2.uv.x});
                float v0 = std::min({a.uv.y, b.uv.y, d2.uv.y}), v1 = std::max({a.uv.y, b.uv.y, d2.uv.y});
                UvRect uv{u0, 1.0f - v1, u1 - u0, v1 - v0};
                if (canvas) canvas->DrawQuad(corners, texture, uv, ToColor(a.col));
                ++_quads;
            }
            if (canvas) canvas->PopClip();
        }
    }
}

}  // namespace platform
