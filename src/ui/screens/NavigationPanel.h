#pragma once

#include "framework/screens/IScreenManager.h"

namespace Engine {
class Button;
}

namespace Dorevi {

class IBattleProgressService;

/// One tab. The button of the current one is not interactable.
struct NavigationItem {
    static void Describe(Engine::Class<NavigationItem>& type);

    void SetCurrent(bool current) const;

    Engine::Ref<Engine::Button> Button; ///< Its place among its siblings is the tab's index.
    Engine::ClassRef Screen;
    bool Unlocked = true;
    int UnlockRank = 0;                           ///< Of the highest arena reached.
    Engine::Ref<Engine::SceneObject> WhenCurrent; ///< Optional, as is the next.
    Engine::Ref<Engine::SceneObject> WhenLocked;  ///< Stands in for the button.
};

class INavigationTabService : public virtual Zelkra::IService,
                              public virtual IInitializableContext,
                              public virtual Zelkra::IStarteable {
public:
    virtual Engine::Ref<Engine::SceneObject> PanelObject() const = 0;
    virtual std::vector<NavigationItem>& GetNavigators() = 0;
    /// Shows the tabs that are unlocked.
    virtual void RefreshNavigators() = 0;
    /// The same, after unlocking exactly those of that rank and below.
    virtual void RefreshNavigators(int arenaRank) = 0;
    virtual void Hide(bool animate) = 0;
    virtual void Show() = 0;
};

/// The bar of tabs at the bottom of the main screens.
class NavigationPanel final : public Engine::Component, public virtual INavigationTabService {
public:
    static void Describe(Engine::Class<NavigationPanel>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    Engine::Ref<Engine::SceneObject> PanelObject() const override { return GetSceneObject(); }
    std::vector<NavigationItem>& GetNavigators() override { return m_Navigators; }
    void RefreshNavigators() override;
    void RefreshNavigators(int arenaRank) override;
    void Hide(bool animate) override;
    void Show() override;

    void NavigationClick(const NavigationItem& button);
    void Navigate(int activeIndex);

private:
    void ScreenChanged(const Zelkra::ScreenChangeArgs& change);
    void MarkTabOf(const Zelkra::ScreenView& view);
    void SetVisible(bool visible, bool animate);

    std::vector<Engine::ClassRef> m_PanelHideScreens;
    std::vector<NavigationItem> m_Navigators;
    int m_ActiveIndex = 0;
    bool m_Visible = true;
    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
    Engine::Ref<IBattleProgressService> m_BattleProgressService;
};

} // namespace Dorevi
