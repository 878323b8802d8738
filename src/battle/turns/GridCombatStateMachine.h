#pragma once

#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/RetryableCancellationTokenSource.h"
#include "framework/core/Services.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class GridEffects;
class IObstacleGenerator;
class IUnitGenerator;
class ObstaclePrefab;

/// The battle's controller, on the same object as the generator of units and obstacles.
///
/// It has no frame loop: a battle is one loop of tasks, which hands the units of each round to their sides one by one.
class GridCombatStateMachine final : public Engine::Component,
                                     public virtual ICombatStateMachine,
                                     public virtual Zelkra::IService,
                                     public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<GridCombatStateMachine>& type);

    void Initialize(IDoreviGameContext& context) override;

    const CellList& Cells() const override { return m_Cells; }
    Engine::Ref<Engine::Transform> GridRoot() const override { return m_CellParent; }
    const UnitList& Units() const override { return m_Units; }
    const std::vector<Engine::Ref<ObstaclePrefab>>& Obstacles() const { return m_Obstacles; }
    Engine::Ref<IUnit> CurrentPlayingUnit() const override { return m_CurrentPlayingUnit; }
    std::shared_ptr<CellGridState> State() const override { return m_State; }
    void TransitionState(std::shared_ptr<CellGridState> state) override;

    Engine::Ref<IDoreviPlayer> CurrentPlayer() const override { return GetPlayer(m_CurrentPlayerNumber); }
    int CurrentPlayerNumber() const override { return m_CurrentPlayerNumber; }
    bool IsHumanPlayerTurn() const override { return m_CurrentPlayerNumber == 0; }
    bool BattleFinished() const override;
    int CurrentTurn() const override { return m_CurrentTurn; }
    Engine::Ref<IDoreviPlayer> GetPlayer(int playerNumber) const override;
    UnitList& CurrentTurnQeueu() override { return m_CurrentTurnQeueu; }
    int GetStartingPlayer(int turn) const override;
    UnitList GetTurnOrder(int startingPlayer) const override;

    void SetupCombat(PlayerSetups players, Engine::Ref<ArenaObject> arena) override;
    void StartGame() override;
    void EndTurn() override;
    void Restart() override;
    void Clear() override;
    void Cancel() override;

    void Pass() override;
    Engine::Task<> Skip(bool useEffect, bool userSkiped) override;
    bool Passable(Engine::Ref<IUnit> unit) const override;
    void ReplacePlayer(std::shared_ptr<IPlayerBrain> playerBrain, int playerNumber) override;

    /// Ends the play of that unit from outside its brain, with the hero's effects after it. Ignored unless it is on
    /// turn.
    Engine::Task<> UnitFinished(Engine::Ref<IUnit> sender, Engine::CancellationToken token = {});
    static bool IsPointerOverUIObject();
    void SetClickable(bool registerClicks) override { m_Clickable = registerClicks; }
    void OnUIClick() override;
    void OnSpellClicked(Engine::Ref<DynamicHeroSpell> spell, Engine::Ref<IDoreviPlayer> player) override;

    CombatEndedEvent GetPartialResult() const override;
    PlayerResult* GetPartialResult(int player) override;

    Engine::CancellationToken BattleToken() const override { return m_Battle.Token(); }
    Engine::Task<> Wait(float seconds, Engine::CancellationToken token = {}) override;

