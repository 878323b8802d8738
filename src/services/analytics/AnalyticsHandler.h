#pragma once

#include "framework/persistence/MigrationMonoPersistentObject.h"

namespace Zelkra {
class GameCurrency;
class IEventAggregator;
class ScreenView;
struct ScreenChangeArgs;
} // namespace Zelkra

namespace Dorevi {

class ArenaObjectRepository;

class ICombatStateMachine;
class IDoreviPlayer;
class IPlayerDorevi;
struct AfterFightResultEvent;
struct CombatStartedEvent;
struct PlayerCardsChangedEvent;
struct PlayerMovedArenaRankEvent;
struct RewardedEventRequestParams;

struct AdImpression {
    static void Describe(Engine::Class<AdImpression>& type);

    std::string AdUnit; ///< The placement.
    int Count = 0;      ///< Of the rewarded videos that were asked for there.
};

struct AdImpressionsData {
    static void Describe(Engine::Class<AdImpressionsData>& type);

    std::vector<AdImpression> Data;
};

/// Turns what happens in the game into the events of `AnalyticsWrapper`, so that no other code need know of them.
/// It starts after the profile.
class AnalyticsHandler final : public MigrationMonoPersistentObject<AdImpressionsData>,
                               public virtual Zelkra::IService,
                               public virtual IInitializableContext,
                               public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<AnalyticsHandler>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

private:
    void OnLoadSuccessful(AdImpressionsData data) override { m_RewardedVidoeConuts = std::move(data); }
    void OnMigratedLoaded(AdImpressionsData data) override { m_RewardedVidoeConuts = std::move(data); }
    void OnLoadUnSuccessful() override { m_RewardedVidoeConuts = {}; }
    std::optional<AdImpressionsData> OnSave() override { return m_RewardedVidoeConuts; }

    void WatchProfile(Zelkra::IEventAggregator& events);
    /// Those that are owned now.
    void WatchHeroes();
    void WatchBattles(Zelkra::IEventAggregator& events);
    void WatchChests();
    void WatchShop(Zelkra::IEventAggregator& events);
    void WatchQuestsAndTutorials(Zelkra::ILocator<Zelkra::IService>& services);

    void OnPlayerCardsEvent(const PlayerCardsChangedEvent& event);
    void ArenaMove(const PlayerMovedArenaRankEvent& move);
    void OnCombatStart(const CombatStartedEvent& start);
    void OnCombatEnd();
    Engine::Task<> OnCombatFinshed(AfterFightResultEvent fight);
    void ScreenChange(const Zelkra::ScreenChangeArgs& change);
    void OnShowRewarded(const RewardedEventRequestParams& request);

    Engine::Ref<ArenaObjectRepository> m_ArenaLevels;
    std::vector<Engine::Ref<Zelkra::GameCurrency>> m_Currencies; ///< Running short of these is reported.

    AdImpressionsData m_RewardedVidoeConuts;
    Engine::Ref<Zelkra::ScreenView> m_TopView;
    Engine::Ref<IDoreviPlayer> m_Caster; ///< The player's side, during a battle.
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<ICombatStateMachine> m_CombatStateMachine;
};

} // namespace Dorevi
