#pragma once

#include "framework/screens/ScreenView.h"

namespace Zelkra {

/// The templates of views, by their classes.
using ScreenPrefabs = Engine::OrderedMap<Engine::ClassRef, Engine::Ref<Engine::SceneObject>>;

/// Finds the templates of views that do not stand in the scene.
class IScreenLoader {
public:
    virtual ~IScreenLoader() = default;
    virtual ScreenPrefabs GetScreenPrefabs() const = 0;
};

/// A list of view templates.
class ScreenViewsInResources final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ScreenViewsInResources>& type);
    /// The first of the content, if any.
    static Engine::Ref<ScreenViewsInResources> Instance();

    std::vector<Engine::Ref<ScreenView>> Screens;
};

/// Takes the templates from the `ScreenViewsInResources`.
class ScreenResurcesLoader final : public virtual IScreenLoader {
public:
    ScreenPrefabs GetScreenPrefabs() const override;
};

/// Takes, for every class with a `ViewAttribute`, the prefab at its path; an empty entry where there is none.
class ProjectAssemblyScreenLoader final : public virtual IScreenLoader {
public:
    /// By their load order.
    static std::vector<Engine::ClassRef> GetScreenTypes();
    ScreenPrefabs GetScreenPrefabs() const override;
};

namespace ScreenManagerHelper {
/// The classes that have or inherit a `ViewAttribute`.
std::vector<Engine::ClassRef> GetScreens();
} // namespace ScreenManagerHelper

namespace ScreenLoaderFactory {
std::unique_ptr<IScreenLoader> Get();
}

} // namespace Zelkra
