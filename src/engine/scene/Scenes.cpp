/*
 * Offers scene loading, lookup and listing as free functions that keep no state of their own and
 * work on the current `World`. `Load` starts a coroutine that builds the scene after one frame and
 * swaps it in after another, while the lookups go through `All`.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Library.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

namespace Engine::Scenes {
namespace {

Task<Ref<Scene>> LoadOverFrames(std::string name, LoadMode mode, std::shared_ptr<float> share) {
    World& world = World::Current();
    co_await NextFrame();
    // The objects exist from here on, but no hook runs before `Run`.
    const Ref<Scene> scene = Library::Current().BuildScene(name);
    *share = 0.9f;

    co_await NextFrame();
    if (mode == LoadMode::Single) {
        // The new scene is not running yet, so `LoadedScenes` leaves it out and it survives this.
        // It becomes the active one before `Run`, so that hooks which create objects find it in
        // place.
        world.Unload(world.LoadedScenes());
        world.SetActiveScene(scene);
    }
    world.Run(*scene);
    *share = 1;
    co_return scene;
}

} // namespace

SceneLoad Load(std::string name, LoadMode mode) {
    SceneLoad load;
    load.Loaded = LoadOverFrames(std::move(name), mode, load.Share);
    return load;
}

Task<> Unload(Ref<Scene> scene) {
    co_await NextFrame();
    if (scene) {
        World::Current().Unload({scene});
    }
}

Ref<Scene> Find(std::string_view name) {
    const std::vector<Ref<Scene>> all = All();
    // `found` points into `all`, so the list must outlive it.
    const Ref<Scene>* found = FindIf(all, [&](const Ref<Scene>& scene) { return scene->Name() == name; });
    return found ? *found : nullptr;
}

std::vector<Ref<Scene>> All() {
    std::vector<Ref<Scene>> all = World::Current().LoadedScenes();
    all.push_back(Persistent());
    return all;
}

Ref<Scene> Active() {
    return World::Current().ActiveScene();
}

void SetActive(Ref<Scene> scene) {
    World::Current().SetActiveScene(std::move(scene));
}

Ref<Scene> Persistent() {
    return World::Current().PersistentScene();
}

void KeepAcrossLoads(SceneObject& object) {
    // Moves the root, because a child cannot leave its parent's scene alone.
    World::Current().Attach(*object.GetTransform()->Root()->GetSceneObject(), nullptr, Persistent());
}

std::vector<Ref<SceneObject>> AllObjects(Search search) {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Scene>& scene : All()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            ListSubtree(*root, search, objects);
        }
    }
    return objects;
}

std::uint64_t ChangeCount() {
    return World::Current().Changes();
}

void MarkChanged() {
    World::Current().CountChange();
}

std::uint64_t StructureCount() {
    return World::Current().StructureChanges();
}

} // namespace Engine::Scenes
