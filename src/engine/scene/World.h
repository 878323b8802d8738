#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

#include <unordered_map>

namespace Engine {

/// Owns the scenes and their objects, and calls the components' hooks. Only the engine uses it.
class World {
public:
    enum FrameHook { Update, LateUpdate, FixedStep, FrameHookCount };
    enum class Notice { RectResized, ChildrenChanged, ParentChanged };

    static World& Current();

    // Scenes.

    /// A scene in which nothing lives until it is run.
    Ref<Scene> AddScene(std::string name);
    void Run(Scene& scene);
    void Unload(const std::vector<Ref<Scene>>& scenes);
    /// The running scenes, without the persistent one.
    std::vector<Ref<Scene>> LoadedScenes() const;
    Ref<Scene> PersistentScene();
    /// Never runs: it holds the prefabs' templates, and objects that are being put together.
    Ref<Scene> Workshop();
    Ref<Scene> ActiveScene();
    void SetActiveScene(Ref<Scene> scene) { m_ActiveScene = std::move(scene); }

    // Objects.

    /// A new root of the workshop.
    SceneObject& NewObject(std::string name, bool withRect);
    /// Puts the object last under `parent`, or else among the roots of `scene`. It runs no hook until `Settle`.
    void Attach(SceneObject& object, const Ref<Transform>& parent, const Ref<Scene>& scene);
    /// Brings the components below an object that was attached or switched up to date.
    void Settle(SceneObject& object);
    void Reorder(Transform& transform, int index);
    static void Adopt(SceneObject& object, std::shared_ptr<Component> component);
    /// Creates, enables or disables the component, as its switches ask.
    void Settle(Component& component);
    void Notify(const SceneObject& object, Notice notice);
    /// A copy of the object and all below it, in the workshop.
    Object* Clone(SceneObject& root, Object& original);

    // The frame.

    void RunStarts();
    void RunHook(FrameHook hook);
    void DestroyLater(Ref<Object> objectOrComponent) { m_Doomed.push_back(std::move(objectOrComponent)); }
    void RunDestruction();
    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();
    /// Destroys the running scenes, and then the workshop.
    void Clear();

    void CountChange() { ++m_Changes; }
    std::uint64_t Changes() const { return m_Changes + m_StructureChanges; }
    std::uint64_t StructureChanges() const { return m_StructureChanges; }

private:
    using Copies = std::vector<std::pair<Object*, Object*>>;

    void Detach(SceneObject& object);
    /// Counts a change of the structure of the object, which its ancestors see below them.
    void ChangeStructure(SceneObject& object);
    /// Gives the object and its ancestors the latest count as the structure below them.
    void MarkPath(SceneObject& object) const;
    /// Sets the `IsActive` of the object and its descendants, and lists the components of those that changed.
    void Propagate(SceneObject& object, std::vector<Ref<Component>>& affected);
    void SettleAll(const std::vector<Ref<SceneObject>>& objects);
    void Enlist(Component& component);
    SceneObject& CloneShape(SceneObject& original, Copies& copies);
    void Destroy(const std::vector<Ref<SceneObject>>& roots);
    void Destroy(Component& component);
    void SayFarewell(Component& component);
    void Release(SceneObject& object);
    template <class... Arguments>
    void Announce(void (Component::*hook)(Arguments...), Arguments... arguments);

    std::vector<std::shared_ptr<Scene>> m_Scenes;
    Ref<Scene> m_ActiveScene;
    Ref<Scene> m_Persistent;
    Ref<Scene> m_Workshop;
    std::unordered_map<SceneObject*, std::shared_ptr<SceneObject>> m_Objects;
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<Component>> m_Hooked[FrameHookCount];
    std::vector<Ref<Object>> m_Doomed;
    std::uint64_t m_Changes = 0;
    std::uint64_t m_StructureChanges = 0;
};

/// Appends the object and its descendants, depth first.
void ListSubtree(SceneObject& root, Search search, std::vector<Ref<SceneObject>>& objects);

} // namespace Engine
