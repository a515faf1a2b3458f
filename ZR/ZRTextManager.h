#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Color.h"

namespace platform {
class Camera;
class Material;
class MeshRenderer;
class Texture;
class UiLabel;
}  // namespace platform

// Draws the world's texts, one a frame: at the end of the frame in which a text asked, the text
// camera draws its label on the text's back colour into a 256 x 64 picture, which is copied into
// the material's own texture (made on the first text, reused after) and the material given to
// the board. A board that left the world before its turn (pooled with its cell) keeps its old
// picture; the next text may go.
class ZRTextManager : public platform::Component {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 64;

    platform::Ref<platform::Camera> TextCamera;
    // Drawn into the camera's picture; belongs to no UI root.
    platform::Ref<platform::UiLabel> TextLabel;

    static ZRTextManager* Instance() { return _instance.Get(); }
    bool IsBusy() const { return _busy; }
    // Texts drawn so far, for tests and measurements.
    int Rendered() const { return _rendered; }

    void RenderText(const std::string& text, int32_t fontSize, const platform::Color& backColor,
                    const std::shared_ptr<platform::Material>& material, platform::MeshRenderer* renderer);

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    platform::Routine RenderAtEndOfFrame(std::weak_ptr<platform::Material> material,
                                         platform::Ref<platform::MeshRenderer> renderer);

    static inline platform::Ref<ZRTextManager> _instance;
    bool _busy = false;
    int _rendered = 0;
    platform::RoutineHandle _pending;
    std::shared_ptr<platform::Texture> _target;
};
