#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// The objects that were loaded together from `content/scenes/<name>.yaml`.
class Scene final : public Object {
public:
    const std::string& Name() const { return m_Name; }
    /// In authored order.
    const std::vector<Ref<SceneObject>>& Roots() const { return m_Roots; }

private:
    friend class World;

    std::string m_Name;
    std::vector<Ref<SceneObject>> m_Roots;
    bool m_Running = false;
};

enum class LoadMode {
    Single,  ///< In place of all other scenes.
    Additive ///< Beside them.
};

/// A scene on its way in.
struct SceneLoad {
    /// Ends when the scene's objects have been created and enabled, or with an error if there is no such scene.
    Task<Ref<Scene>> Loaded;
    std::shared_ptr<float> Share = std::make_shared<float>(0.0f);

    /// From 0 to 1.
    float Progress() const { return *Share; }
};

namespace Scenes {

/// Loads over the next frames.
SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);
/// Destroys the scene's objects in the next frame.
Task<> Unload(Ref<Scene> scene);

Ref<Scene> Find(std::string_view name);
/// The running scenes in load order, the persistent one last.
std::vector<Ref<Scene>> All();
/// Where new objects without a parent go: the scene that was last loaded singly.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);

/// The scene of the objects that survive loads.
Ref<Scene> Persistent();
/// Moves the object's root into the persistent scene.
void KeepAcrossLoads(SceneObject& object);

/// Every object of the running scenes, depth first.
std::vector<Ref<SceneObject>> AllObjects(Search search = Search::ActiveOnly);

/// Every component of the running scenes that is a `T`. It walks them all, so keep the result.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& object : AllObjects(search)) {
        const std::vector<Ref<T>> own = object->GetComponents<T>();
        found.insert(found.end(), own.begin(), own.end());
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// Counts every change of placement, order or activation in any scene, and every `MarkChanged`. While it stands still,
/// the picture need not be drawn again.
std::uint64_t ChangeCount();
/// For a component whose looks have changed.
void MarkChanged();
/// Counts only the changes of parents, sibling order, activation and enabling: what a draw order is built from.
std::uint64_t StructureCount();

} // namespace Scenes

} // namespace Engine
