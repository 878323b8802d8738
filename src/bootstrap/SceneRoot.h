#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

using ServiceList = std::vector<Engine::Ref<Zelkra::IService>>;

/// Brings the services of one scene into the game. It lies on a root object, and a scene has at most one.
class ISceneRoot {
public:
    virtual ~ISceneRoot() = default;

    /// The services that it registers itself, after its installers have registered theirs.
    virtual ServiceList RegisteringServices() const = 0;
    /// Collects the services and installers, as soon as the scene has loaded.
    virtual void ProcessObjects() = 0;
    virtual void RegisterServices(Zelkra::IDependencyManager<Zelkra::IService>& manager) = 0;
};

/// Takes the services and installers among the components of `SceneObjects`; without that list, of its own children.
class SceneRoot : public Engine::Component, public virtual ISceneRoot {
public:
    static void Describe(Engine::Class<SceneRoot>& type);

    ServiceList RegisteringServices() const override { return m_Services; }
    void ProcessObjects() override;
    void RegisterServices(Zelkra::IDependencyManager<Zelkra::IService>& manager) override;

private:
    std::optional<std::vector<Engine::Ref<Engine::SceneObject>>> m_SceneObjects;
    std::vector<Engine::Ref<IServiceInstaller>> m_Installers;
    ServiceList m_Services;
};

/// Also registers, initialises and starts assets. One that is not what its list asks for is passed over.
class ScriptableBoothstrapSceneRoot final : public SceneRoot,
                                            public virtual IInitializableContext,
                                            public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<ScriptableBoothstrapSceneRoot>& type);

    ServiceList RegisteringServices() const override;
    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

private:
    using Assets = std::vector<Engine::Ref<Engine::Asset>>;

    Assets m_PriorityScriptableServices; ///< Registered before the components.
    Assets m_ScriptableServices;         ///< Registered after them.
    Assets m_InitializableScriptableAssets;
    Assets m_StartableScriptableAsset;
};

/// Also registers, initialises and starts the components of further objects.
class MonoBoothstrapSceneRoot final : public SceneRoot,
                                      public virtual IInitializableContext,
                                      public virtual Zelkra::IStarteable,
                                      public virtual Zelkra::IUpdateable {
public:
    static void Describe(Engine::Class<MonoBoothstrapSceneRoot>& type);

    ServiceList RegisteringServices() const override;
    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;
    /// The context never calls this: only services get frames.
    void OnUpdate() override;

private:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    Objects m_MonoServices;
    Objects m_InitializableMonoObjects;
    Objects m_StartableMonoObject;
    Objects m_UpdatableMonoObject;
    std::vector<Engine::Ref<Zelkra::IStarteable>> m_Starteables;
    std::vector<Engine::Ref<Zelkra::IUpdateable>> m_Updatables;
};

} // namespace Dorevi
