#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// A loaded scene: the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }
    // Every live object of the scene, depth first, inactive ones included.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;
    std::string _name;
    std::vector<std::shared_ptr<SceneObject>> _roots;
};

}  // namespace platform
