/*
 * Owns the scenes and objects and drives the hooks of their components. An object starts in the
 * workshop, is attached to its place and then settled: first the activity flags of the whole tree
 * are set, then components are created and enabled. Started components enter the per-frame lists,
 * which `RunHook` calls and prunes. Destruction marks objects as dying, settles them to disabled,
 * says farewell and only then releases memory. Hooks can change the tree at any of these points,
 * so loops over them use copied lists or indices.
 */
#include "engine/scene/World.h"

#include "engine/core/Lists.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

// An exception from a hook is reported and ends here, so one failing component does not keep the
// others from their calls or leave a caller's work half done.
template <class... Arguments>
void Call(Component& component, void (Component::*hook)(Arguments...), Arguments... arguments) noexcept {
    try {
        (component.*hook)(arguments...);
    } catch (...) {
        const Ref<SceneObject>& object = component.GetSceneObject();
        ReportError(std::current_exception(), component.ClassName() + (object ? " of " + object->Path() : ""));
    }
}

// Copies the references, so that hooks may add or remove components while the result is walked.
std::vector<Ref<Component>> ComponentsOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& object : objects) {
        components.insert(components.end(), object->Components().begin(), object->Components().end());
    }
    return components;
}

} // namespace

void ListSubtree(SceneObject& root, Search search, std::vector<Ref<SceneObject>>& objects) {
    // An inactive object hides its whole subtree, which is inactive as well.
    if (search == Search::IncludeInactive || root.IsActive()) {
        objects.emplace_back(root);
        for (const Ref<Transform>& child : root.GetTransform()->Children()) {
            ListSubtree(*child->GetSceneObject(), search, objects);
        }
    }
}

World& World::Current() {
    static World world;
    return world;
}

Ref<Scene> World::AddScene(std::string name) {
    // `m_Scenes` holds the ownership. The scene starts as not running, so objects can be added
    // without waking them.
    const Ref<Scene> scene = m_Scenes.emplace_back(std::make_shared<Scene>());
    scene->m_Name = std::move(name);
    return scene;
}

void World::Run(Scene& scene) {
    // Must come first: `Propagate` reads the flag to decide whether roots are active.
    scene.m_Running = true;
    SettleAll(scene.m_Roots);
}

void World::Unload(const std::vector<Ref<Scene>>& scenes) {
    std::vector<Ref<SceneObject>> roots;
    do { // Those that go may leave new objects behind.
        // The first pass destroys an empty list and only collects. Later passes take what farewell
        // hooks have added, until a pass finds no roots.
        Destroy(roots);
        roots.clear();
        for (const Ref<Scene>& scene : scenes) {
            // Cleared before the objects go, so that whatever is added to the scene meanwhile
            // stays inactive.
            scene->m_Running = false;
            roots.insert(roots.end(), scene->m_Roots.begin(), scene->m_Roots.end());
        }
    } while (!roots.empty());
    std::erase_if(m_Scenes, [&](const auto& scene) { return Contains(scenes, scene); });
}

std::vector<Ref<Scene>> World::LoadedScenes() const {
    // Scenes that were never run, such as the workshop or one still being loaded, are left out.
    return Filtered(std::vector<Ref<Scene>>(m_Scenes.begin(), m_Scenes.end()),
                    [this](const Ref<Scene>& scene) { return scene->m_Running && scene != m_Persistent; });
}

Ref<Scene> World::PersistentScene() {
    if (!m_Persistent) {
        m_Persistent = AddScene("Persistent");
        m_Persistent->m_Running = true;
    }
    return m_Persistent;
}

Ref<Scene> World::Workshop() {
    return m_Workshop ? m_Workshop : m_Workshop = AddScene("Workshop");
}

Ref<Scene> World::ActiveScene() {
    if (!m_ActiveScene) {
        // Made on first need and running at once, so objects can live before any scene is loaded.
        m_ActiveScene = AddScene("Untitled");
        m_ActiveScene->m_Running = true;
    }
    return m_ActiveScene;
}

