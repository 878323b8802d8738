// The rounds of `GridCombatStateMachine`: who plays when, and how a play is interrupted.
//
// One loop plays a whole battle (`NextUnit`). Whoever wants the running play to end early queues a request and
// cancels the play's token (`Interrupt`); the loop takes the requests where it catches that cancellation. The states
// and requests are drawn as a table in docs/battle.md.

#include "battle/turns/GridCombatStateMachine.h"

#include "battle/turns/GridEffects.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/turns/IPlayerSetup.h"
#include "battle/turns/input/CellGridState.h"
#include "battle/units/IUnit.h"
#include "framework/core/time/TaskHelper.h"
#include "framework/logging/Logging.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<GridCombatStateMachine>();

/// Seconds from an interrupted play to the next.
constexpr float RetryDelay = 0.1f;

} // namespace

const char* GridCombatStateMachine::NameOf(PlayRequest request) {
    switch (request) {
    case PlayRequest::Wait:
        return "wait";
    case PlayRequest::Skip:
        return "skip";
    case PlayRequest::SwapBrain:
        return "swap the brain";
    case PlayRequest::UnitFinished:
        return "unit finished";
    case PlayRequest::NewRound:
        return "new round";
    }
    return "?";
}

Task<> GridCombatStateMachine::Wait(float seconds, CancellationToken token) {
    const CancellationToken battle = BattleToken();
    co_await TaskHelper::DelayScaled(seconds, token);
    battle.ThrowIfCanceled();
}

int GridCombatStateMachine::GetStartingPlayer(int turn) const {
    return (turn + 1) % CountOf(m_Players);
}

UnitList GridCombatStateMachine::GetTurnOrder(int startingPlayer) const {
    UnitList waiting = m_Units;
    SortByDescending(waiting, &IUnit::Initiative);
    UnitList order;
    for (int player = startingPlayer; !waiting.empty(); player = (player + 1) % CountOf(m_Players)) {
        const float fastest = waiting.front()->Initiative();
        const auto next = std::ranges::find_if(waiting, [&](const Ref<IUnit>& unit) {
            return unit->Initiative() == fastest && unit->PlayerNumber() == player;
        });
        if (next != waiting.end()) {
            order.push_back(*next);
            waiting.erase(next);
        }
    }
    return order;
}

float GridCombatStateMachine::NextTurn(bool startingTurn) {
    m_UnitsPlayed = 0;
    ++m_CurrentTurn;
    for (const auto& setup : m_Players) {
        setup->Player()->OnNewTurn(this);
    }
    m_CurrentTurnQeueu = GetTurnOrder(GetStartingPlayer(m_CurrentTurn));
    for (const Ref<IUnit>& unit : m_CurrentTurnQeueu) {
        unit->OnTurnStart();
    }
    TurnSarted.Raise();
    return startingTurn ? 0 : m_StartDelay;
}

bool GridCombatStateMachine::EndRound() {
    TransitionState(std::make_shared<CellGridStateTurnChanging>(this));
    if (BattleFinished() || m_Units.empty()) {
        GameFinished();
        return false;
    }
    TurnEnded.Raise();
    return true;
}

void GridCombatStateMachine::EndTurn() {
    if (EndRound()) {
        GoOn(PlayRequest::NewRound, NextTurn(false));
    }
}

void GridCombatStateMachine::GoOn(PlayRequest request, float delay) {
    if (m_CancellactionTokenSource) {
        Interrupt(request);
    } else {
        NextUnit(delay);
    }
}

void GridCombatStateMachine::Interrupt(PlayRequest request) {
    m_Requests.push_back(request);
    m_CancellactionTokenSource->CancelAndRetry(true);
}

bool GridCombatStateMachine::TakeRequest(PlayRequest request) {
    return std::erase(m_Requests, request) > 0;
}

