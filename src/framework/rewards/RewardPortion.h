#pragma once

#include "framework/persistence/PersistentObject.h"
#include "framework/timers/BasicManagedTimer.h"

namespace Zelkra {

/// One reward of a set that is handed out over time.
struct RewardPortion {
    bool Expired = false; ///< Its wait is over.
    bool Claimed = false;
    int Index = 0;    ///< Its position in the set.
    int RewardId = 0; ///< The id of what it gives.
};

/// A portion with a wait of its own.
class RewardPortionTimer : public BasicManagedTimer, public RewardPortion {
public:
    using BasicManagedTimer::BasicManagedTimer;

    void PauseTimer() { m_Manager->PauseTimer(*this); }
    void OnExpired(Engine::TimeSpan timeFromExpired) override;
};

struct RewardPortionData {
    static void Describe(Engine::Class<RewardPortionData>& type);
    static RewardPortionData Of(const RewardPortion& portion);

    RewardPortion ToPortion() const;

    int Index = 0;
    int RewardId = 0;
    bool Claimed = false;
    bool Expired = false;
    bool Active = false; ///< Its wait was started.
};

struct TimedRewardsData {
    static constexpr auto PreferredDestination = PersistentDataDestination::Local;
    static void Describe(Engine::Class<TimedRewardsData>& type);

    std::vector<RewardPortionData> Portions;
    int ActivePortion = 0; ///< -1 during the wait for the next set.
};

} // namespace Zelkra