SceneObject& World::NewObject(std::string name, bool withRect) {
    const auto object = std::make_shared<SceneObject>();
    const auto transform = withRect ? std::make_shared<RectTransform>() : std::make_shared<Transform>();
    // This entry owns the object; `Release` takes it out again.
    m_Objects.emplace(object.get(), object);
    object->m_Name = std::move(name);
    object->m_Transform = transform;
    // The transform is adopted before all other components and so stands at the front of the list,
    // which `CloneShape` relies on.
    Adopt(*object, transform);
    Attach(*object, nullptr, Workshop());
    return *object;
}

void World::Detach(SceneObject& object) {
    Transform& transform = *object.m_Transform;
    // An object has either a parent or, as a root, a scene. A new one has neither yet and passes
    // both branches.
    const Ref<Transform> parent = std::exchange(transform.m_Parent, nullptr);
    if (parent) {
        RemoveFirst(parent->m_Children, object.m_Transform);
        Notify(*parent->m_SceneObject, Notice::ChildrenChanged);
    } else if (const Ref<Scene> scene = std::exchange(object.m_Scene, nullptr)) {
        RemoveFirst(scene->m_Roots, Ref(&object));
    }
    // Both the tree that lost it and the tree of its own that it now is have changed.
    ChangeStructure(object);
    // The link upwards is cut already, so `ChangeStructure` reached only the object itself. The
    // old ancestors need the same count.
    if (parent) {
        MarkPath(*parent->m_SceneObject);
    }
}

void World::Attach(SceneObject& object, const Ref<Transform>& parent, const Ref<Scene>& scene) {
    Detach(object);
    Transform& transform = *object.m_Transform;
    if (parent) {
        transform.m_Parent = parent;
        parent->m_Children.push_back(object.m_Transform);
    } else {
        object.m_Scene = scene;
        scene->m_Roots.emplace_back(object);
    }
    // `Detach` has raised the count; the new ancestors only have to receive it.
    MarkPath(object);
    // The world matrix and the rectangle depend on the parent, so both must follow the new one.
    // Activity is left as it was until the caller settles the object.
    transform.MarkMoved();
    transform.FollowParent();
}

void World::Reorder(Transform& transform, int index) {
    const auto move = [index](auto& siblings, const auto& moved) {
        // The index counts after the removal: moving A of A, B, C to 2 gives B, C, A. INT32_MAX is
        // clamped to the same 2, and a negative index to 0.
        RemoveFirst(siblings, moved);
        siblings.insert(siblings.begin() + std::clamp(index, 0, CountOf(siblings)), moved);
    };
    ChangeStructure(*transform.m_SceneObject);
    if (transform.m_Parent) {
        move(transform.m_Parent->m_Children, Ref(&transform));
        Notify(*transform.m_Parent->m_SceneObject, Notice::ChildrenChanged);
    } else {
        move(transform.m_SceneObject->m_Scene->m_Roots, transform.m_SceneObject);
    }
}

void World::MarkPath(SceneObject& object) const {
    for (Transform* at = object.m_Transform.Get(); at; at = at->m_Parent.Get()) {
        // Each transform on the way up gets the present count, while siblings keep their older
        // one. Comparing a stored number with this one thus shows whether that subtree has
        // changed.
        at->m_SceneObject->m_StructureBelow = m_StructureChanges;
    }
}

void World::ChangeStructure(SceneObject& object) {
    // Raised before the path is marked, or the ancestors would get the old number.
    ++m_StructureChanges;
    MarkPath(object);
}

void World::Adopt(SceneObject& object, std::shared_ptr<Component> component) {
    // Runs no hook: the component stays uncreated until it is settled.
    component->m_SceneObject = object;
    object.m_Components.push_back(std::move(component));
}

