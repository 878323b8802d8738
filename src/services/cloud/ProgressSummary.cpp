/*
 * Collects four facts about the profile from four services: arena rank, end of the last session,
 * battles fought and whether anything was bought. `Initialize` fetches the services once and must
 * run first; `AddToSummary` then reads their current values at each call.
 */
#include "economy/shop/IDoreviShopDataService.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/settings/IGameSessionService.h"
#include "profile/statistics/TrackingStatistics.h"
#include "services/cloud/IFirebaseDBService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Tells the cloud record how far this profile has come.
class ProgressSummary final : public Component,
                              public virtual IProfileSummarySource,
                              public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override {
        m_Progress = context.ServiceLocator().Require<IBattleProgressService>();
        m_Session = context.ServiceLocator().Require<IGameSessionService>();
        m_Statistics = context.ServiceLocator().Require<IGameStatsTrackingService>();
        m_Shop = context.ServiceLocator().Require<IDoreviShopDataService>();
    }

    void AddToSummary(ProfileSummary& summary) const override {
        const TrackingStatistics& stats = m_Statistics->GameStats();
        // `Info` is replaced as a whole, so anything put there before is lost. The sum is made in
        // 64 bits, so that two large counts cannot overflow an int: 2 billion won and 1 billion
        // lost give 3 billion.
        summary.Info = {.ArenaRank = m_Progress->ArenaRank(),
                        .LastSessionEnded = m_Session->Session().LastSessionEnded,
                        .BattlesPlayed = std::int64_t{stats.BattlesWon} + stats.BattlesLost};
        summary.Payer = m_Shop->Data().Purchases > 0;
    }

private:
    Ref<IBattleProgressService> m_Progress;
    Ref<IGameSessionService> m_Session;
    Ref<IGameStatsTrackingService> m_Statistics;
    Ref<IDoreviShopDataService> m_Shop;
};
ENGINE_CLASS(ProgressSummary, Component);

} // namespace Dorevi
