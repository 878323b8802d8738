#pragma once

#include "playtest/Game.h"

namespace Playtest {

/// Plays without sense or patience: taps, double taps, drags, Backs and keys, between clock jumps, pauses and restarts.
class Monkey {
public:
    Monkey(Game& game, std::uint64_t seed) : m_Game(game), m_Random(seed) {}

    void Act();
    /// Taps and goes Back, without a restart, until a fight can be started. Tells whether it got there.
    bool FindWayHome();

    const std::set<std::string>& ViewsSeen() const { return m_ViewsSeen; }
    /// The views of the running game that a player can open and that it has not seen.
    std::vector<std::string> ViewsUnseen() const;

    /// A view that it leaves at once, without a tap.
    std::string Avoid;

private:
    /// Runs one move and a short wait. If the game quits, it is started again.
    void Make(void (Monkey::*move)());

    void TapSomething();
    void TapTwice();
    void TapAnywhere();
    void DragSomething();
    void GoBack();
    void Type();
    void Linger();
    void JumpClock();
    void LeaveAndReturn();
    void Restart();
    /// Trophies and money, without which chance would take too long to reach the later screens.
    void Windfall();
    /// Won battles, each with the chest that a win brings. Random taps seldom win, and the rewards for a record of wins
    /// would otherwise never come.
    void Veteran();

    /// A point on something tappable; the less it has been tapped, the likelier.
    Engine::Vector2 Aim();
    Engine::Vector2 AnyPoint();

    Game& m_Game;
    Engine::RandomSource m_Random;
    std::map<std::string, int> m_Taps; ///< By path.
    std::set<std::string> m_ViewsSeen;
};

} // namespace Playtest
