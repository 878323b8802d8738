// The steps of the battle screen. Only content names these classes.

#include "battle/turns/IDoreviPlayer.h"
#include "battle/turns/input/CellGridState.h"
#include "battle/units/DoreviCardUnit.h"
#include "battle/units/IUnitTemplate.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/TutorialStep.h"
#include "roster/cards/UnitType.h"
#include "ui/battle/CombatScreen.h"
#include "ui/battle/panels/BattleLog.h"
#include "ui/battle/panels/HeroSpellBookPanel.h"
#include "ui/battle/panels/UnitTurnOrderPanel.h"
#include "ui/cards/views/GameCardHeader.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

constexpr int FirstSpellId = 6;

/// The first enemy that the unit on turn can attack, from where it stands or after a walk; none if there is none.
Ref<IUnit> EnemyInReach(ICombatStateMachine& battle) {
    const Ref<IUnit> unit = battle.CurrentPlayingUnit();
    const CellList reachable = unit->GetAvailableDestinations(battle.Cells());
    const Ref<IUnit>* found = FindIf(battle.Units(), [&](const Ref<IUnit>& other) {
        return other->PlayerNumber() != 0 &&
               (unit->CanAttackTarget(other) || unit->IsUnitReachableForAttack(other, unit->FrontCell(), reachable));
    });
    return found ? *found : nullptr;
}

/// The first enemy, and by preference one in reach.
Ref<IUnit> FirstEnemy(ICombatStateMachine& battle) {
    const Ref<IUnit> inReach = EnemyInReach(battle);
    const Ref<IUnit>* first = FindIf(battle.Units(), [](const Ref<IUnit>& unit) { return unit->PlayerNumber() != 0; });
    return inReach || !first ? inReach : *first;
}

} // namespace

/// A step that keeps taps from the field gives them back however it ends.
class CombatStep : public TutorialStep<CombatScreen> {
public:
    void Stop() override {
        ReleaseInput();
        TutorialStep::Stop();
    }

protected:
    ICombatStateMachine& Battle() const { return *TriggerScreen().CombatStateMachine(); }

    /// The units, and the log of what they did.
    std::vector<Rect> InSight() const override {
        std::vector<Rect> areas;
        for (const Ref<IUnit>& unit : Battle().Units()) {
            if (const auto shown = unit.As<DoreviUnitBase>(); shown && shown->GetSceneObject()->IsActive()) {
                areas.push_back(ScreenRect(*shown->Frame()));
            }
        }
        if (const Ref<BattleLog>& log = TriggerScreen().Log(); log && log->GetSceneObject()->IsActive()) {
            areas.push_back(ScreenRect(*log->GetRect()));
        }
        return areas;
    }

    void HoldInput() {
        m_HoldsInput = true;
        Battle().SetClickable(false);
    }
    void ReleaseInput() {
        if (std::exchange(m_HoldsInput, false)) {
            Battle().SetClickable(true);
        }
    }
    void LeaveInputToNextStep() { m_HoldsInput = false; }

private:
    bool m_HoldsInput = false;
};

// Units

/// Lights up a unit. Its description may name it as `{0}`.
class UnitBasedStep : public CombatStep {
protected:
    using Masks = std::vector<ImageMask>;

    virtual Ref<IUnit> GetTarget() const { return Battle().CurrentPlayingUnit(); }
    virtual Ref<RectTransform> GetFrame() const { return m_Unit->Frame(); }
    virtual Masks GetMasks() const {
        const Ref<Image> figure = m_Unit->UnitGraphic();
        Masks masks{{figure, figure->GetTransform()->WorldScale(), figure->GetSprite()}};
        for (const Ref<Image>& tile : m_Unit->UnitTile()) {
            masks.push_back({tile, tile->GetTransform()->LocalScale(), Definition().OwerideGraphic});
        }
        return masks;
    }

    /// The plate behind its count.
    ImageMask StackImage() const {
        const Ref<Image> plate = m_Unit->StackCount()->GetTransform()->Parent()->GetComponentInChildren<Image>();
        return {plate, Vector3(1), plate->GetSprite()};
    }