private:
    /// How far the play of the unit on turn has come.
    enum class PlayPhase { Between, BeforeEffects, Brain, Skipping };

    // Setting up and ending a battle.
    void CollectCells();
    void PopulateField();
    void CreateResults();
    void AddUnit(const Engine::Ref<IUnit>& unit);
    void DestroyUnit(const Engine::Ref<IUnit>& unit);
    void ClearCells();
    std::shared_ptr<IPlayerSetup> SetupOf(int playerNumber) const;
    void CheckBattleFinished();
    void GameFinished();
    void OnGameEnd();

    void OnCellClicked(Engine::Ref<Cell> cell);
    void OnUnitClicked(Engine::Ref<IUnit> unit);
    void OnUnitAttacked(Engine::Ref<IUnit> defender, AttackEventArgs attack);
    void OnUnitDestroyed(Engine::Ref<IUnit> unit, UnitDiedEventArgs death);
    void OnSpellCast(Engine::Ref<IDoreviPlayer> player, Engine::Ref<DynamicHeroSpell> spell);

    /// What is asked of the play that runs, to be done where the loop catches its cancellation.
    enum class PlayRequest {
        Wait,         ///< The unit waits; it is back in the queue already.
        Skip,         ///< The unit gave up its action, and has been counted.
        SwapBrain,    ///< Its side has a new brain, which plays the same unit.
        UnitFinished, ///< The unit was finished from outside its brain.
        NewRound,     ///< The round was ended from outside; the queue is the next round's.
    };
    static const char* NameOf(PlayRequest request);

    // Rounds and plays, in GridCombatRounds.cpp.
    /// Starts a round: its queue, and `TurnSarted`. Gives the seconds before its first unit.
    float NextTurn(bool startingTurn);
    /// Ends the round, and with it the battle if one side is left. Whether the battle goes on.
    bool EndRound();
    /// The one loop of a battle: plays unit after unit and round after round, until the battle is over or left. The
    /// first unit comes after `delay` seconds.
    Engine::Task<> NextUnit(float delay);
    /// Asks the loop to choose again; starts it if it does not run.
    void GoOn(PlayRequest request, float delay);
    /// Queues the request and cancels the running play.
    void Interrupt(PlayRequest request);
    /// Whether it was queued; it is not any more.
    bool TakeRequest(PlayRequest request);
    void ClearCancelToken();
    Engine::Task<bool> SelectNextUnitAsync(float delay);
    Engine::Task<> PlayCurrent();
    Engine::Task<> PlayerPlay(Engine::Ref<IDoreviPlayer> player);
    /// Ends the round of the unit on turn, if it still lives.
    void CountPlay();
    bool CurrentUnitLives() const;
    bool IsPlayRunning() const { return m_CancellactionTokenSource && !m_CancellactionTokenSource->IsCanceled(); }
    bool AwaitsOrders() const;

    float m_StartDelay = 1; ///< Seconds before the first unit of every round but the first.
    float m_EndDelay = 1;   ///< Seconds from the end of a battle to its announcement.
    Engine::Ref<GridEffects> m_Effects;
    bool m_DebugMode = false; ///< The cells show their coordinates.
    Engine::Ref<Engine::Transform> m_CellParent;

    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IUnitGenerator> m_UnitGenerator;
    Engine::Ref<IObstacleGenerator> m_ObstacleGenerator;
    CellList m_Cells;

    PlayerSetups m_Players;
    Engine::Ref<ArenaObject> m_Arena;
    UnitList m_Units;
    std::vector<Engine::Ref<ObstaclePrefab>> m_Obstacles;
    GameResult m_Result;
    Engine::CancellationSource m_Battle;
    bool m_AlreadyFinished = false;
    bool m_EndIsDue = false; ///< A battle was set up whose end has not been announced.
    Engine::Tween m_EndAnnouncement;

    int m_CurrentTurn = 0;
    UnitList m_CurrentTurnQeueu;
    int m_UnitsPlayed = 0; ///< In this round, and still alive.
    Engine::Ref<IUnit> m_CurrentPlayingUnit;
    int m_CurrentPlayerNumber = -1;
    std::optional<RetryableCancellationTokenSource>
        m_CancellactionTokenSource;      ///< Present exactly while the loop of plays runs; cancelled by a request.
    std::vector<PlayRequest> m_Requests; ///< Made of the play that runs, in order.
    PlayPhase m_Phase = PlayPhase::Between;

    std::shared_ptr<CellGridState> m_State;
    bool m_Clickable = true;
};

} // namespace Dorevi
