#include "battle/brains/DoreviHumanPlayerBrain.h"

#include "battle/turns/input/CellGridSpellSelected.h"
#include "battle/turns/input/CellGridStateUnitSelected.h"

using namespace Engine;

namespace Dorevi {

/// The input of one unit's play. It drives a unit state and at times a spell state, neither of which is the machine's.
///
/// Its task ends well once the unit has finished; with a cancellation once its token or the battle's is cancelled and
/// no action is under way (a move, attack or cast that has begun always finishes first); and with the error of an
/// action that failed. Each of these is looked at from the frame loop, never from inside the tap or the action.
class DoreviHumanPlayerBrain::UnitPlay final : public Object {
public:
    UnitPlay(Ref<ICombatStateMachine> machine, CancellationToken token)
        : m_CombatMachine(machine),
          m_Token(std::move(token)),
          m_Battle(machine->BattleToken()),
          m_UnitPlayState(std::make_shared<CellGridStateUnitSelected>(machine, machine->CurrentPlayingUnit())) {}

    /// Opens the input, and gives the end of the play.
    Task<> Open(std::weak_ptr<UnitPlay> self) {
        m_Self = std::move(self);
        const auto waiting = std::make_shared<CellGridStateWaitingForInput>(m_CombatMachine);
        m_CombatMachine->TransitionState(waiting);
        waiting->UnitClicked.Subscribe(this, [this](Ref<IUnit> unit) { Route(&CellGridState::OnUnitClicked, unit); });
        waiting->CellClicked.Subscribe(this, [this](Ref<Cell> cell) { Route(&CellGridState::OnCellClicked, cell); });
        waiting->HudClicked.Subscribe(this, [this] { Route(&CellGridState::OnHUDClicked); });
        waiting->SpellClicked.Subscribe(this, &UnitPlay::OnSpellClicked);
        m_UnitPlayState->Finished.Subscribe(this, &UnitPlay::Close);
        m_UnitPlayState->OnStateEnter();
        WatchAction();
        m_Token.Register(ReviewLater());
        m_Battle.Register(ReviewLater());
        return m_End.GetTask();
    }

    void Close() {
        if (std::exchange(m_Open, false)) {
            ActiveState()->OnStateExit();
            Post(ReviewLater());
        }
    }

    bool AwaitsOrders() const { return m_Open && !m_Token.IsCanceled() && !ActiveState()->IsBusy(); }

private:
    std::shared_ptr<CellGridState> ActiveState() const {
        return m_SpellPlayState ? m_SpellPlayState : std::shared_ptr<CellGridState>(m_UnitPlayState);
    }

    /// A review from the frame loop, which is nothing once this play is gone.
    std::function<void()> ReviewLater() const {
        return [self = m_Self] {
            if (const auto play = self.lock()) {
                play->Review();
            }
        };
    }

    /// Has the play reviewed when the action now under way ends, for it may end the play.
    void WatchAction() {
        ActiveState()->Action().WhenDone([review = ReviewLater()] { Post(review); });
    }

    /// Ends the play if it is over.
    void Review() {
        if (m_End.IsDone()) {
            return;
        }
        if (m_Battle.IsCanceled()) {
            m_End.SetCanceled();
        } else if (!m_Open) {
            m_End.SetResult();
        } else if (const Task<> action = ActiveState()->Action();
                   action.IsDone() && (m_Token.IsCanceled() || !action.Succeeded())) {
            Close();
            try {
                action.Result();
                m_End.SetCanceled();
            } catch (...) {
                m_End.SetError(std::current_exception());
            }
        }
    }

    template <class... Tapped>
    void Route(void (CellGridState::*handler)(Tapped...), Tapped... tapped) {
        if (AwaitsOrders()) {
            std::invoke(handler, ActiveState(), tapped...);
            WatchAction();
        }
    }

    void OnSpellClicked(Ref<DynamicHeroSpell> spell, Ref<IDoreviPlayer> player) {
        if (!AwaitsOrders()) {
            return;
        }
        ActiveState()->OnStateExit();
        const auto aiming = std::make_shared<CellGridSpellSelected>(m_CombatMachine, spell, player);
        m_SpellPlayState = aiming;
        aiming->Finished.Subscribe(this, &UnitPlay::OnCastingFinished);
        aiming->OnStateEnter();
        WatchAction();
    }

    /// The unit still has its action after its hero's cast.
    void OnCastingFinished() {
        std::exchange(m_SpellPlayState, nullptr)->OnStateExit();
        if (!m_Token.IsCanceled()) {
            m_UnitPlayState->OnStateEnter();
            WatchAction();
        }
    }

    Ref<ICombatStateMachine> m_CombatMachine;
    CancellationToken m_Token;
    CancellationToken m_Battle;
    std::shared_ptr<CellGridStateUnitSelected> m_UnitPlayState;
    std::shared_ptr<CellGridState> m_SpellPlayState;
    bool m_Open = true;
    TaskSource<> m_End;
    std::weak_ptr<UnitPlay> m_Self;
};

Task<> DoreviHumanPlayerBrain::PlayAsync(Ref<ICombatStateMachine> machine, CancellationToken cancelToken) {
    if (machine->CurrentPlayingUnit()->PlayerNumber() != PlayerNumber()) {
        co_return;
    }
    const auto play = std::make_shared<UnitPlay>(machine, cancelToken);
    m_Play = play;
    co_await play->Open(play);
}

bool DoreviHumanPlayerBrain::AwaitsOrders() const {
    return m_Play && m_Play->AwaitsOrders();
}

} // namespace Dorevi
