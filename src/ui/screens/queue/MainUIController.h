#pragma once

#include "framework/screens/IScreenManager.h"
#include "ui/screens/queue/CommandQueue.h"
#include "ui/screens/queue/OwedRewards.h"

namespace Zelkra {
class IEventAggregator;
class ISpecialOffersAggregator;
} // namespace Zelkra

namespace Dorevi {

class ArenaLeadearboardRewardsConfig;
class ICameraEffectService;
class IOfferWallRewardService;
class IPlayerSettingsService;
class IRewardChestService;
struct LeaderboardFinishedArgs;
struct BattleProgressState;
struct PlayerMovedArenaRankEvent;
struct RewardsAcquiredEvent;

/// Turns what happens in the game into commands, and runs them while the player is free to look. The game's first view
/// comes from here, so it starts after the screen manager.
class MainUIController final : public Engine::Component,
                               public virtual IMainUIService,
                               public virtual IInitializableContext,
                               public virtual Zelkra::IStarteable,
                               public virtual Zelkra::IUpdateable {
public:
    static void Describe(Engine::Class<MainUIController>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;
    void OnUpdate() override;
    void DeInitialize() override { m_Queue->TakeWaiting(); }

    void ShowBackground(bool show) override;
    void Enqueue(std::shared_ptr<IAsyncScreenCommand> command, float timeout) override;
    bool IsBlockedBy(const Zelkra::ScreenView& view) const override;

private:
    template <class Command, class... Arguments>
    void Enqueue(float timeout, Arguments&&... arguments) {
        Enqueue(std::make_shared<Command>(*m_Context, std::forward<Arguments>(arguments)...), timeout);
    }

    void ScreenChanged(const Zelkra::ScreenChangeArgs& change);
    void OnGetOfferwallCredits(std::int64_t credits, std::int64_t totalCredits);
    void ArenaChange(const PlayerMovedArenaRankEvent& move);
    void LeagueEnded(LeaderboardFinishedArgs result);
    void OnRewardsAcquired(const RewardsAcquiredEvent& acquired);
    void ProgressChanged(const BattleProgressState& progress);

    void CollectOwed(OwedRewards& owed) const;

    std::vector<Engine::ClassRef> m_PopupBlockingScreens; ///< Nothing begins over a view of exactly such a class.
    Engine::Ref<Engine::SceneObject> m_Background;
    Engine::Ref<ArenaLeadearboardRewardsConfig> m_LeagueRewards;

    const std::shared_ptr<CommandQueue> m_Queue = std::make_shared<CommandQueue>();
    bool m_ScreenBlocks = false; ///< A dialog over a battle is still the battle.
    bool m_CanShowScreens = true;
    std::vector<std::shared_ptr<IAsyncScreenCommand>> m_Delayed; ///< Made, but not yet in the queue.
    std::shared_ptr<OwedRewardsLedger> m_Ledger;
    std::vector<Engine::Ref<IRewardDebtor>> m_OwingPopups;
    Engine::Ref<IDoreviGameContext> m_Context;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<ICameraEffectService> m_CameraEffects;
    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
    Engine::Ref<IPlayerSettingsService> m_PlayerSettings;
    Engine::Ref<Zelkra::ISpecialOffersAggregator> m_SpecialOffers;
    Engine::Ref<IOfferWallRewardService> m_OfferWallRewards;
    Engine::Ref<IRewardChestService> m_ChestService;
};

} // namespace Dorevi
