#include "battle/brains/DoreviHumanPlayerBrain.h"

#include "battle/turns/input/CellGridSpellSelected.h"
#include "battle/turns/input/CellGridStateUnitSelected.h"

using namespace Engine;

namespace Dorevi {

/// The input of one unit's play. It drives a unit state and at times a spell state, neither of which is the machine's.
class DoreviHumanPlayerBrain::UnitPlay final : public Object {
public:
    UnitPlay(Ref<ICombatStateMachine> machine, CancellationToken token)
        : m_CombatMachine(machine),
          m_Token(std::move(token)),
          m_UnitPlayState(std::make_shared<CellGridStateUnitSelected>(machine, machine->CurrentPlayingUnit())) {}

    void Open() {
        const auto waiting = std::make_shared<CellGridStateWaitingForInput>(m_CombatMachine);
        m_CombatMachine->TransitionState(waiting);
        waiting->UnitClicked.Subscribe(this, [this](Ref<IUnit> unit) { Route(&CellGridState::OnUnitClicked, unit); });
        waiting->CellClicked.Subscribe(this, [this](Ref<Cell> cell) { Route(&CellGridState::OnCellClicked, cell); });
        waiting->HudClicked.Subscribe(this, [this] { Route(&CellGridState::OnHUDClicked); });
        waiting->SpellClicked.Subscribe(this, &UnitPlay::OnSpellClicked);
        m_UnitPlayState->Finished.Subscribe(this, &UnitPlay::Close);
        m_UnitPlayState->OnStateEnter();
    }

    void Close() {
        if (std::exchange(m_Open, false)) {
            ActiveState()->OnStateExit();
        }
    }

    bool IsOpen() const { return m_Open; }
    bool AwaitsOrders() const { return m_Open && !m_Token.IsCanceled() && !ActiveState()->IsBusy(); }
    Task<> Action() const { return ActiveState()->Action(); }

private:
    std::shared_ptr<CellGridState> ActiveState() const {
        return m_SpellPlayState ? m_SpellPlayState : std::shared_ptr<CellGridState>(m_UnitPlayState);
    }

    template <class... Tapped>
    void Route(void (CellGridState::*handler)(Tapped...), Tapped... tapped) {
        if (AwaitsOrders()) {
            std::invoke(handler, ActiveState(), tapped...);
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
    }

    /// The unit still has its action after its hero's cast.
    void OnCastingFinished() {
        std::exchange(m_SpellPlayState, nullptr)->OnStateExit();
        if (!m_Token.IsCanceled()) {
            m_UnitPlayState->OnStateEnter();
        }
    }

    Ref<ICombatStateMachine> m_CombatMachine;
    CancellationToken m_Token;
    std::shared_ptr<CellGridStateUnitSelected> m_UnitPlayState;
    std::shared_ptr<CellGridState> m_SpellPlayState;
    bool m_Open = true;
};

Task<> DoreviHumanPlayerBrain::PlayAsync(Ref<ICombatStateMachine> machine, CancellationToken cancelToken) {
    if (machine->CurrentPlayingUnit()->PlayerNumber() != PlayerNumber()) {
        co_return;
    }
    const CancellationToken battle = machine->BattleToken();
    const auto play = std::make_shared<UnitPlay>(machine, cancelToken);
    m_Play = play;
    play->Open();
    while (play->IsOpen()) {
        co_await NextFrame();
        battle.ThrowIfCanceled();
        const Task<> action = play->Action();
        if (play->IsOpen() && action.IsDone() && (cancelToken.IsCanceled() || !action.Succeeded())) {
            play->Close();
            action.Result();
            throw Canceled();
        }
    }
}

bool DoreviHumanPlayerBrain::AwaitsOrders() const {
    return m_Play && m_Play->AwaitsOrders();
}

} // namespace Dorevi
