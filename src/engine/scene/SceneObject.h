#pragma once

#include "engine/data/Class.h"

namespace Engine {

class Component;
class RectTransform;
class Scene;
class Transform;

/// Whether a search also looks at objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene: a transform, and the components that give it looks and behaviour.
class SceneObject final : public Object {
public:
    /// A new, active object under `parent`, or else in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});
    /// The same with a `RectTransform`.
    static Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent = {});

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// The names from its root down to it, as "Hub/Chests/Slot".
    std::string Path() const;

    /// Its own switch.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// Whether it and all its ancestors are switched on, in a running scene.
    bool IsActive() const { return m_Active; }
    /// Creates, enables or disables the components below it at once.
    void SetActive(bool active);

    const Ref<Transform>& GetTransform() const { return m_Transform; }
    /// Empty unless it has a rectangle.
    Ref<RectTransform> GetRect() const;
    Ref<Scene> GetScene() const;
    /// The `Scenes::StructureCount` at the latest change of parents, sibling order, activation or enabling of it or of
    /// anything below it: what was built from these alone is good while it stays.
    std::uint64_t StructureBelow() const { return m_StructureBelow; }
    /// The same for its whole tree, from the root down.
    std::uint64_t TreeStructure() const;

    /// Adds a component, which is created and enabled at once if this object is active.
    template <class T>
    Ref<T> AddComponent() {
        const auto component = std::make_shared<T>();
        AddComponent(component);
        return component;
    }
    Ref<Component> AddComponent(ClassRef type);
    /// For a component that was set up before it comes to life.
    void AddComponent(std::shared_ptr<Component> component);
    /// In authored order, the transform first.
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_Components; }

    // Searches take a class or an interface. They go in authored order and begin with this object, active or not.

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Search::IncludeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Every<T>(Reach::Self, Search::IncludeInactive);
    }
    /// Depth first. `ActiveOnly` skips the descendants that are switched off, and what lies below them.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Reach::Children, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Every<T>(Reach::Children, search);
    }
    /// Upwards, through active and inactive objects alike.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Parents, Search::IncludeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return Every<T>(Reach::Parents, Search::IncludeInactive);
    }

    /// Destroys it and all below it at the end of the frame. May be asked twice.
    void Destroy();

private:
    friend class Transform;
    friend class World;

    enum class Reach { Self, Children, Parents };

    const SceneObject& Root() const;

    /// Appends at most `limit` components to `found`.
    void Collect(TypeTest wanted, Reach reach, Search search, std::size_t limit, std::vector<Object*>& found) const;

    template <class T>
    Ref<T> First(Reach reach, Search search) const {
        std::vector<Object*> found;
        Collect(TypeTest::For<T>(), reach, search, 1, found);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    template <class T>
    std::vector<Ref<T>> Every(Reach reach, Search search) const {
        std::vector<Object*> found;
        Collect(TypeTest::For<T>(), reach, search, SIZE_MAX, found);
        std::vector<Ref<T>> typed;
        for (Object* each : found) {
            typed.emplace_back(dynamic_cast<T*>(each));
        }
        return typed;
    }

    std::string m_Name;
    std::string m_Tag;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Dying = false;
    Ref<Scene> m_Scene; ///< Of a root only.
    std::uint64_t m_StructureBelow = 0;
    Ref<Transform> m_Transform;
    std::vector<std::shared_ptr<Component>> m_Components;
};

namespace Detail {
Object* Instantiate(Object& original, const Ref<Transform>& parent);
}

/// Clones an object or prefab, given by itself or by one of its components, with everything below it, and returns the
/// same part of the clone. Declared fields are copied, and references within the original point into the clone. It
/// keeps its local placement. If it is active under its new parent, it is created and enabled before this returns.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}) {
    return dynamic_cast<T*>(Detail::Instantiate(*ToObject(&*original), parent));
}

} // namespace Engine
