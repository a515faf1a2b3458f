/*
 * Queues scene loads and unloads by name and carries them out together in ApplyPendingLoads, so a
 * scene is not torn down in the middle of the call that asks for it. A load runs the registered
 * builder on a fresh Scene inside a runtime batch; an unload destroys the roots through the
 * runtime before dropping the Scene. The persistent scene sits outside _scenes, which keeps it out
 * of whole-scene loads and lookups by scene name, yet object searches still reach it.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
// The size check comes first because std::equal reads as many characters from b as a has. The
// casts keep tolower from getting a negative value, which is undefined for it.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>(kPersistentSceneName)) {}

SceneManager::~SceneManager() = default;

// A known name gets the new builder but keeps its first spelling: "Menu" followed by "menu" leaves
// one entry, "Menu".
void SceneManager::Register(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : _builders)
        if (SameName(n, name)) {
            b = std::move(builder);
            return;
        }
    _builders.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const { return FindBuilder(name) != nullptr; }

const SceneBuilder* SceneManager::FindBuilder(std::string_view name) const {
    for (auto& [n, b] : _builders)
        if (SameName(n, name)) return &b;
    return nullptr;
}

bool SceneManager::Load(std::string_view name) {
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered.");
        return false;
    }
    _pending.push_back({std::string(name), false, nullptr});
    return true;
}

bool SceneManager::LoadAdditive(std::string_view name) {
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered.");
        return false;
    }
    _pending.push_back({std::string(name), true, nullptr});
    return true;
}

// The queued request shares the returned handle with the caller, which is how SetAllowActivation
// reaches ApplyPendingLoads. An unknown name still yields a handle, already done, so IsDone()
// alone does not mean success.
std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name, bool additive) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = std::string(name);
    load->_additive = additive;
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered.");
        load->_failed = true;
        load->_done = true;
        return load;
    }
    _pending.push_back({std::string(name), additive, load});
    return load;
}

// Looks at loaded scenes only, so a load that is still pending can't be cancelled this way.
bool SceneManager::Unload(std::string_view name) {
    if (!Find(name)) return false;
    _pendingUnloads.emplace_back(name);
    return true;
}

Scene* SceneManager::Active() const { return _active; }

Scene* SceneManager::Find(std::string_view name) const {
    for (auto& s : _scenes)
        if (SameName(s->Name(), name)) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::Loaded() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes) out.push_back(s.get());
    // Last, so that object searches try the ordinary scenes first.
    out.push_back(_persistent.get());
    return out;
}

void SceneManager::ApplyPendingLoads() {
    // Unloads go first: asked for in the same frame as an additive load of the same name, an
    // unload removes the old copy and not the new one. Both queues are moved out before use
    // because the code run below may queue more.
    auto unloads = std::move(_pendingUnloads);
    _pendingUnloads.clear();
    for (auto& name : unloads)
        if (Scene* s = Find(name)) UnloadScene(s);

    // Synchronous loads activate now; asynchronous ones advance a step per frame.
    auto pending = std::move(_pending);
    _pending.clear();
    std::vector<Request> keep;
    for (auto& req : pending) {
        if (req.async) {
            SceneLoad& load = *req.async;
            // Progress reads 0.3, 0.6 and 0.9 after the first three passes, and the fourth
            // activates the scene. With activation off, the request stays queued at 0.9.
            if (load._progress < 0.9f) {
                load._progress = std::min(0.9f, load._progress + kAsyncProgressPerFrame);
                keep.push_back(req);
                continue;
            }
            if (!load._allowActivation) {
                keep.push_back(req);
                continue;
            }
        }
        Activate(req);
        if (req.async) {
            req.async->_progress = 1.0f;
            req.async->_done = true;
        }
    }
    // Requests made while activating (a builder asking for another scene) come after the kept ones.
    keep.insert(keep.end(), std::make_move_iterator(_pending.begin()), std::make_move_iterator(_pending.end()));
    _pending = std::move(keep);
}

void SceneManager::Activate(const Request& req) {
    const SceneBuilder* builder = FindBuilder(req.name);
    if (!builder) return;
    if (!req.additive) {
        while (!_scenes.empty()) UnloadScene(_scenes.back().get());
    }
    auto scene = std::make_unique<Scene>(req.name);
    Scene* raw = scene.get();
    // Listed, and where due made active, before the build, so the builder can already reach its
    // scene through Find or Active.
    _scenes.push_back(std::move(scene));
    if (!req.additive || !_active) _active = raw;
    Runtime& r = Runtime::Current();
    // Register can reallocate _builders or replace this very entry, which would destroy the
    // function while it runs.
    SceneBuilder build = *builder;  // a builder may register scenes
    {
        // Holds back OnCreated and OnEnabled until the build has finished, so components wake up
        // in a complete scene.
        Runtime::Batch batch(r);
        build(*raw);
    }
}

void SceneManager::UnloadScene(Scene* scene) {
    Runtime& r = Runtime::Current();
    // The copy keeps the roots alive and the loop valid while DestroyNow runs, whatever happens to
    // the scene's own list.
    auto roots = scene->_roots;
    ++_unloading;
    for (auto& root : roots) r.DestroyNow(*root);
    --_unloading;
    scene->_roots.clear();
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == _scenes.end()) return;
    // Keeps the Scene alive until the return. If it was the active one, the oldest scene left
    // takes over: with A, B and C loaded and B active, unloading B makes A active.
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(it);
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void SceneManager::UnloadAllNow() {
    while (!_scenes.empty()) UnloadScene(_scenes.back().get());
    Runtime& r = Runtime::Current();
    auto roots = _persistent->_roots;
    ++_unloading;
    for (auto& root : roots) r.DestroyNow(*root);
    --_unloading;
    _persistent->_roots.clear();
    _pending.clear();
}

// A visitor returns true to stop the whole search. The walk starts at the roots and skips
// everything below an inactive or destroyed object, so ActiveSelf is enough without checking the
// parents again. Child lists are not copied here, so a visitor must not add or remove objects.
void SceneManager::ForEachActiveObject(const std::function<bool(SceneObject&)>& visit) const {
    std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
        if (o.IsDestroyed() || !o.ActiveSelf()) return false;
        if (visit(o)) return true;
        for (auto& c : o.Children())
            if (walk(*c)) return true;
        return false;
    };
    for (Scene* s : Loaded())
        for (auto& r : s->Roots())
            if (walk(*r)) return;
}

SceneObject* SceneManager::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachActiveObject([&](SceneObject& o) {
        // Case counts here, unlike in scene names.
        if (o.Name() == name) found = &o;
        return found != nullptr;
    });
    return found;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachActiveObject([&](SceneObject& o) {
        if (o.Tag() == tag) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<SceneObject*> SceneManager::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    ForEachActiveObject([&](SceneObject& o) {
        if (o.Tag() == tag) out.push_back(&o);
        // Never stops early, so that every match is collected.
        return false;
    });
    return out;
}

}  // namespace platform
