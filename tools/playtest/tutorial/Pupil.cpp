/*
 * Plays as a new player would, one act at a time. Act pauses, then follows the tutorial's
 * highlight if there is one, and otherwise chooses by the view on top: orders in a battle, a tap
 * on a known button, or Escape. Nothing is remembered from one act to the next, so the caller
 * repeats Act until its own goal is met. Error is thrown where such a player would be stuck.
 */
#include "playtest/tutorial/Pupil.h"

#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "battle/units/IUnit.h"
#include "engine/canvas/Canvas.h"
#include "framework/components/FocusedRectView.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/Tutorial.h"
#include "framework/tutorial/TutorialManager.h"
#include "playtest/Sight.h"

using namespace Dorevi;
using namespace Engine;
using namespace Zelkra;

namespace Playtest {
namespace {

/// Long enough for a tutorial to begin after a change of view.
constexpr float GlanceSeconds = 1.2f;

bool AwaitsOrders(const ICombatStateMachine& battle) {
    return battle.IsHumanPlayerTurn() && battle.CurrentPlayer()->AwaitsOrders();
}

} // namespace

Ref<Tutorial> Pupil::Lesson() {
    const Ref<TutorialManager> manager = GetService<TutorialManager>();
    return manager ? manager->RunningTutorial() : nullptr;
}

bool Pupil::SeesHighlight() {
    const Ref<FocusedRectView> view = Lesson() ? Lesson()->OnBoardingGuide()->TutorialView() : nullptr;
    return view && view->IsActiveAndEnabled();
}

void Pupil::Act() {
    const std::string view = TopViewName();
    const Ref<ICombatStateMachine> battle = GetService<ICombatStateMachine>();
    const auto unitOnTurn = [&] {
        // The battle is touched only while the combat screen is on top.
        return view == "CombatScreen" && AwaitsOrders(*battle) ? battle->CurrentPlayingUnit() : nullptr;
    };
    // Taken before the pause and compared after it, so orders are given only if the same unit is
    // on turn at both ends.
    const Ref<IUnit> unit = unitOnTurn();
    m_Game.Wait(GlanceSeconds);
    // The view changed during the pause, or there is none: leave the choice to the next act, which
    // starts from the new view.
    if (view != TopViewName() || view == "none") {
        return;
    }

    if (SeesHighlight()) {
        FollowHighlight();
    } else if (view == "CombatScreen") {
        if (unit && unit == unitOnTurn()) {
            GiveOrders();
        }
    } else if (view == "ChestRewardPopup") {
        // The panel is tried only if no Collect button could be tapped.
        TapIfThere("Buttons/Collect") || TapIfThere("ChestRewardPopup/Panel");
    } else if (view == "BattleScreen") {
        TapIfThere("BattleScreen/Fight");
    } else if (!TapIfThere("Agree") && !TapIfThere("FightAnyway")) {
        // Reached only when neither button could be tapped, to close a view that has no case of
        // its own.
        m_Game.Press(Key::Escape);
    }
}

void Pupil::FollowHighlight() {
    const Ref<OnBoardingGuidePrefab> guide = Lesson()->OnBoardingGuide();
    const Vector2 hole = ScreenRect(*guide->TutorialView()->ClickAbleArea()->GetRect()).Center();
    const Ref<SceneObject> there = Input::ObjectAt(hole);
    // The middle of the hole may have nothing over it or a part of the guide; anything else would
    // take the tap meant for the target.
    if (there && !there->GetTransform()->IsChildOf(*guide->GetTransform())) {
        throw Error(Format("{0} covers the highlight of {1}", PathOf(*there), Lesson()->Name()));
    }
    if (guide->HasLostItsTarget()) {
        throw Error(Format("step {0} of {1} points at nothing", Lesson()->LastStep(), Lesson()->Name()));
    }
    // Asked only after both checks, so a highlight that cannot be followed throws even if the tap
    // would be left out.
    if (BeforeTap(*Lesson())) {
        m_Game.Tap(hole);
    }
}

void Pupil::GiveOrders() {
    const ICombatStateMachine& battle = *GetService<ICombatStateMachine>();
    const Ref<IUnit> unit = battle.CurrentPlayingUnit();
    // Taps the target up to twice, and tells whether the battle took the order: it awaits none any
    // more, or another unit is on turn. A target without a touch point gets no tap.
    const auto orders = [&](Ref<Component> target) {
        const std::optional<Vector2> point = TouchPoint(*target->GetSceneObject());
        for (int taps = 0; point && taps < 2; ++taps) {
            m_Game.Tap(*point);
        }
        return !AwaitsOrders(battle) || battle.CurrentPlayingUnit() != unit;
    };

    const UnitList enemies = Filtered(battle.Units(), [](const Ref<IUnit>& each) { return each->PlayerNumber() != 0; });
    // Stops at the first enemy that takes the order. Only if none does is a move tried.
    if (std::ranges::any_of(enemies, [&](const Ref<IUnit>& enemy) { return orders(enemy->MonoObject()); })) {
        return;
    }
    CellList steps = unit->GetAvailableDestinations(battle.Cells());
    // Ordered by distance to the first enemy in the list, which therefore must not be empty.
    SortBy(steps, [&](const Ref<Cell>& cell) { return cell->GetDistance(enemies.front()->FrontCell()); });
    if (!std::ranges::any_of(steps, orders)) {
        throw Error(Format("the battle takes no order for {0}", unit->Name()));
    }
}

// Objects at the path without a touch point are passed over; the first one that has a point gets
// the tap.
bool Pupil::TapIfThere(std::string_view path) {
    for (const Ref<SceneObject>& object : ObjectsAt(path)) {
        if (const std::optional<Vector2> point = TouchPoint(*object)) {
            m_Game.Tap(*point);
            return true;
        }
    }
    return false;
}

} // namespace Playtest