    Ref<DoreviUnitBase> m_Unit;

private:
    void StartStep() override {
        m_Unit = GetTarget().As<DoreviUnitBase>();
        if (!m_Unit) {
            Complete();
            return;
        }
        HoldInput();
        SetTarget(GetFrame());
        m_OnBoarding->SetMultipleMasks(GetMasks());
        SetDescription(*m_Unit->GetTransform());
    }
    std::string GetDescription() const override {
        return Format(CombatStep::GetDescription(), m_Unit->Template()->Name());
    }
};

/// The unit on turn.
class HighlightUnitTutorialStep final : public UnitBasedStep {};
ENGINE_CLASS(HighlightUnitTutorialStep, TutorialStepBase);

/// The count of the unit on turn.
class HighlightStackTutorialStep final : public UnitBasedStep {
    Ref<RectTransform> GetFrame() const override { return StackImage().Image->GetRect(); }
    Masks GetMasks() const override { return {StackImage()}; }
    int DescriptionSize() const override { return 45; }
};
ENGINE_CLASS(HighlightStackTutorialStep, TutorialStepBase);

/// An enemy, to which it passes the tap on.
class HightlighPossibleTarget final : public UnitBasedStep {
    Ref<IUnit> GetTarget() const override { return FirstEnemy(Battle()); }
    /// Its count too, so that the player sees how many stand there.
    Masks GetMasks() const override {
        Masks masks = UnitBasedStep::GetMasks();
        masks.insert(masks.begin() + 1, StackImage());
        return masks;
    }
    void OnTargetClick() override {
        ReleaseInput();
        m_Unit->OnPointerClick({});
        Complete();
    }
};
ENGINE_CLASS(HightlighPossibleTarget, TutorialStepBase);

// Cells

/// Lights up a cell, and passes the tap on to it.
class CellBaseTutorialStep : public CombatStep {
protected:
    virtual Ref<Cell> GetTarget(IUnit& unit, const CellList& reachable) const = 0;

private:
    void StartStep() override {
        const Ref<IUnit> unit = Battle().CurrentPlayingUnit();
        m_Target = unit ? GetTarget(*unit, unit->GetAvailableDestinations(Battle().Cells())) : nullptr;
        HoldInput();
        Highlight(m_Target);
    }
    void OnTargetClick() override {
        ReleaseInput();
        Battle().State()->OnCellClicked(m_Target);
        Complete();
    }

    Ref<Cell> m_Target;
};

/// The farthest cell of its own row that the unit on turn can reach.
class SelectCellStep : public CellBaseTutorialStep {
    Ref<Cell> GetTarget(IUnit& unit, const CellList& reachable) const override {
        const Ref<Cell> front = unit.FrontCell();
        CellList row = Filtered(reachable, [&](const Ref<Cell>& cell) { return cell->Row() == front->Row(); });
        SortByDescending(row, [&](const Ref<Cell>& cell) { return cell->GetDistance(front); });
        return row.empty() ? nullptr : row.front();
    }
};
ENGINE_CLASS(SelectCellStep, TutorialStepBase);

/// The same cell, for the second tap, which moves.
class ConfirmCellStep final : public SelectCellStep {};
ENGINE_CLASS(ConfirmCellStep, SelectCellStep);

/// The nearest cell from which the unit on turn can strike the enemy; of equally near ones, the last.
class SelectAttackPositionStep final : public CellBaseTutorialStep {
    Ref<Cell> GetTarget(IUnit& unit, const CellList& reachable) const override {
        const Ref<IUnit> enemy = FirstEnemy(Battle());
        Ref<Cell> nearest;
        for (const Ref<Cell>& cell : enemy ? unit.GetAttackPositions(enemy, reachable) : CellList()) {
            if (cell && (!nearest || cell->GetDistance(unit.FrontCell()) <= nearest->GetDistance(unit.FrontCell()))) {
                nearest = cell;
            }
        }
        return nearest;
    }
};
ENGINE_CLASS(SelectAttackPositionStep, TutorialStepBase);

// Controls

class TurnOrderStep final : public CombatStep {
    void StartStep() override {
        HoldInput();
        Highlight(TriggerScreen().UnitOrderPanel());
    }
};
ENGINE_CLASS(TurnOrderStep, TutorialStepBase);

/// Has the unit on turn wait, if it can.
class PassTutorialStep final : public CombatStep {
    void StartStep() override {
        HoldInput();
        Highlight(Battle().CurrentPlayingUnit()->CanPass() ? TriggerScreen().PassButton() : nullptr);
    }
    void OnTargetClick() override {
        ReleaseInput();
        ClickOn(*TriggerScreen().PassButton());
        Complete();
    }
};
ENGINE_CLASS(PassTutorialStep, TutorialStepBase);

