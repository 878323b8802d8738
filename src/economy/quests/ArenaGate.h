#pragma once

#include "framework/core/Services.h"
#include "framework/events/IEventAggregator.h"
#include "profile/ProfileEvents.h"
#include "profile/progress/IBattleProgressService.h"

namespace Dorevi {

/// Keeps goals idle until the player has left the first arena. Falling back into it does not close the gate again.
class ArenaGate {
public:
    static bool IsPassed(const BattleProgressState& progress) {
        return std::max(progress.ArenaProgres.ArenaRank, progress.ArenaProgres.MaxArenaReached) > 0;
    }

    /// Calls `check` after every battle and every change of rank, until the gate has opened.
    template <class Owner>
    void Watch(Zelkra::IGameContext& context, Owner* owner, std::function<void()> check) {
        m_Progress = context.ServiceLocator().Require<IBattleProgressService>();
        const auto whileClosed = [this, check = std::move(check)] {
            if (!m_Open) {
                check();
            }
        };
        m_Progress->OnProgressChanged.Subscribe(owner, whileClosed);
        context.ServiceLocator().Require<Zelkra::IEventAggregator>()->Register<PlayerMovedArenaRankEvent>(owner,
                                                                                                          whileClosed);
    }

    /// True only for the one call that opens it.
    bool TryOpen() { return !m_Open && (m_Open = IsPassed(m_Progress->Progress())); }
    bool IsOpen() const { return m_Open; }

private:
    Engine::Ref<IBattleProgressService> m_Progress;
    bool m_Open = false;
};

} // namespace Dorevi