Task<> GridCombatStateMachine::NextUnit(float delay) {
    // Once this is cancelled the machine may be running another battle, and this loop must touch nothing.
    const CancellationToken battle = BattleToken();
    while (!battle.IsCanceled() && !m_AlreadyFinished) {
        m_CancellactionTokenSource.emplace();
        bool unitsLeft = true;
        try {
            unitsLeft = co_await SelectNextUnitAsync(delay);
            if (unitsLeft) {
                co_await PlayCurrent();
            }
            delay = 0;
        } catch (const Canceled&) {
            // By the requests below, or by the end of the battle.
            delay = RetryDelay;
        } catch (...) {
            // A faulty play costs its unit the action, but must not freeze the battle.
            ReportError(std::current_exception(), "a unit's play");
            if (!battle.IsCanceled()) {
                m_Clickable = true;
                CountPlay();
            }
            delay = RetryDelay;
        }
        if (battle.IsCanceled()) {
            co_return;
        }
        // Each request has done its part already: a waiting unit is back in the queue, a skipped or finished one has
        // been counted, a new round has its queue. What is left for the loop is to choose again.
        for (const PlayRequest request : m_Requests) {
            s_Log.Debug("NextUnit: the play was interrupted: {0}", NameOf(request));
        }
        ClearCancelToken();
        if (!unitsLeft && !m_AlreadyFinished) {
            if (!EndRound()) {
                co_return;
            }
            delay = NextTurn(false);
        }
    }
}

void GridCombatStateMachine::ClearCancelToken() {
    m_CancellactionTokenSource.reset();
    m_Requests.clear();
    m_Phase = PlayPhase::Between;
}

Task<bool> GridCombatStateMachine::SelectNextUnitAsync(float delay) {
    if (m_CurrentTurnQeueu.empty() || BattleFinished()) {
        co_return false;
    }
    const CancellationToken token = m_CancellactionTokenSource->Token();
    co_await Wait(delay);
    token.ThrowIfCanceled();
    if (m_CurrentTurnQeueu.empty()) {
        co_return false;
    }
    m_CurrentPlayingUnit = m_CurrentTurnQeueu.front();
    m_CurrentTurnQeueu.erase(m_CurrentTurnQeueu.begin());
    s_Log.Info("Play unit {0} Player {1}", m_CurrentPlayingUnit->Name(), m_CurrentPlayingUnit->PlayerNumber());
    UnitChanged.Raise();
    token.ThrowIfCanceled();
    co_return true;
}

Task<> GridCombatStateMachine::PlayCurrent() {
    const Ref<IUnit> unit = m_CurrentPlayingUnit;
    m_CurrentPlayerNumber = unit->PlayerNumber();
    const Ref<IDoreviPlayer> player = CurrentPlayer();

    CancellationToken token = m_CancellactionTokenSource->Token();
    m_Phase = PlayPhase::BeforeEffects;
    co_await player->OnBeforeUnitPlayAsync(this, unit, token);
    token.ThrowIfCanceled();

    m_Phase = PlayPhase::Brain;
    co_await PlayerPlay(player);
    token = m_CancellactionTokenSource->Token();
    s_Log.Debug("Player {0} finished play cancellation {1}", player->PlayerNumber(), token.IsCanceled());
    token.ThrowIfCanceled();

    m_Phase = PlayPhase::Between;
    if (CurrentUnitLives()) {
        co_await player->OnAfterUnitPlayAsync(this, unit, token);
        token.ThrowIfCanceled();
        CountPlay();
    }
}

Task<> GridCombatStateMachine::PlayerPlay(Ref<IDoreviPlayer> player) {
    const CancellationToken battle = BattleToken();
    for (;;) {
        bool interrupted = false;
        try {
            co_await player->Play(this, m_CancellactionTokenSource->Token());
        } catch (const Canceled&) {
            interrupted = true;
        }
        battle.ThrowIfCanceled();
        // The one request taken here: any other is left to the loop, which chooses the next unit.
        if (m_AlreadyFinished || !TakeRequest(PlayRequest::SwapBrain)) {
            co_return;
        }
        // What else was asked of the old brain's play is dropped with it.
        ClearCancelToken();
        m_CancellactionTokenSource.emplace();
        m_Phase = PlayPhase::Brain;
        // The old brain may have seen the action through, and then the new one has nothing left to do.
        if (!interrupted || !CurrentUnitLives()) {
            co_return;
        }
        s_Log.Debug("Player {0} cancelled retrying play", player->PlayerNumber());
    }
}

