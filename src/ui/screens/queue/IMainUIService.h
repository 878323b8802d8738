#pragma once

#include "framework/core/Services.h"

namespace Zelkra {
class ScreenView;
}

namespace Dorevi {

/// Every command is also an `Engine::Object`.
class IAsyncCommand {
public:
    virtual ~IAsyncCommand() = default;

    /// Whether it waits for a moment of calm after the last command, or the last change of view.
    virtual bool UseCommandSafeZone() const = 0;
    /// The token is cancelled at the time-out; the queue waits all the same. False asks for another turn.
    virtual Engine::Task<bool> Process(Engine::CancellationToken cancelToken) = 0;
};

class IAsyncScreenCommand : public virtual IAsyncCommand {
public:
    virtual bool IsPopup() const = 0;
};

/// The queue through which goes every view that the game opens by itself, rather than in answer to a tap.
class IMainUIService : public virtual Zelkra::IService {
public:
    /// The picture behind battles, which would cover the map.
    virtual void ShowBackground(bool show) = 0;
    /// `timeout` is in real seconds, from when the command begins.
    virtual void Enqueue(std::shared_ptr<IAsyncScreenCommand> command, float timeout) = 0;
    /// Whether no command begins while that view is on top.
    virtual bool IsBlockedBy(const Zelkra::ScreenView& view) const = 0;
};

} // namespace Dorevi
