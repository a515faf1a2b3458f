/*
 * Builds the scene's object tree, in which the parent's child list or the scene's root list owns
 * each object, and walks it depth first.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneObject.h"

namespace platform {

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    // A given parent decides the scene, even when the call is made on another one.
    auto object = std::make_shared<SceneObject>(std::move(name), parent ? parent->OwnerScene() : this);
    SceneObject* raw = object.get();
    if (parent) {
        object->_parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        _roots.push_back(std::move(object));
    }
    return raw;
}

static void Visit(SceneObject& o, const std::function<void(SceneObject&)>& visit) {
    if (o.IsDestroyed()) return;
    visit(o);
    // Copy: the visitor may add children.
    auto children = o.Children();
    for (auto& c : children) Visit(*c, visit);
}

void Scene::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    // Copied so the visitor may create roots; this walk does not visit those.
    auto roots = _roots;
    for (auto& r : roots) Visit(*r, visit);
}

}  // namespace platform
