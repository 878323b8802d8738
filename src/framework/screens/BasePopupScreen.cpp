/*
 * Moves a popup through its phases by scaling the panel and fading the background, and wakes
 * whoever waits on it. FadeIn leads from opening to open; FadeOut and EndShowing both lead to
 * hidden and then to NotifyClosed. Waiters hang on two task sources, each swapped for a fresh one
 * before the old one is completed, so that a wait begun by a woken listener belongs to the next
 * change.
 */
#include "framework/screens/BasePopupScreen.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "framework/core/extensions/MonoExtensions.h"

using namespace Engine;

namespace Zelkra {
namespace {

// In seconds.
constexpr float PanelInTime = 0.45f;
constexpr float PanelOutTime = 0.3f;
constexpr float BackgroundInTime = 0.3f;
constexpr float BackgroundOutTime = 0.6f;

} // namespace

void BasePopupScreen::Describe(Class<BasePopupScreen>& type) {
    type.Required("Panel", &BasePopupScreen::m_Panel).Method("ColiderHide", &BasePopupScreen::ColiderHide);
}
ENGINE_CLASS(BasePopupScreen, ScreenView);

void BasePopupScreen::Back() {
    m_ScreenManager->ClosePopup(GetClass());
}

void BasePopupScreen::ColiderHide() {
    if (!Input::IsPointerOverInterface()) {
        m_ScreenManager->CloseLastPopup();
    }
}

Task<> BasePopupScreen::WaitForClose(CancellationToken cancelToken) {
    if (m_Close.IsDone()) {
        m_Close = {}; // A cancelled wait ended it; this one is for the next close.
    }
    // The source of this showing: a cancellation ends its waits, and none of a later showing.
    const TaskSource<> close = m_Close;
    cancelToken.Register([close] { close.SetResult(); });
    co_await close.GetTask();
    // The waiter goes on from the frame loop, never from inside the close.
    co_await NextFrame();
}

// Destruction wakes both kinds of waiter but runs neither OnClosed nor the notice.
// WaitWhileOpening rereads IsDestroyed only when the phase source ends, so that source must be
// completed here too.
void BasePopupScreen::WhenDestroyed() {
    ScreenView::WhenDestroyed();
    EndWaitsForClose();
    std::exchange(m_PhaseChanged, {}).SetResult();
}

void BasePopupScreen::FadeIn(std::function<void()> onCompete) {
    StopAnimations();
    EnterPhase(Phase::Opening);
    if (const Ref<Image> background = Background()) {
        background->SetAlpha(0);
        m_Animations.push_back(Tweens::Fade(background, 1, BackgroundInTime));
    }
    m_Panel->SetLocalScale(0);
    const Tween growing = Tweens::Scale(m_Panel, 1, PanelInTime).SetEase(Ease::OutBack).SetOwner(this);
    m_Animations.push_back(growing.OnComplete([this, onCompete = std::move(onCompete)] {
        EnterPhase(Phase::Open);
        onCompete();
    }));
}

void BasePopupScreen::FadeOut(std::function<void()> onCompete) {
    if (IsOpening()) {
        StopAnimations();
    }
    // A popup that is already hidden keeps its phase, so the callback below will not report a
    // second close.
    if (m_Phase != Phase::Hidden) {
        EnterPhase(Phase::Closing);
    }
    if (const Ref<Image> background = Background()) {
        m_Animations.push_back(Tweens::Fade(background, 0, BackgroundOutTime));
    }
    const Tween shrinking = Tweens::Scale(m_Panel, 0, PanelOutTime).SetOwner(this);
    // Completion depends on the panel alone: it comes after 0.3 s, although the background's fade
    // is set for 0.6 s.
    m_Animations.push_back(shrinking.OnComplete([this, onCompete = std::move(onCompete)] {
        // If FadeOut ran twice, the first callback leaves Closing and notifies; the second leaves
        // Hidden and stays silent.
        const bool wasShown = SetPhase(Phase::Hidden) != Phase::Hidden;
        onCompete();
        if (wasShown) {
            NotifyClosed();
        }
    }));
}

void BasePopupScreen::EndShowing() {
    StopAnimations();
    SetPhase(Phase::Hidden);
    NotifyClosed();
}

// The phase is stored before the source is completed, so a woken waiter reads the new one.
BasePopupScreen::Phase BasePopupScreen::SetPhase(Phase phase) {
    const Phase left = std::exchange(m_Phase, phase);
    std::exchange(m_PhaseChanged, {}).SetResult();
    return left;
}

Task<> BasePopupScreen::WaitWhileOpening() {
    while (IsOpening() && !IsDestroyed()) {
        co_await m_PhaseChanged.GetTask();
    }
    // The manager takes it on the stack after the phase has changed, in the same callback.
    co_await NextFrame();
}

void BasePopupScreen::EnterPhase(Phase phase) {
    SetPhase(phase);
    if (!m_TapShield) {
        const Ref<SceneObject> shield = SceneObject::CreateRect("TapShield", GetTransform());
        shield->AddComponent<Image>()->SetColor(Color::Clear());
        MonoExtensions::SetFillParent(shield->GetRect());
        m_TapShield = shield->GetTransform();
    }
    // The clear image must be the last sibling to lie over the panel and catch its taps; only the
    // open phase switches it off.
    m_TapShield->SetAsLastSibling();
    m_TapShield->SetObjectActive(phase != Phase::Open);
}

void BasePopupScreen::StopAnimations() {
    for (const Tween& animation : std::exchange(m_Animations, {})) {
        animation.Kill();
    }
}

// The source and the notice are taken out first, so a notice set by OnClosed or by the notice
// itself is kept for the next close. Waiters are released last, after both have run.
void BasePopupScreen::NotifyClosed() {
    const TaskSource<> close = std::exchange(m_Close, {});
    const CloseNotice notice = std::exchange(m_OnClosed, nullptr);
    Catching("the closing of a popup", [this] { OnClosed(); });
    if (notice) {
        notice(this);
    }
    close.SetResult();
}

} // namespace Zelkra
