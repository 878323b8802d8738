#pragma once

#include "framework/core/Services.h"

namespace Engine {
class Canvas;
}

namespace Zelkra {

class ScreenView;

/// The base of the parameters that a view is shown with.
struct ScreenInitParams {
    virtual ~ScreenInitParams() = default;
};
using ScreenParams = std::shared_ptr<ScreenInitParams>;

/// How one `FadeableScreenView` gives way to the next.
enum class FadeType { ImageFade, MoveScreen };
ENGINE_ENUM(FadeType, ImageFade, MoveScreen);

/// The report that follows the closing of a popup names the uncovered view twice.
struct ScreenChangeArgs {
    Engine::Ref<ScreenView> From; ///< Empty for the first screen.
    Engine::Ref<ScreenView> To;
};

/// Keeps one current screen and a stack of popups above it. A view is one object that is reused for every showing.
///
/// A popup is reported as soon as it is shown, but joins the stack only when its opening animation has ended, and stays
/// there until its closing animation has.
class IScreenManager : public virtual IService {
public:
    /// The top of the stack, or else the screen.
    virtual Engine::Ref<ScreenView> CurrentScreen() const = 0;
    virtual Zelkra::FadeType FadeType() const = 0;
    virtual Engine::Ref<Engine::Canvas> Canvas() const = 0;
    virtual Engine::Color GetFadeColor(float alfa) const = 0;

    /// The view gets the parameters even if it is open already.
    virtual Engine::Ref<ScreenView> ShowScreen(Engine::ClassRef screen, ScreenParams initParams = {},
                                               bool directionForward = true) = 0;
    /// Hands over the parameters now, and opens the view after `delay` seconds of game time.
    virtual Engine::Ref<ScreenView> ShowScreenDelayed(Engine::ClassRef screen, float delay,
                                                      ScreenParams initParams) = 0;

    template <class T>
    Engine::Ref<T> ShowScreen(ScreenParams initParams = {}, bool directionForward = true) {
        return ShowScreen(Engine::ClassRef::Of<T>(), std::move(initParams), directionForward).template As<T>();
    }
    template <class T>
    Engine::Ref<T> ShowScreenDelayed(float delay, ScreenParams initParams = {}) {
        return ShowScreenDelayed(Engine::ClassRef::Of<T>(), delay, std::move(initParams)).template As<T>();
    }

    virtual void CloseAllPopups() = 0;
    virtual void CloseLastPopup() = 0;
    /// The lowest popup of exactly that class.
    virtual void ClosePopup(Engine::ClassRef type) = 0;
    /// The lowest popup that is a `T`.
    template <class T>
    void ClosePopup() {
        ClosePopupThatIs(Engine::TypeTest::For<T>());
    }

    /// Makes the views of these templates, in place of those that start-up would look for.
    virtual void PreInstantiateScreens(const std::vector<Engine::Ref<ScreenView>>& templates) = 0;

    bool Active = false; ///< For callers; the manager itself ignores it.
    bool PreventEscapeClick = false;

    Engine::Event<Engine::Ref<ScreenView>> OnBackClick; ///< That of any view.
    Engine::Event<const ScreenChangeArgs&> OnScreenChange;

private:
    virtual void ClosePopupThatIs(Engine::TypeTest wanted) = 0;
};

} // namespace Zelkra
