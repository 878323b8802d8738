#pragma once

#include "framework/screens/IScreenManager.h"
#include "framework/screens/ScreenComponentsLayout.h"

namespace Engine {
class Image;
class Material;
class Sprite;
} // namespace Engine

namespace Zelkra {

/// How a view opens. Its class attaches it, and subclasses inherit it:
/// `type.Attach(ViewAttribute{.PrefabPath = "QuestsPopup", .IsPopup = true, .HideScreensUnder = true})`.
struct ViewAttribute {
    std::string PrefabPath; ///< Used only for a view that does not stand in the scene.
    bool IsPopup = false;
    bool HideScreensUnder = false;
    int LoadOrder = 1;
};

/// What the game may offer unasked around a view. Its class attaches it beside its `ViewAttribute`, and subclasses
/// inherit it: `type.Attach(ViewAttribute{...}).Attach(PromotionAttribute{.KeepsOffersOff = true})`.
struct PromotionAttribute {
    bool KeepsOffersOff = false;  ///< Nothing is offered over it.
    bool OffersOnLeaving = false; ///< Leaving it is a moment to offer something.
};

class ScreenInitException : public Engine::Error {
public:
    using Error::Error;
};

class IScreenView {
public:
    virtual ~IScreenView() = default;

    virtual void InitScreen(std::vector<std::any> initParams) = 0;
    virtual void InitScreen(ScreenParams initParams) = 0;
    /// Throws if the class has none.
    virtual const ViewAttribute& GetAttribute() const = 0;
    virtual Engine::Ref<Engine::Image> RenderBackground() = 0;
};

/// The base of every screen and popup. It starts when it is first opened; a subclass that overrides `WhenStarted` calls
/// this one first.
class ScreenView : public Engine::Component, public virtual IScreenView {
public:
    static void Describe(Engine::Class<ScreenView>& type);

    void InitScreen(std::vector<std::any> initParams) override;
    void InitScreen(ScreenParams initParams) override;
    const ViewAttribute& GetAttribute() const override;
    /// Gives the background a blurred picture of the game as it is now.
    Engine::Ref<Engine::Image> RenderBackground() override;

    /// The image on its own object, if any.
    Engine::Ref<Engine::Image> Background() const;
    /// Shows the picture of another view's background.
    void SetBackground(const Engine::Ref<Engine::Image>& other);

    void SetParent(Engine::Ref<IScreenManager> manager) { m_ScreenManager = std::move(manager); }
    /// Runs `action` now if the view has started, or else two frames after it does, even if it is hidden by then.
    void EnsureAfterStartRun(std::function<void()> action);

    /// Once, when the manager has set it up.
    virtual void OnCreate() {}
    virtual void Back();
    virtual void OptionsClick() {}

    template <class T>
    Engine::Ref<T> GetScreenComponent(std::string_view componentName = {}) const {
        return m_ScreenLayout ? m_ScreenLayout->GetScreenComponent<T>(componentName) : nullptr;
    }

    Engine::Event<Engine::Ref<ScreenView>> OnBackClick;

protected:
    virtual void Init(const std::vector<std::any>& initParams) {}
    virtual void Init(const ScreenParams& initParams) {}

    /// Throws `ScreenInitException` unless the parameters are a `T`.
    template <class T>
    static T& CheckParams(const ScreenParams& initParams) {
        T* typed = dynamic_cast<T*>(initParams.get());
        return typed ? *typed : throw WrongParams(typeid(T), initParams.get());
    }

    void WhenStarted() override;

    Engine::Ref<IScreenManager> m_ScreenManager;

private:
    static ScreenInitException WrongParams(const std::type_info& wanted, const ScreenInitParams* found);

    void InitializeComponents();
    Engine::Task<> AfterStartExecutions();

    Engine::Ref<ScreenComponentsLayout> m_ScreenLayout;
    std::shared_ptr<Engine::Sprite> m_BackgroundPicture;
    std::shared_ptr<Engine::Material> m_ShaderedMaterial;
    std::vector<std::function<void()>> m_StartExecutions;
    bool m_Started = false;
};

} // namespace Zelkra
