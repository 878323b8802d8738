/*
 * Gathers the view templates that the manager creates its screens from. The factory prefers an
 * explicit list from the content; if that is missing or empty, it falls back on the classes that
 * carry a ViewAttribute and looks up each one's prefab by path. Both loaders return a map from
 * class to template.
 */
#include "framework/screens/ScreenLoaders.h"

using namespace Engine;

namespace Zelkra {
namespace {

const ViewAttribute* AttributeOf(ClassRef type) {
    return type.Info()->FindAttachment<ViewAttribute>();
}

} // namespace

void ScreenViewsInResources::Describe(Class<ScreenViewsInResources>& type) {
    type.Field("Screens", &ScreenViewsInResources::Screens);
}
ENGINE_CLASS(ScreenViewsInResources, Asset);

Ref<ScreenViewsInResources> ScreenViewsInResources::Instance() {
    const auto all = Content::All<ScreenViewsInResources>();
    return all.empty() ? nullptr : all.front();
}

// Needs the list asset to exist, which the factory checks before it chooses this loader.
ScreenPrefabs ScreenResurcesLoader::GetScreenPrefabs() const {
    ScreenPrefabs prefabs;
    for (const Ref<ScreenView>& view : ScreenViewsInResources::Instance()->Screens) {
        // A class can have only one template, so a second entry throws instead of replacing the
        // first.
        if (!prefabs.TryAdd(view->GetClass(), view->GetSceneObject())) {
            throw ArgumentError("Two templates of " + view->ClassName() + " are listed.");
        }
    }
    return prefabs;
}

std::vector<ClassRef> ProjectAssemblyScreenLoader::GetScreenTypes() {
    std::vector<ClassRef> types = ScreenManagerHelper::GetScreens();
    // The attribute can be read without a check, since GetScreens keeps only classes that have
    // one.
    SortBy(types, [](ClassRef type) { return AttributeOf(type)->LoadOrder; });
    return types;
}

ScreenPrefabs ProjectAssemblyScreenLoader::GetScreenPrefabs() const {
    ScreenPrefabs prefabs;
    for (const ClassRef type : GetScreenTypes()) {
        prefabs[type] = Content::Find<SceneObject>(AttributeOf(type)->PrefabPath);
    }
    return prefabs;
}

std::vector<ClassRef> ScreenManagerHelper::GetScreens() {
    const std::vector<const ClassInfo*> all = ClassInfo::All();
    return Filtered(std::vector<ClassRef>(all.begin(), all.end()), [](ClassRef type) { return AttributeOf(type); });
}

std::unique_ptr<IScreenLoader> ScreenLoaderFactory::Get() {
    // An asset with no screens counts as absent, so an empty list does not suppress the lookup by
    // attribute.
    if (const auto registry = ScreenViewsInResources::Instance(); registry && !registry->Screens.empty()) {
        return std::make_unique<ScreenResurcesLoader>();
    }
    return std::make_unique<ProjectAssemblyScreenLoader>();
}

} // namespace Zelkra
