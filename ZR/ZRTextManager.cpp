/*
 * Draws texts one at a time through a single label, camera and render target. RenderText prepares
 * the label and camera and starts a routine that draws at the end of the frame and copies the
 * picture out. _busy guards these shared pieces from the request until the routine ends.
 */
#include "ZR/ZRTextManager.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiLabel.h"

void ZRTextManager::OnCreated() { _instance = this; }

void ZRTextManager::OnDestroyed() {
    // A manager that has already been replaced leaves its successor registered.
    if (_instance.Get() == this || !_instance) _instance.Reset();
}

// The stopped routine can no longer lower _busy itself; left up, it would refuse all texts after
// the manager is enabled again.
void ZRTextManager::OnDisabled() {
    // A text waiting for the end of the frame is dropped with the manager.
    if (_pending) StopRoutine(_pending);
    _pending = {};
    _busy = false;
}

void ZRTextManager::RenderText(const std::string& text, int32_t fontSize, const platform::Color& backColor,
                               const std::shared_ptr<platform::Material>& material, platform::MeshRenderer* renderer) {
    // A request made while busy is dropped, not queued, so callers check IsBusy first and ask
    // again.
    if (_busy || !material || !renderer) return;
    if (platform::UiLabel* label = TextLabel.Get()) {
        label->SetText(text);
        label->SetFontSize(fontSize);
        // Dark letters on light boards, white ones on dark boards.
        float light = 0.2126f * backColor.r + 0.7152f * backColor.g + 0.0722f * backColor.b;
        label->SetColor(light > 0.5f ? platform::Color(0.08f, 0.1f, 0.12f, 1) : platform::Color::White());
    }
    if (platform::Camera* camera = TextCamera.Get()) camera->SetClearColor(backColor.WithAlpha(1));
    _busy = true;
    _pending = StartRoutine(RenderAtEndOfFrame(material, renderer));
}

// Material and board are held weakly across the wait and checked again after it, since either may
// go before the frame ends.
platform::Routine ZRTextManager::RenderAtEndOfFrame(std::weak_ptr<platform::Material> weakMaterial,
                                                    platform::Ref<platform::MeshRenderer> renderer) {
    co_await platform::EndOfFrame{};
    _pending = {};
    std::shared_ptr<platform::Material> material = weakMaterial.lock();
    platform::MeshRenderer* board = renderer.Get();
    platform::Camera* camera = TextCamera.Get();
    platform::Renderer* r = platform::Renderer::Current();
    if (!material || !board || !board->Object()->ActiveInHierarchy() || !camera) {
        _busy = false;
        co_return;
    }
    if (!_target) _target = platform::Texture::CreateRenderTarget(kWidth, kHeight);
    camera->SetTargetTexture(_target);
    if (platform::UiLabel* label = TextLabel.Get()) {
        platform::UiDrawContext ctx(&camera->Canvas(), 1, platform::Vec2(kWidth / 2.0f, kHeight / 2.0f));
        ctx.Begin(platform::Mat4(1), 1);
        label->Fill(ctx);
    }
    // The texture is the material's own: one a text, made once and drawn over after.
    std::shared_ptr<platform::Texture> texture = material->GetTexture();
    // Only a plain texture of the right size is drawn over; anything else is replaced by a new
    // one.
    if (!texture || texture->IsRenderTarget() || texture->Width() != kWidth || texture->Height() != kHeight) {
        texture = platform::Texture::Create(kWidth, kHeight, platform::TextureFormat::RGBA8);
        material->SetTexture(texture);
    }
    if (r) {
        r->RenderCamera(*camera);
        r->CopyPixels(_target.get(), 0, 0, kWidth, kHeight, *texture, 0, 0);
    }
    // Emptied so that the next text is not drawn on top of this one.
    camera->Canvas().Clear();
    camera->SetTargetTexture(nullptr);
    board->SetMaterial(material, 0);
    ++_rendered;
    _busy = false;
}
