#include "playtest/monkey/Monkey.h"

#include "engine/render/Screen.h"
#include "framework/currencies/GameCurrency.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

bool IsHome() {
    const auto isFightButton = [](const Ref<SceneObject>& each) { return TouchPoint(*each).has_value(); };
    return IsShowing("BattleScreen") && std::ranges::any_of(ObjectsAt("Fight"), isFightButton);
}

} // namespace

void Monkey::Act() {
    if (!Avoid.empty() && IsShowing(Avoid)) {
        return Make(&Monkey::GoBack);
    }
    // Out of 1000.
    static constexpr std::pair<int, void (Monkey::*)()> Moves[] = {
        {690, &Monkey::TapSomething}, {60, &Monkey::TapTwice}, {70, &Monkey::TapAnywhere}, {80, &Monkey::DragSomething},
        {50, &Monkey::GoBack},        {10, &Monkey::Type},     {25, &Monkey::Linger},      {6, &Monkey::JumpClock},
        {4, &Monkey::LeaveAndReturn}, {2, &Monkey::Restart},   {3, &Monkey::Windfall}};
    int roll = m_Random.Range(0, 1000);
    Make(FindIf(Moves, [&](const auto& move) { return (roll -= move.first) < 0; })->second);
}

bool Monkey::FindWayHome() {
    constexpr int MostMoves = 1500;
    for (int moves = 0; moves < MostMoves && !IsHome(); ++moves) {
        Make(m_Random.Range(0, 4) == 0 ? &Monkey::GoBack : &Monkey::TapSomething);
    }
    return IsHome();
}

void Monkey::Make(void (Monkey::*move)()) {
    try {
        (this->*move)();
        m_Game.Step(m_Random.Range(0, 30));
    } catch (const Error&) {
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
        Dorevi::GetService<Zelkra::IEventAggregator>()->Trigger(
            Dorevi::ChangeGameCurrencyEvent{.Change = {Content::Get<Zelkra::GameCurrency>(currency), amount}});
    }
}

Vector2 Monkey::Aim() {
    // Finding where a finger reaches something is slow, so that is asked only after the draw.
    std::vector<std::pair<double, Ref<SceneObject>>> tickets;
    for (const Ref<SceneObject>& object : Scenes::AllObjects()) {
        if (Input::IsTappable(*object)) {
            tickets.emplace_back(m_Random.NextDouble() / std::pow(1.0 + m_Taps[object->Path()], 0.25), object);
        }
    }
    SortByDescending(tickets, [](const auto& ticket) { return ticket.first; });
    for (const auto& [ticket, object] : tickets) {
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