void World::Propagate(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const Ref<Transform>& parent = object.m_Transform->m_Parent;
    // A root takes its state from the scene, any other object from its parent. The object must
    // therefore be attached, and the parent's flag must be set before its children are visited.
    const bool above = parent ? parent->m_SceneObject->m_Active : object.m_Scene->m_Running;
    const bool active = above && object.m_ActiveSelf && !object.m_Dying;
    // If the result is the same, nothing changes for the descendants either, and the walk ends
    // here.
    if (std::exchange(object.m_Active, active) == active) {
        return;
    }
    ChangeStructure(object);
    for (const auto& component : object.m_Components) {
        // Parents are listed before their children, and their hooks run in that order.
        affected.emplace_back(component);
        if (!active) {
            component->StopRoutines();
        }
    }
    for (const Ref<Transform>& child : object.m_Transform->m_Children) {
        Propagate(*child->m_SceneObject, affected);
    }
}

void World::SettleAll(const std::vector<Ref<SceneObject>>& objects) {
    // All flags first, so that a hook finds the whole tree in its new state.
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& object : objects) {
        Propagate(*object, affected);
    }
    for (const Ref<Component>& component : affected) {
        // An earlier hook may have destroyed this component.
        if (component) {
            Settle(*component);
        }
    }
}

void World::Settle(SceneObject& object) {
    SettleAll({object});
    // The new parent hears of the child only when the child's own components are up to date.
    if (const Ref<Transform>& parent = object.m_Transform->m_Parent) {
        Notify(*parent->m_SceneObject, Notice::ChildrenChanged);
    }
}

void World::Settle(Component& component) {
    // Asked twice, because `WhenCreated` may switch the object off or destroy the component.
    const auto mayLive = [&] {
        return component.m_SceneObject && component.m_SceneObject->m_Active && !component.m_Dying;
    };
    // Creation needs an active object but not an enabled component, and it happens once. The flag
    // is set before the call, so that settling again from within the hook does not repeat it.
    if (mayLive() && !std::exchange(component.m_Created, true)) {
        Call(component, &Component::WhenCreated);
    }
    const bool live = mayLive() && component.m_Enabled;
    // The new state is stored before the hooks run; without a change there is nothing to call.
    if (std::exchange(component.m_Live, live) == live) {
        return;
    }
    if (component.m_SceneObject) {
        ChangeStructure(*component.m_SceneObject);
    } else {
        ++m_StructureChanges;
    }
    // A component that has started before returns to the frame lists directly, a new one waits for
    // `RunStarts`. One that is disabled stays listed until `RunHook` drops it.
    if (live && component.m_Started) {
        Enlist(component);
    } else if (live) {
        m_Unstarted.emplace_back(component);
    }
    Call(component, live ? &Component::WhenEnabled : &Component::WhenDisabled);
}

void World::Enlist(Component& component) {
    for (int hook = 0; hook < FrameHookCount; ++hook) {
        // Skips hooks that are unused or already listed. With unused 010 and listed 001, only bit
        // 2, the fixed step, is added.
        if (!((component.m_UnusedHooks | component.m_ListedHooks) & 1 << hook)) {
            component.m_ListedHooks |= 1 << hook;
            m_Hooked[hook].emplace_back(component);
        }
    }
}

void World::Notify(const SceneObject& object, Notice notice) {
    // In the order of `Notice`, whose value is the index.
    constexpr void (Component::* Hooks[])() = {&Component::WhenRectResized, &Component::WhenChildrenChanged,
                                               &Component::WhenParentChanged};
    // By index, since a hook may add or remove components of this very object.
    for (std::size_t index = 0; index < object.m_Components.size(); ++index) {
        if (Component& component = *object.m_Components[index]; component.m_Live) {
            Call(component, Hooks[static_cast<int>(notice)]);
        }
    }
}

