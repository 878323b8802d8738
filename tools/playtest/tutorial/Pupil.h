#pragma once

#include "playtest/Game.h"

namespace Zelkra {
class Tutorial;
}

namespace Playtest {

/// A new player, who taps what the tutorial points at, and otherwise makes for the next fight.
class Pupil {
public:
    explicit Pupil(Game& game) : m_Game(game) {}

    /// Empty while none runs.
    static Engine::Ref<Zelkra::Tutorial> Lesson();
    /// Whether a guide shows a hole.
    static bool SeesHighlight();

    /// Takes a moment, and does one thing. Throws if the highlight cannot be tapped.
    void Act();

    /// Before each tap on a highlight. False leaves the tap out.
    std::function<bool(const Zelkra::Tutorial&)> BeforeTap = [](const auto&) { return true; };

private:
    void FollowHighlight();
    void GiveOrders();
    bool TapIfThere(std::string_view path);

    Game& m_Game;
};

} // namespace Playtest
