#pragma once

#include "framework/screens/ScreenView.h"

namespace Zelkra {

/// The base of every popup: a panel that springs up over a blurred picture of the game. It takes no tap and no Back
/// key while it opens or closes.
class BasePopupScreen : public ScreenView {
public:
    using CloseNotice = std::function<void(Engine::Ref<BasePopupScreen>)>;

    static void Describe(Engine::Class<BasePopupScreen>& type);

    /// Closes it.
    void Back() override;
    /// Closes the top popup if the pointer is over no part of the interface.
    void ColiderHide();

    /// Ends within a frame of its next close. A cancellation ends all its waits, normally, and leaves it open.
    virtual Engine::Task<> WaitForClose(Engine::CancellationToken cancelToken = {});
    /// Has `onClosed` run once, at its next close, in place of any earlier one.
    void WhenClosed(CloseNotice onClosed) { m_OnClosed = std::move(onClosed); }

    bool IsOpening() const { return m_Phase == Phase::Opening; }
    bool IsClosing() const { return m_Phase == Phase::Closing; }

    // For the manager.
    void FadeIn(std::function<void()> onCompete);
    void FadeOut(std::function<void()> onCompete);
    /// Ends this showing without the animation, or without the rest of it. The manager has hidden the popup.
    void EndShowing();

protected:
    /// Once for each showing, when it has been hidden, in whatever way it was closed.
    virtual void OnClosed() {}

    Engine::Ref<Engine::Transform> m_Panel;
    bool m_Opened = false; ///< A close is awaited.

private:
    enum class Phase { Hidden, Opening, Open, Closing };

    void EnterPhase(Phase phase);
    void StopAnimations();
    void NotifyClosed();

    Phase m_Phase = Phase::Hidden;
    int m_Closes = 0;
    CloseNotice m_OnClosed;
    std::vector<Engine::Tween> m_Animations;
    Engine::Ref<Engine::Transform> m_TapShield;
};

} // namespace Zelkra
