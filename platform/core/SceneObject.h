#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// A node of the scene: name, tag, layer, active flag, transform, children and components.
//
// Objects are created through Scene::CreateObject or SceneObject::CreateChild, and owned by their
// scene (roots) or their parent. Destroy() takes effect at the end of the frame; Ref<SceneObject>
// reads empty from then on.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // Activation. Deactivating disables every enabled component below (their routines stop);
    // activating enables them again, creating components that were never created.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Scene* OwnerScene() const { return _scene; }
    SceneObject* Parent() const { return _parent; }
    SceneObject* Root();
    // Reparents; keepWorld keeps the world position and rotation. nullptr makes it a root of its scene.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject* Child(int index) const;
    SceneObject* CreateChild(std::string name);
    // Direct child by name, or a path of names separated by '/'.
    SceneObject* FindChild(std::string_view path) const;
    // First object of this name anywhere below (depth first), including inactive ones.
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsChildOf(const SceneObject* ancestor) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
        return out;
    }
    // Searches this object, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (_destroyed || (!includeInactive && !ActiveInHierarchy())) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object, then its parents.
    template <class T>
    T* GetComponentInParent() {
        for (SceneObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Destroys the object and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    // Keeps the object (a root) alive across whole-scene loads.
    void MarkPersistent();

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (_destroyed || (!includeInactive && !ActiveInHierarchy())) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void MoveToScene(Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyed = false;
    Scene* _scene;
    SceneObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace platform
