/*
 * Plays the game by weighted random moves. Act draws a move and Make runs it, restarts a game that
 * has quit, and notes the view on top. FindWayHome goes through Make too, so the views it meets
 * also count as seen. Taps and drags on objects get their points from Aim, which favours paths
 * with few taps in m_Taps. The choices come from m_Random, so an added or reordered draw changes
 * what a given seed plays.
 */
#include "playtest/monkey/Monkey.h"

#include "economy/RewardEvents.h"
#include "economy/chests/DoreviChestSlotsService.h"
#include "economy/chests/DoreviRewardChest.h"
#include "economy/chests/IRewardChestService.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Screen.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/screens/IScreenManager.h"
#include "framework/screens/ScreenView.h"
#include "playtest/Sight.h"
#include "profile/progress/IBattleProgressService.h"

using namespace Engine;

namespace Playtest {
namespace {

// The screen alone is not enough: a popup may cover it, so a finger must also be able to reach a
// Fight button.
bool IsHome() {
    const auto isFightButton = [](const Ref<SceneObject>& each) { return TouchPoint(*each).has_value(); };
    return IsShowing("BattleScreen") && std::ranges::any_of(ObjectsAt("Fight"), isFightButton);
}

/// Views that no player can open, and why.
constexpr std::pair<std::string_view, std::string_view> s_Unopenable[] = {
    {"SetupScreen", "only the hub's debug tools open it"},
};

/// What ends a profile or a session. A player presses it seldom, so the monkey takes it once in so many times that it
/// aims at it; else it would start afresh every few hundred moves, and never live to see the rewards of a long game.
constexpr std::string_view s_Seldom[] = {"Actions/Reset", "QuitAppPopup/Panel/Content/Buttons/Yes"};
constexpr int s_SeldomOdds = 25;

bool IsSeldom(const std::string& path) {
    return std::ranges::any_of(s_Seldom, [&](std::string_view end) { return path.ends_with(end); });
}

} // namespace

void Monkey::Act() {
    if (!Avoid.empty() && IsShowing(Avoid)) {
        return Make(&Monkey::GoBack);
    }
    // Out of 1000.
    static constexpr std::pair<int, void (Monkey::*)()> Moves[] = {
        {685, &Monkey::TapSomething}, {60, &Monkey::TapTwice}, {70, &Monkey::TapAnywhere}, {80, &Monkey::DragSomething},
        {46, &Monkey::GoBack},        {10, &Monkey::Type},     {25, &Monkey::Linger},      {6, &Monkey::JumpClock},
        {4, &Monkey::LeaveAndReturn}, {1, &Monkey::Restart},   {3, &Monkey::Windfall},     {10, &Monkey::Veteran}};
    // Each weight is taken off the roll until it falls below zero. A roll of 700 leaves 15 after
    // TapSomething and -45 after TapTwice, so TapTwice is made. The weights must add up to 1000,
    // or a high roll would find no move.
    int roll = m_Random.Range(0, 1000);
    Make(FindIf(Moves, [&](const auto& move) { return (roll -= move.first) < 0; })->second);
}

bool Monkey::FindWayHome() {
    constexpr int MostMoves = 1500;
    for (int moves = 0; moves < MostMoves && !IsHome(); ++moves) {
        Make(m_Random.Range(0, 4) == 0 ? &Monkey::GoBack : &Monkey::TapSomething);
    }
    // Asked again, because the last move allowed may be the one that got there.
    return IsHome();
}

void Monkey::Make(void (Monkey::*move)()) {
    try {
        (this->*move)();
        m_Game.Step(m_Random.Range(0, 30));
    } catch (const Error&) {
        // A quit reaches this point as an Error thrown out of the move or the step. An Error
        // without a quit request is a real failure and goes on to the caller.
        if (!m_Game.Runtime().QuitRequested()) {
            throw;
        }
        m_Game.Restart();
    }
    if (const std::string view = TopViewName(); view != "none") {
        m_ViewsSeen.insert(view);
    }
}

void Monkey::TapSomething() {
    m_Game.Tap(Aim(), m_Random.Range(0, 20) == 0 ? 0.8f : 0);
}

void Monkey::TapTwice() {
    const Vector2 point = Aim();
    m_Game.Tap(point);
    m_Game.Tap(point);
}

void Monkey::TapAnywhere() {
    m_Game.Tap(AnyPoint());
}

void Monkey::DragSomething() {
    const Vector2 from = Aim();
    // Half the drags end on another tappable object, the rest anywhere. Both ends drawn by Aim
    // count as taps in m_Taps.
    m_Game.Drag(from, m_Random.Range(0, 2) == 0 ? Aim() : AnyPoint());
}

void Monkey::GoBack() {
    m_Game.Press(Key::Escape);
}

void Monkey::Type() {
    static constexpr const char* Texts[] = {"7", "-1", "99999999999", "{0}", "<b>", "Grün", "'; --", "$[", " "};
    Input::FeedText(Texts[m_Random.Range(0, CountOf(Texts))]);
    m_Game.Press(Key::Enter);
}

void Monkey::Linger() {
    m_Game.Wait(m_Random.Range(1.0f, 8.0f));
}

void Monkey::JumpClock() {
    Time::SkipWallClock(TimeSpan::FromHours(m_Random.Range(-12.0f, 60.0f)));
}

void Monkey::LeaveAndReturn() {
    // The first pass takes focus away and pauses, the second undoes both. The clock skips in each,
    // so time also jumps just after the return.
    for (const bool away : {true, false}) {
        m_Game.Runtime().SetFocused(!away);
        m_Game.Runtime().SetPaused(away);
        Time::SkipWallClock(TimeSpan::FromMinutes(m_Random.Range(0, 90)));
    }
}

void Monkey::Restart() {
    m_Game.Restart(TimeSpan::FromHours(m_Random.Range(0.0f, 30.0f)));
}

void Monkey::Windfall() {
    if (!IsShowing("BattleScreen")) {
        return;
    }
    for (const auto& [currency, amount] : {std::pair{"Score", 150}, {"Gold", 3000}, {"Gems", 300}}) {
        // The change goes through the event, not straight into the currency, so that whatever
        // listens for a change of currency hears of it.
        Dorevi::GetService<Zelkra::IEventAggregator>()->Trigger(
            Dorevi::ChangeGameCurrencyEvent{.Change = {Content::Get<Zelkra::GameCurrency>(currency), amount}});
    }
}

void Monkey::Veteran() {
    if (!IsShowing("BattleScreen")) {
        return;
    }
    const auto progress = Dorevi::GetService<Dorevi::IBattleProgressService>();
    const auto chests = Dorevi::GetService<Dorevi::IRewardChestService>();
    for (int wins = m_Random.Range(1, 5); wins > 0; --wins) {
        progress->LogResult(true);
        // The chest is asked for after the win is logged, because the choice is given the
        // progress. There may be none, or one that does not belong in a slot; then the win stands
        // without a chest.
        if (const auto chest = chests->GetBattleChest(*progress); chest && chests->IsSLotChest(chest->Chest)) {
            Dorevi::GetService<Zelkra::IEventAggregator>()->Trigger(
                Dorevi::RewardChestAccuiredEvent{.Chest = chest->Chest});
            Dorevi::GetService<Dorevi::IDoreviChestSlotsService>()->SetChestReward(chest->Chest);
        }
    }
}

// Needs a running game, as it walks the live canvas. Inactive views are included, since a view
// that was never opened may lie there inactive. The set drops repeated class names and sorts the
// rest.
std::vector<std::string> Monkey::ViewsUnseen() const {
    const auto screens = Dorevi::GetService<Zelkra::IScreenManager>();
    std::set<std::string> unseen;
    for (const Ref<Zelkra::ScreenView>& view :
         screens->Canvas()->GetComponentsInChildren<Zelkra::ScreenView>(Search::IncludeInactive)) {
        const std::string name = view->ClassName();
        if (!m_ViewsSeen.contains(name) &&
            std::ranges::none_of(s_Unopenable, [&](const auto& each) { return each.first == name; })) {
            unseen.insert(name);
        }
    }
    return {unseen.begin(), unseen.end()};
}

Vector2 Monkey::Aim() {
    // Finding where a finger reaches something is slow, so that is asked only after the draw.
    std::vector<std::pair<double, Ref<SceneObject>>> tickets;
    for (const Ref<SceneObject>& object : Scenes::AllObjects()) {
        if (Input::IsTappable(*object)) {
            // The draw is divided by the fourth root of one plus the taps: after 15 taps that is
            // 2, so the ticket is below half, while an untapped path keeps its full draw.
            // Much-tapped objects can thus still win. Objects with the same path share a count.
            tickets.emplace_back(m_Random.NextDouble() / std::pow(1.0 + m_Taps[object->Path()], 0.25), object);
        }
    }
    SortByDescending(tickets, [](const auto& ticket) { return ticket.first; });
    for (const auto& [ticket, object] : tickets) {
        if (IsSeldom(object->Path()) && m_Random.Range(0, s_SeldomOdds) != 0) {
            ++m_Taps[object->Path()]; // Or it would stay the least tapped, and come first every time.
            continue;
        }
        if (const std::optional<Vector2> point = TouchPoint(*object)) {
            ++m_Taps[object->Path()];
            return *point;
        }
    }
    return AnyPoint();
}

Vector2 Monkey::AnyPoint() {
    const Vector2 size = Screen::SafeArea().Size();
    return {m_Random.Range(1.0f, size.x - 1), m_Random.Range(1.0f, size.y - 1)};
}

} // namespace Playtest