SceneObject& World::CloneShape(SceneObject& original, Copies& copies) {
    SceneObject& copy = NewObject(original.m_Name, original.m_Transform.Is<RectTransform>());
    copy.m_Tag = original.m_Tag;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copies.emplace_back(&original, &copy);
    for (const auto& component : original.m_Components) {
        // `NewObject` has made the transform already, so only the others are created.
        if (component != original.m_Components.front()) {
            if (!component->GetClass()) {
                throw ArgumentError(component->ClassName() + " cannot be cloned: give it an ENGINE_CLASS.");
            }
            Adopt(copy, ClassRef(component->GetClass()).Create<Component>());
        }
        // Pairs each original with its copy, the transform included. Fields are copied later, when
        // all pairs are known.
        copies.emplace_back(component.get(), copy.m_Components.back().get());
    }
    for (const Ref<Transform>& child : original.m_Transform->m_Children) {
        // The child's copy starts as a root of the workshop and moves below its parent here. The
        // scene is not used when there is a parent.
        Attach(CloneShape(*child->m_SceneObject, copies), copy.m_Transform, nullptr);
    }
    return copy;
}

Object* World::Clone(SceneObject& root, Object& original) {
    Copies copies;
    CloneShape(root, copies);
    const std::unordered_map<Object*, Object*> copyOf(copies.begin(), copies.end());
    // A reference to something inside the cloned tree is turned to its copy, and one to anything
    // outside stays. A button that points to its own label gets the copied label, but keeps
    // pointing to the same camera elsewhere.
    const Remap remap = [&](Object* target) {
        const auto found = copyOf.find(target);
        return found == copyOf.end() ? target : found->second;
    };
    for (const auto& [source, copy] : copies) {
        source->GetClass()->CopyFields(copy, source, remap);
    }
    // A second loop, so that each component finds the fields of the whole clone filled in.
    for (const auto& [source, copy] : copies) {
        Catching("the settings of a clone", [&] { copy->WhenSettingsChanged(); });
    }
    // The counterpart of what was asked for, which may be a component of `root` rather than `root`
    // itself.
    return remap(&original);
}

void World::RunStarts() {
    // Components that a start brings to life are started in the same call.
    while (!m_Unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(m_Unstarted, {})) {
            // A component that was disabled and enabled again before its start is listed twice;
            // `m_Started` lets only one entry through. One that is not live is dropped here and
            // listed anew when it is enabled.
            if (component && component->m_Live && !std::exchange(component->m_Started, true)) {
                Enlist(*component);
                Call(*component, &Component::WhenStarted);
            }
        }
    }
}

void World::RunHook(FrameHook hook) {
    constexpr void (Component::* Hooks[])() = {&Component::EveryFrame, &Component::AfterEveryFrame,
                                               &Component::EveryFixedStep};
    std::vector<Ref<Component>>& list = m_Hooked[hook];
    // The count is fixed at the beginning, so components enlisted by a hook wait for the next
    // round. The index stays valid if the list grows and moves in memory.
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index].Get(); component && component->m_Live) {
            Call(*component, Hooks[hook]);
        }
    }
    // Pruned after the calls, so that entries do not shift during the loop. Clearing the bit lets
    // `Enlist` add the component again later. One that was disabled and enabled again within the
    // round keeps both its entry and its bit.
    std::erase_if(list, [bit = 1 << hook](const Ref<Component>& component) {
        const bool stays = component && component->m_Live && !(component->m_UnusedHooks & bit);
        if (component && !stays) {
            component->m_ListedHooks &= ~bit;
        }
        return !stays;
    });
}

void World::RunDestruction() {
    // Hooks that run during destruction may doom more, which goes in the same call.
    while (!m_Doomed.empty()) {
        for (const Ref<Object>& doomed : std::exchange(m_Doomed, {})) {
            if (const Ref<SceneObject> object = doomed.As<SceneObject>()) {
                Destroy({object});
            } else if (const Ref<Component> component = doomed.As<Component>()) {
                Destroy(*component);
            }
        }
    }
}

