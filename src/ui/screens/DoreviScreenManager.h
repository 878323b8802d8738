#pragma once

#include "framework/screens/ScreenManager.h"

namespace Dorevi {

class NavigationPanel;

/// The game's screen manager. It takes the views that stand below its canvas through the life of a service: those that
/// are an `IInitializableContext`, `IStarteable` or `IUpdateable` are initialised, started and updated, shown or not.
class DoreviScreenManager final : public Zelkra::ScreenManager,
                                  public virtual IInitializableContext,
                                  public virtual Zelkra::IStarteable,
                                  public virtual Zelkra::IUpdateable {
public:
    static void Describe(Engine::Class<DoreviScreenManager>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;
    void OnUpdate() override;
    void DeInitialize() override;

    void DeactivateScreens();

private:
    void WhenCreated() override;
    /// Start-up runs from `Initialize` instead.
    void WhenStarted() override {}
    void OnInitialized() override;
    void SetupNewPrefab(Zelkra::ScreenView& newView) override;

    std::vector<Engine::Ref<Zelkra::ScreenView>> ViewsBelowCanvas() const;
    void InitializeScreenComponent(Engine::Ref<Engine::SceneObject> instance);
    void RaisePanel();

    Engine::Ref<NavigationPanel> m_Panel;
    Engine::Ref<IDoreviGameContext> m_Context;
    std::vector<Engine::Ref<Zelkra::IUpdateable>> m_ScreenUpdates;
};

} // namespace Dorevi
