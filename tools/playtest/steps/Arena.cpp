// Steps that play arena fights, and that hold the profile to what the screen has promised.

#include "battle/brains/AiBrains.h"
#include "battle/brains/IPowerCalculatorService.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/currencies/GameCurrency.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

constexpr float LongestBattle = 600; ///< In seconds.

/// The first arena's screen offers no such switch.
template <class Brain>
void HandOverTo(Game& game) {
    game.WaitFor("CombatScreen");
    const Ref<ICombatStateMachine> machine = GetService<ICombatStateMachine>();
    if (game.RunUntil([&] { return machine->IsHumanPlayerTurn() && machine->CurrentPlayer()->AwaitsOrders(); },
                      Game::LongestWait)) {
        machine->ReplacePlayer(std::make_shared<Brain>(GetService<IPowerCalculatorService>(), 0), 0);
    }
}

void Autoplay(Game& game, const Arguments&) {
    HandOverTo<DoreviSimpleCasterAiBrain>(game);
    game.WaitFor("CombatFinishedPopup", LongestBattle);
}

void Suffer(Game& game, const Arguments& arguments) {
    HandOverTo<NonAttackingAiBrain>(game);
    const auto hasSuffered = [wanted = arguments.Whole(0)] {
        int lost = 0;
        for (const auto& stack : GetService<ICombatStateMachine>()->GetPartialResult(0)->UnitState) {
            lost += stack->Count();
        }
        return lost >= wanted;
    };
    if (!game.RunUntil(hasSuffered, LongestBattle)) {
        throw Error("the army never lost so many");
    }
}

/// Gold, gems and cards in one number: a reward that is lost or given twice shows in it.
std::int64_t Wealth() {
    std::int64_t wealth = 0;
    for (const char* currency : {"Gold", "Gems"}) {
        wealth += Content::Get<Zelkra::GameCurrency>(currency)->Value();
    }
    for (const auto& card : GetService<IDoreviUnitCardService>()->GeOwnedCards()) {
        wealth += card->CurrentState().Count;
    }
    for (const auto& card : GetService<IDoreviSpellCardService>()->GeOwnedCards()) {
        wealth += card->CurrentState().Count;
    }
    return wealth;
}

/// The sum of the numbers that are shown on or below the objects of that path.
/// The amounts written there, in sight or in a row that scrolls them into sight, as a new arena's row pans through
/// more rewards than it shows at once.
std::int64_t ShownAt(std::string_view path) {
    const std::vector<Ref<Text>> visible = VisibleTexts();
    std::int64_t sum = 0;
    for (const Ref<SceneObject>& object : ObjectsAt(path)) {
        for (const Ref<Text>& text : object->GetComponentsInChildren<Text>()) {
            const bool scrolls = text->IsActiveAndEnabled() && text->GetComponentInParent<ScrollView>();
            if (Contains(visible, text) || scrolls) {
                sum += ParseInt(ReplaceAll(ReplaceAll(text->PlainText(), "+", ""), " ", "")).value_or(0);
            }
        }
    }
    return sum;
}

void NoteWealth(Game& game, const Arguments&) {
    game.Notes["wealth"] = Wealth();
}

void Owe(Game& game, const Arguments& arguments) {
    const std::int64_t shown = ShownAt(arguments.Word(0));
    if (shown == 0) {
        throw Error("no amount is shown there");
    }
    game.Notes["wealth"] += shown;
}

void ExpectWealth(Game& game, const Arguments&) {
    if (const std::int64_t excess = Wealth() - game.Notes["wealth"]) {
        throw Error(Format("the player has {0} {1} than was shown", std::abs(excess), excess > 0 ? "more" : "less"));
    }
}

/// Taps a chest until all its rewards lie side by side.
void Uncover(Game& game, const Arguments&) {
    constexpr int MostTaps = 40;
    game.WaitFor("ChestRewardPopup");
    const auto isLaidOut = [] {
        const auto buttons = ObjectsAt("ChestRewardPopup/Panel/Buttons/Collect");
        return !buttons.empty() && TouchPoint(*buttons.front());
    };
    for (int taps = 0; !game.RunUntil(isLaidOut, 1); ++taps) {
        if (taps == MostTaps) {
            throw Error("the chest never ran out");
        }
        game.Tap("ChestRewardPopup/Panel");
    }
    game.Wait(0.5f);
}

const Added s_Steps(Step{"autoplay", "", Autoplay}, Step{"suffer", "N", Suffer}, Step{"uncover", "", Uncover},
                    Step{"note-wealth", "", NoteWealth}, Step{"owe", "PATH", Owe},
                    Step{"expect-wealth", "", ExpectWealth});

} // namespace
} // namespace Playtest
