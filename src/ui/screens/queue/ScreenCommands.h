/*
 * Supplies the basic commands for the queue: show a screen, show a popup, or wait. Process in the
 * first two calls the virtual ShowScreen, which derived commands can override to fill the view.
 * Each returns true once done, so CommandQueue does not queue it again and starts its pause.
 */
#pragma once

#include "framework/screens/BasePopupScreen.h"
#include "ui/screens/queue/IMainUIService.h"

namespace Dorevi {

// Done as soon as the screen has been asked for; unlike a popup, it does not hold the queue.
template <class T>
class ShowScreenCommand : public Engine::Object, public virtual IAsyncScreenCommand {
public:
    explicit ShowScreenCommand(IDoreviGameContext& context)
        : m_ScreenManager(context.ServiceLocator().Require<Zelkra::IScreenManager>()) {}

    bool UseCommandSafeZone() const override { return true; }
    bool IsPopup() const override { return false; }
    Engine::Task<bool> Process(Engine::CancellationToken cancelToken) override {
        ShowScreen();
        co_return true;
    }

protected:
    virtual Engine::Ref<T> ShowScreen() { return m_ScreenManager->template ShowScreen<T>(); }

    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
};

/// Holds the queue until its popup is closed, or its time is out.
template <class T>
class ShowPopupCommand : public ShowScreenCommand<T> {
public:
    using ShowScreenCommand<T>::ShowScreenCommand;

    bool IsPopup() const override { return true; }
    Engine::Task<bool> Process(Engine::CancellationToken cancelToken) override {
        co_await this->ShowScreen()->WaitForClose(cancelToken);
        // A popup left to time out is closed here, and the command still counts as done, so it is
        // not shown a second time.
        if (cancelToken.IsCanceled()) {
            OnCancelled();
        }
        co_return true;
    }

protected:
    /// The time is out.
    virtual void OnCancelled() { this->m_ScreenManager->template ClosePopup<T>(); }
};

/// Holds the queue for some real seconds, and fails if its time is out before that.
class WaitForCommand final : public Engine::Object, public virtual IAsyncScreenCommand {
public:
    explicit WaitForCommand(float waitTime) : m_WaitTime(waitTime) {}

    // Begins without the queue's 0.3 s pause, so the wait is not lengthened by it.
    bool UseCommandSafeZone() const override { return false; }
    bool IsPopup() const override { return false; }
    Engine::Task<bool> Process(Engine::CancellationToken cancelToken) override {
        co_await Engine::DelaySeconds(m_WaitTime, cancelToken);
        co_return true;
    }

private:
    float m_WaitTime;
};

} // namespace Dorevi