void World::SayFarewell(Component& component) {
    // Makes the farewell happen once, and makes `Settle` disable the component, so `WhenDisabled`
    // comes before `WhenDestroyed`. A component that was never created gets neither.
    if (!std::exchange(component.m_Dying, true)) {
        component.StopRoutines();
        Settle(component);
        if (component.m_Created) {
            Call(component, &Component::WhenDestroyed);
        }
    }
}

void World::Destroy(Component& component) {
    SayFarewell(component);
    // Keeps the component alive until the end of this function, after the list has given it up.
    const auto memory = std::static_pointer_cast<Component>(component.shared_from_this());
    component.MarkDestroyed();
    RemoveFirst(component.m_SceneObject->m_Components, memory);
}

void World::Destroy(const std::vector<Ref<SceneObject>>& roots) {
    for (const Ref<SceneObject>& root : roots) {
        // Marking the roots is enough: `Propagate` then turns everything below them inactive, and
        // all components are disabled before the first one hears `WhenDestroyed`.
        root->m_Dying = true;
    }
    SettleAll(roots);

    // A farewell may move an object out of the tree, which saves it, or into the tree, which dooms it.
    const auto isDue = [](const Ref<Component>& component) {
        // Due is a component that has not had its farewell and has a dying object at or above it.
        const Transform* above = component->m_Dying ? nullptr : component->GetTransform().Get();
        while (above && !above->m_SceneObject->m_Dying) {
            above = above->m_Parent.Get();
        }
        return above != nullptr;
    };
    // Lists the trees anew until a pass finds nobody due, since each farewell may have moved
    // objects in or out.
    for (bool anyLeft = true; std::exchange(anyLeft, false);) {
        std::vector<Ref<SceneObject>> objects;
        for (const Ref<SceneObject>& root : roots) {
            ListSubtree(*root, Search::IncludeInactive, objects);
        }
        for (const Ref<Component>& component : ComponentsOf(objects)) {
            if (isDue(component)) {
                SayFarewell(*component);
                anyLeft = true;
            }
        }
    }
    for (const Ref<SceneObject>& root : roots) {
        // A farewell may already have destroyed this root.
        if (root) {
            Detach(*root);
            Release(*root);
        }
    }
}

void World::Release(SceneObject& object) {
    // Children go first, from a list that the parent no longer holds.
    for (const Ref<Transform>& child : std::exchange(object.m_Transform->m_Children, {})) {
        Release(*child->m_SceneObject);
    }
    object.MarkDestroyed();
    for (const auto& component : object.m_Components) {
        component->MarkDestroyed();
    }
    // The list is emptied before the components' destructors run, and likewise the map entry is
    // taken out before the object is freed. `object` must not be used after that.
    std::exchange(object.m_Components, {});
    m_Objects.extract(&object);
}

template <class... Arguments>
void World::Announce(void (Component::*hook)(Arguments...), Arguments... arguments) {
    for (const Ref<Component>& component : ComponentsOf(Scenes::AllObjects())) {
        // Asks for created, not live, so disabled components on active objects are told too.
        if (component && component->m_Created) {
            Call(*component, hook, arguments...);
        }
    }
}

void World::AnnouncePause(bool paused) {
    Announce(&Component::WhenPaused, paused);
}

void World::AnnounceFocus(bool focused) {
    Announce(&Component::WhenFocusChanged, focused);
}

void World::AnnounceQuit() {
    Announce(&Component::WhenQuitting);
}

void World::Clear() {
    // Hooks may open new scenes while the old ones go, so this repeats until none is left. The
    // workshop is in the list as well.
    while (!m_Scenes.empty()) {
        Unload({m_Scenes.begin(), m_Scenes.end()});
    }
    // What is still queued belongs to objects that are gone.
    m_Unstarted.clear();
    m_Doomed.clear();
    for (auto& list : m_Hooked) {
        list.clear();
    }
}

} // namespace Engine
