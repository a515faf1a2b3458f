/*
 * Keeps the object tree consistent while objects are reparented, switched on or off, or moved
 * between scenes. An object sits in one owning list, its parent's children or its scene's roots,
 * and a whole subtree shares the same _scene. When a change alters whether an object is active in
 * the hierarchy, the runtime is told, and it enables or disables the components below.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace platform {

SceneObject::SceneObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene), _transform(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

// Under an inactive parent both readings are false, so only the flag changes and no component is
// touched.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now && !_destroyed) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool nowActive) {
    Runtime& r = Runtime::Current();
    if (nowActive)
        r.ActivateTree(*this);
    else
        r.DeactivateTree(*this);
}

void SceneObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto& c : _children) c->SetLayerRecursively(layer);
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    // Taking a descendant as parent would close a loop, and the walks up the parent chain would
    // never end.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // World values depend on the parent chain, so they are read before it changes.
    Vec3 worldPos = _transform.Position();
    Quat worldRot = _transform.Rotation();
    Vec3 worldScale = _transform.LossyScale();
    bool wasActive = ActiveInHierarchy();

    // Erasing drops the old list's owning pointer; self keeps the object alive until the new list
    // holds it.
    auto self = shared_from_this();
    auto& oldList = _parent ? _parent->_children : _scene->_roots;
    std::erase(oldList, self);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(self);
        if (parent->_scene != _scene) MoveToScene(parent->_scene);
    } else {
        _scene->_roots.push_back(self);
    }
    if (keepWorld) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
        Vec3 parentScale = parent ? parent->_transform.LossyScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. The floor stops a
        // zero parent axis from dividing by zero.
        _transform.SetLocalScale(worldScale / glm::max(parentScale, Vec3(1e-6f)));
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && !_destroyed) PropagateActivation(nowActive);
}

void SceneObject::MoveToScene(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->MoveToScene(scene);
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

SceneObject* SceneObject::CreateChild(std::string name) { return _scene->CreateObject(std::move(name), this); }

// For "a/b" the first pass finds child a and the second finds b below it. Only the first live
// match on each level is followed, so a later sibling also named a is not tried. An empty path
// gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : current->_children)
            if (!c->_destroyed && c->_name == part) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

// Tests each child before its subtree, and that subtree before the next sibling. The object itself
// is not tested.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (auto& c : _children) {
        if (c->_destroyed) continue;
        if (c->_name == name) return c.get();
        if (SceneObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

// Starts at the parent, so an object is not its own child; SetParent tests for that case
// separately.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    // The back pointer and the list entry come first, so the runtime receives a component that
    // already has its object and owner.
    component->_object = this;
    _components.push_back(component);
    Runtime::Current().ComponentAttached(*component);
}

void SceneObject::Destroy() {
    if (_destroyed) return;
    Runtime::Current().QueueDestroy(*this);
}

// Called on a child, this moves the whole tree it belongs to, since only roots sit in a scene's
// list.
void SceneObject::MarkPersistent() {
    if (_parent) {
        Root()->MarkPersistent();
        return;
    }
    Scene& persistent = Runtime::Current().Scenes().Persistent();
    if (_scene == &persistent) return;
    auto self = shared_from_this();
    // Leaving this list is what spares the object, as UnloadScene destroys the roots it finds
    // there.
    std::erase(_scene->_roots, self);
    persistent._roots.push_back(self);
    MoveToScene(&persistent);
}

}  // namespace platform
