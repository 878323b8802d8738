#pragma once

#include "framework/screens/ScreenLoaders.h"

namespace Zelkra {

class BasePopupScreen;

/// Finds, makes, opens and closes the views below one canvas, and sends the Back key to the top one.
class ScreenManager : public Engine::Component, public virtual IScreenManager {
public:
    static void Describe(Engine::Class<ScreenManager>& type);

    void Setup(Engine::Color fadeColor, Zelkra::FadeType fadingType, Engine::Ref<Engine::Canvas> canvas);
    void FillPrefabs(ScreenPrefabs prefabs) { m_Prefabs = std::move(prefabs); }

    Engine::Ref<ScreenView> CurrentScreen() const override;
    Zelkra::FadeType FadeType() const override { return m_FadingType; }
    Engine::Ref<Engine::Canvas> Canvas() const override { return m_Canvas; }
    Engine::Color GetFadeColor(float alfa) const override { return m_FadeColor.WithAlpha(alfa); }
    /// Every view that it knows, in the order in which it learnt of them.
    const std::vector<Engine::Ref<ScreenView>>& Views() const { return m_ScreenList; }

    using IScreenManager::ClosePopup;
    using IScreenManager::ShowScreen;
    using IScreenManager::ShowScreenDelayed;
    Engine::Ref<ScreenView> ShowScreen(Engine::ClassRef screen, ScreenParams initParams = {},
                                       bool directionForward = true) override;
    Engine::Ref<ScreenView> ShowScreenDelayed(Engine::ClassRef screen, float delay, ScreenParams initParams) override;
    void CloseAllPopups() override;
    void CloseLastPopup() override;
    void ClosePopup(Engine::ClassRef type) override;
    void PreInstantiateScreens(const std::vector<Engine::Ref<ScreenView>>& templates) override;

    static inline Engine::StaticEvent<Engine::Ref<ScreenView>> OnViewInitialised;
    static inline Engine::StaticEvent<> OnManagerInitialised;

protected:
    void WhenCreated() override;
    /// Sets up the listed views, or else makes all that the loader knows, if it is asked to.
    void WhenStarted() override;
    virtual void OnInitialized();
    virtual void SetupNewPrefab(ScreenView& newView);

    std::vector<Engine::Ref<ScreenView>> m_ScreenList;

private:
    using Popup = Engine::Ref<BasePopupScreen>;

    void EveryFrame() override;
    void ClosePopupThatIs(Engine::TypeTest wanted) override;

    Engine::Ref<ScreenView> InstantiateScreen(Engine::ClassRef screen);
    Engine::Ref<ScreenView> InstantiateScreenPrefab(const Engine::Ref<Engine::SceneObject>& prefab);
    Engine::Ref<ScreenView> GetView(Engine::ClassRef screen);
    /// The view, with its parameters.
    Engine::Ref<ScreenView> Prepare(Engine::ClassRef screen, ScreenParams initParams);

    void Open(const Engine::Ref<ScreenView>& view, bool directionForward);
    void OpenPopup(const Popup& popup);
    void PopupFadeInFinish(const Popup& popup);
    void OpenScreen(const Engine::Ref<ScreenView>& screen, bool directionForward);

    void ProcessClosePopup(const Popup& popup);
    void Hide(const Popup& popup);
    void FinishClosing(const Popup& popup);
    void OnPopupClosed();
    bool IsAnyPopup(bool (BasePopupScreen::*inPhase)() const) const;
    void ScreenChange(Engine::Ref<ScreenView> from, Engine::Ref<ScreenView> to);
    void NavigationBackClicked();

    Engine::Color m_FadeColor = Engine::Color::Black();
    Zelkra::FadeType m_FadingType = FadeType::ImageFade;
    bool m_InstantiateScreens = false;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<ScreenView> m_CurrentScreenItemView;
    std::vector<Popup> m_OpenedPopupDictionary; ///< The stack, from the lowest up.
    ScreenPrefabs m_Prefabs;
    Engine::Ref<Engine::Image> m_PopupBackground; ///< Holds the picture that stacked popups share.
};

} // namespace Zelkra
