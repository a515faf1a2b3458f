/*
 * Builds a renderer around a backend and gives it the screen size before handing it out. The
 * offscreen way makes a context and then goes on through the windowed way, so a failure in either
 * gives nullptr with the reason in error.
 */
#include "platform/render/RendererFactory.h"

#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/GlContext.h"

namespace platform::RendererFactory {

std::unique_ptr<Renderer> Offscreen(int width, int height, std::string& error) {
    auto context = CreateSurfacelessContext(error);
    if (!context) return nullptr;
    return Windowed(std::move(context), width, height, error);
}

std::unique_ptr<Renderer> Windowed(std::unique_ptr<GlContext> context, int width, int height, std::string& error) {
    auto backend = GlBackend::Create(std::move(context), error);
    if (!backend) return nullptr;
    auto r = std::make_unique<Renderer>(std::move(backend));
    // Replaces the 1280 × 720 a new renderer starts with.
    r->SetScreenSize(width, height);
    return r;
}

std::unique_ptr<Renderer> Null(int width, int height) {
    auto r = std::make_unique<Renderer>(std::make_unique<NullRenderBackend>());
    r->SetScreenSize(width, height);
    return r;
}

}  // namespace platform::RendererFactory