/// Opens the book. A `SpellSelectTutorialClick` must follow, which gives the field its taps back.
class SpellbookClickTutorialStep final : public CombatStep {
    void StartStep() override {
        const Ref<SpellBookButton> button = TriggerScreen().SpellBookButton();
        HoldInput();
        Highlight(button->Interactable() && !TriggerScreen().SpellBookBookPanel()->Visible() ? button : nullptr);
    }
    void OnTargetClick() override {
        LeaveInputToNextStep();
        ClickOn(*TriggerScreen().SpellBookButton()->GetButton());
        Complete();
    }
};
ENGINE_CLASS(SpellbookClickTutorialStep, TutorialStepBase);

/// Picks the spell that every player starts with from the open book.
class SpellSelectTutorialClick final : public CombatStep {
    void StartStep() override {
        const HeroSpellBookPanel& book = *TriggerScreen().SpellBookBookPanel();
        m_Entry = book.Visible() ? book.GetSpell(FirstSpellId) : nullptr;
        HoldInput();
        Highlight(m_Entry);
    }
    void OnTargetClick() override {
        Complete();
        ClickOn(*m_Entry->CardDetails());
    }

    Ref<HeroSpellPrefab> m_Entry;
};
ENGINE_CLASS(SpellSelectTutorialClick, TutorialStepBase);

// Waits

class WaitingStep : public CombatStep {
public:
    void Stop() override {
        Battle().UnitChanged.UnsubscribeAll(this);
        CombatStep::Stop();
    }

protected:
    /// The player has the battle to themselves until the next step.
    void HideGuide() {
        m_OnBoarding->SetAlpha(0);
        m_OnBoarding->Refresh();
        m_OnBoarding->SetObjectActive(false);
    }
    /// Completes when a unit of which that is true comes on turn.
    void AwaitUnit(bool (*wanted)(IUnit& unit)) {
        Battle().UnitChanged.Subscribe(this, [this, wanted] {
            if (wanted(*Battle().CurrentPlayingUnit())) {
                Complete();
            }
        });
    }
    bool AwaitsOrders() const { return Battle().IsHumanPlayerTurn() && Battle().CurrentPlayer()->AwaitsOrders(); }
};

class WaitToStartCombat final : public WaitingStep {
    void StartStep() override {
        AwaitUnit([](IUnit&) { return true; });
    }
};
ENGINE_CLASS(WaitToStartCombat, TutorialStepBase);

/// Does not wait for the end of an attack or a spell that the player has begun; `WaitForOrders` does.
class WaitOnPlayerTurn final : public WaitingStep {
    void StartStep() override {
        HideGuide();
        const Ref<IUnit> unit = Battle().CurrentPlayingUnit();
        if (unit && Battle().IsHumanPlayerTurn() && !unit->IsMoving()) {
            Complete();
        } else {
            AwaitUnit([](IUnit& next) { return next.PlayerNumber() == 0; });
        }
    }
};
ENGINE_CLASS(WaitOnPlayerTurn, TutorialStepBase);

class WaitForArcherTurn final : public WaitingStep {
    void StartStep() override {
        HideGuide();
        AwaitUnit([](IUnit& next) { return next.PlayerNumber() == 0 && next.UnitType()->Ranged; });
    }
};
ENGINE_CLASS(WaitForArcherTurn, TutorialStepBase);

/// Until all that moves has come to rest, and it is for the player to act.
class WaitForOrders final : public WaitingStep {
    void StartStep() override {
        HideGuide();
        When([this] { return AwaitsOrders(); }, [this] { Complete(); });
    }
};
ENGINE_CLASS(WaitForOrders, TutorialStepBase);

/// The same, for a unit that fights hand to hand and has an enemy in reach.
class WaitForMeleeChance final : public WaitingStep {
    void StartStep() override {
        HideGuide();
        When([this] { return AwaitsOrders() && HasChance(); }, [this] { Complete(); });
    }
    bool HasChance() const { return !Battle().CurrentPlayingUnit()->UnitType()->Ranged && EnemyInReach(Battle()); }
};
ENGINE_CLASS(WaitForMeleeChance, TutorialStepBase);

} // namespace Dorevi