bool GridCombatStateMachine::CurrentUnitLives() const {
    return Contains(m_Units, m_CurrentPlayingUnit) && m_CurrentPlayingUnit->Alive();
}

void GridCombatStateMachine::CountPlay() {
    if (CurrentUnitLives()) {
        m_CurrentPlayingUnit->OnTurnEnd();
        ++m_UnitsPlayed;
    }
}

bool GridCombatStateMachine::AwaitsOrders() const {
    return IsPlayRunning() && m_Phase == PlayPhase::Brain && CurrentPlayer()->AwaitsOrders();
}

bool GridCombatStateMachine::Passable(Ref<IUnit>) const {
    return !m_CurrentTurnQeueu.empty() && !m_CurrentTurnQeueu.front()->Passed();
}

void GridCombatStateMachine::Pass() {
    if (m_CurrentTurnQeueu.empty() || !AwaitsOrders()) {
        return;
    }
    const Ref<IUnit> unit = m_CurrentPlayingUnit;
    unit->OnUnitPassed();
    m_Effects->PlayWaitEffect(*unit);
    // Of those who wait, the last to decide plays first.
    m_CurrentTurnQeueu.insert(std::ranges::find_if(m_CurrentTurnQeueu, &IUnit::Passed), unit);
    Interrupt(PlayRequest::Wait);
    UnitPassed.Raise({unit, m_UnitsPlayed + IndexOf(m_CurrentTurnQeueu, unit)});
}

Task<> GridCombatStateMachine::Skip(bool useEffect, bool userSkiped) {
    const bool inPlay = IsPlayRunning() && (m_Phase == PlayPhase::BeforeEffects || m_Phase == PlayPhase::Brain);
    if (!m_Clickable || !inPlay || (useEffect && userSkiped && !AwaitsOrders())) {
        co_return;
    }
    m_Clickable = false;
    m_Phase = PlayPhase::Skipping;
    const Ref<IUnit> unit = m_CurrentPlayingUnit;
    if (useEffect) {
        co_await Wait(userSkiped ? m_Effects->PlayUserSkipEffect(*unit) : m_Effects->PlaySkipEffect(*unit));
    }
    co_await unit->OnUnitFinished(false);
    CountPlay();
    if (IsPlayRunning()) {
        Interrupt(PlayRequest::Skip);
    }
    m_Clickable = true;
}

Task<> GridCombatStateMachine::UnitFinished(Ref<IUnit> sender, CancellationToken token) {
    if (BattleFinished()) {
        co_return;
    }
    if (sender != m_CurrentPlayingUnit) {
        s_Log.Info("{0} finished, but is not the unit on turn", sender->Identification());
        m_Clickable = true;
        co_return;
    }
    m_Clickable = false;
    co_await GetPlayer(sender->PlayerNumber())->OnAfterUnitPlayAsync(this, sender, token);
    CountPlay();
    m_Clickable = true;
    GoOn(PlayRequest::UnitFinished, 0);
}

void GridCombatStateMachine::ReplacePlayer(std::shared_ptr<IPlayerBrain> playerBrain, int playerNumber) {
    const Ref<IDoreviPlayer> player = GetPlayer(playerNumber);
    if (!player) {
        throw ArgumentError(Format("The battle has no player {0}.", playerNumber));
    }
    // In any other phase no brain is at work, and the new one is simply there when it is next asked.
    if (playerNumber == m_CurrentPlayerNumber && IsPlayRunning() && m_Phase == PlayPhase::Brain) {
        m_CancellactionTokenSource->BrainSwapped = true;
        Interrupt(PlayRequest::SwapBrain);
    }
    player->SwapBrain(this, std::move(playerBrain));
}

} // namespace Dorevi
