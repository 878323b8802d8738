#pragma once

#include "playtest/Game.h"

#include <iosfwd>
#include <utility>

namespace Playtest {

/// The hands of someone who knows the game: they find what is asked for, and deal with whatever the game puts in the
/// way. Whatever cannot be done throws.
class Player {
public:
    /// `diary` gets a line for each deed, if given. A `skipper` gives up the action of each of its units in the
    /// fights that it plays itself.
    Player(Game& game, std::ostream* diary, bool skipper = false) : m_Game(game), m_Diary(diary), m_Skipper(skipper) {}

    Game& GetGame() const { return m_Game; }
    bool IsSkipper() const { return m_Skipper; }

    /// A tutorial has run during the battle that follows so many fought.
    void WasTaught(int battlesFought) {
        m_TaughtBattle = battlesFought;
        m_Taught = true;
    }
    /// Whether that battle is the tutorial's, which is then played as it shows.
    bool IsTaught(int battlesFought) const { return m_TaughtBattle == battlesFought; }
    /// Whether a tutorial has run during a battle since the last time this was asked.
    bool TakeTaught() { return std::exchange(m_Taught, false); }

    /// Scrolls to it if need be.
    void Tap(const Engine::Ref<Engine::SceneObject>& object);
    void Tap(std::string_view path);
    /// Tells whether a finger could reach it right now, and it was not disabled.
    bool TapIfThere(std::string_view path);
    /// Until that class is the top view.
    void WaitFor(std::string_view view);

    /// Fights the battle, follows the tutorial and closes the popups, until a screen is at rest.
    void Settle();
    /// Goes to a main screen by its tab, and tells whether that is unlocked.
    bool Visit(std::string_view tab, std::string_view screen);
    /// The same for the hub.
    void GoHome() { Visit("Battle", "BattleScreen"); }

    /// Counts something that brought the player on.
    void Did(std::string_view deed);
    void Note(std::string_view remark) const;
    int Deeds() const { return m_Deeds; }

private:
    void DealWith(const std::string& view);
    void ScrollTo(const Engine::SceneObject& object);

    Game& m_Game;
    std::ostream* m_Diary;
    bool m_Skipper;
    bool m_Taught = false;
    int m_TaughtBattle = -1;
    int m_Deeds = 0;
};

} // namespace Playtest
