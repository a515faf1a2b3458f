#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

class SceneObject;
using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous load: rises over several frames to 0.9, then the scene activates
// (when activation is allowed) and progress reads 1.
class SceneLoad {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool allow) { _allowActivation = allow; }
    const std::string& SceneName() const { return _name; }
    bool Failed() const { return _failed; }

private:
    friend class SceneManager;
    std::string _name;
    bool _additive = false;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
    bool _allowActivation = true;
};

// Scenes registered by name (compared without case) as builder functions.
// Loads take effect at the end of the frame in which they are asked for.
class SceneManager {
public:
    static constexpr float kAsyncProgressPerFrame = 0.3f;
    static constexpr const char* kPersistentSceneName = "(persistent)";

    SceneManager();
    ~SceneManager();

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    // Replaces every loaded scene but the persistent one. False when the name is unknown.
    bool Load(std::string_view name);
    bool LoadAdditive(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, bool additive = false);
    bool Unload(std::string_view name);

    // The scene new objects go to by default: the last one loaded whole.
    Scene* Active() const;
    Scene* Find(std::string_view name) const;
    Scene& Persistent() { return *_persistent; }
    std::vector<Scene*> Loaded() const;

    // Searches every loaded scene; active objects only.
    SceneObject* FindObject(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        auto all = FindComponents<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Called by the runtime at the end of each frame.
    void ApplyPendingLoads();
    // Destroys every scene now (runtime shutdown).
    void UnloadAllNow();
    // A scene is being torn down now: its objects go together, so they don't hear each other go.
    bool Unloading() const { return _unloading > 0; }

private:
    struct Request {
        std::string name;
        bool additive;
        std::shared_ptr<SceneLoad> async;
    };
    const SceneBuilder* FindBuilder(std::string_view name) const;
    void Activate(const Request& request);
    void UnloadScene(Scene* scene);
    void ForEachActiveObject(const std::function<bool(SceneObject&)>& visit) const;

    std::vector<std::pair<std::string, SceneBuilder>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<Request> _pending;
    std::vector<std::string> _pendingUnloads;
    int _unloading = 0;
};

}  // namespace platform

#include "platform/core/SceneObject.h"

namespace platform {
template <class T>
std::vector<T*> SceneManager::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : Loaded())
        for (auto& root : scene->Roots())
            if (!root->IsDestroyed())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
}  // namespace platform
