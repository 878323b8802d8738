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

    /// Ends in the frame after its next close, or after it is destroyed. A cancellation ends all the waits for this
    /// showing, normally, and leaves it open.
    virtual Engine::Task<> WaitForClose(Engine::CancellationToken cancelToken = {});
    /// Has `onClosed` run once, at its next close, in place of any earlier one.
    void WhenClosed(CloseNotice onClosed) { m_OnClosed = std::move(onClosed); }

    bool IsOpening() const { return m_Phase == Phase::Opening; }
    /// Ends in the frame after it has stopped opening: it is open, or closing, or hidden, or destroyed.
    Engine::Task<> WaitWhileOpening();
    bool IsClosing() const { return m_Phase == Phase::Closing; }

    // For the manager.
    void FadeIn(std::function<void()> onCompete);
    void FadeOut(std::function<void()> onCompete);
    /// Ends this showing without the animation, or without the rest of it. The manager has hidden the popup.
    void EndShowing();

protected:
    /// Once for each showing, when it has been hidden, in whatever way it was closed.
    virtual void OnClosed() {}
    /// Ends the waits for this showing's close at once, as a close would; later waits are for the next close.
    void EndWaitsForClose() { std::exchange(m_Close, {}).SetResult(); }

    Engine::Ref<Engine::Transform> m_Panel;

private:
    enum class Phase { Hidden, Opening, Open, Closing };

    void EnterPhase(Phase phase);
    /// Returns the phase it leaves.
    Phase SetPhase(Phase phase);
    void StopAnimations();
    void NotifyClosed();

    void WhenDestroyed() override;

    Phase m_Phase = Phase::Hidden;
    Engine::TaskSource<> m_Close;        ///< Ends at the next close; a fresh one after each.
    Engine::TaskSource<> m_PhaseChanged; ///< Ends at the next change of phase; a fresh one after each.
    CloseNotice m_OnClosed;
    std::vector<Engine::Tween> m_Animations;
    Engine::Ref<Engine::Transform> m_TapShield;
};

} // namespace Zelkra
