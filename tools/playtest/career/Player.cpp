/*
 * Carries out taps on the game's screens and clears away what comes between them. Tap insists on
 * its target and throws if it stays out of reach, while TapIfThere answers false. Settle brings
 * the game to rest by handing battles, tutorials and popups to DealWith, which uses the same taps
 * in turn. Visit settles before and after it changes the screen, so a habit begins on a quiet one.
 */
#include "playtest/career/Player.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/screens/BasePopupScreen.h"
#include "framework/tutorial/Tutorial.h"
#include "playtest/Sight.h"
#include "playtest/career/Habits.h"
#include "playtest/tutorial/Pupil.h"

#include <ostream>

using namespace Engine;

namespace Playtest {
namespace {

constexpr float s_Glance = 0.25f; ///< Seconds between two looks at the screen.
/// Seconds without a popup after which none is waiting in the queue.
constexpr float s_Calm = 1;

bool IsPopupOnTop() {
    return Dorevi::GetService<Zelkra::IScreenManager>()->CurrentScreen().Is<Zelkra::BasePopupScreen>();
}

} // namespace

void Player::Tap(const Ref<SceneObject>& object) {
    // While a highlight shows, the tutorial decides what is tapped. Throwing breaks off the habit;
    // the tutorial is followed in DealWith.
    if (Pupil::SeesHighlight()) {
        throw Error("a tutorial has begun");
    }
    ScrollTo(*object);
    std::optional<Vector2> point;
    // The point is found anew at each look, so the tap goes to where the object was last seen to
    // be touchable.
    if (!m_Game.RunUntil([&] { return (point = TouchPoint(*object)).has_value(); }, Game::Patience)) {
        throw Error(WhyUntouchable(*object));
    }
    m_Game.Tap(*point);
    m_Game.Wait(2 * s_Glance);
}

void Player::Tap(std::string_view path) {
    const std::vector<Ref<SceneObject>> objects = ObjectsAt(path);
    if (objects.empty()) {
        throw Error(Format("no active object has the path {0}", path));
    }
    Tap(objects.front());
}

bool Player::TapIfThere(std::string_view path) {
    for (const Ref<SceneObject>& object : ObjectsAt(path)) {
        const Ref<Button> button = object->GetComponent<Button>();
        // Asked before Tap does any scrolling, so an entry out of reach is passed over, as is a
        // disabled button. An object without a Button needs only to be touchable.
        if (TouchPoint(*object) && (!button || button->IsInteractable())) {
            Tap(object);
            return true;
        }
    }
    return false;
}

void Player::ScrollTo(const SceneObject& object) {
    constexpr float Notch = 120; // Pixels that a list moves.
    for (const Ref<ScrollView>& list : object.GetComponentsInParent<ScrollView>()) {
        const Rect window = ScreenRect(*list->Viewport());
        // Measured again for each enclosing list, because scrolling one moves the object within
        // the others.
        const Rect place = ScreenRect(*object.GetRect());
        if (window.Contains(place.Min()) && window.Contains(place.Max())) {
            continue;
        }
        const Vector2 offset = place.Center() - window.Center();
        Input::FeedPointerMove(window.Center());
        // The two axes have opposite signs: an offset of 240 pixels gives 2 notches in a vertical
        // list and -2 in a horizontal one.
        Input::FeedScroll({0, (list->IsVertical() ? offset.y : -offset.x) / Notch});
        m_Game.Wait(1);
    }
}

void Player::WaitFor(std::string_view view) {
    if (!m_Game.RunUntil([&] { return TopViewName() == view; }, Game::Patience)) {
        throw Error(Format("{0} did not come; the top view is {1}", view, TopViewName()));
    }
}

void Player::Settle() {
    constexpr int MostGlances = 2000;
    float calm = 0;
    // Four quiet glances of 0.25 seconds in a row make up the calm second. Anything that has to be
    // dealt with starts the count again, which catches popups that come one after another.
    for (int glances = 0; calm < s_Calm; ++glances) {
        m_Game.Wait(s_Glance);
        const std::string view = TopViewName();
        // The limit amounts to at least 500 seconds of waiting, besides the time spent in
        // DealWith.
        if (glances == MostGlances) {
            throw Error("there is no way past " + view);
        }
        if (view == "none") {
            // With no view on top the game is not at rest, yet there is nothing to tap either.
            calm = 0;
        } else if (view == "CombatScreen" || Pupil::Lesson() || IsPopupOnTop()) {
            DealWith(view);
            calm = 0;
        } else {
            calm += s_Glance;
        }
    }
}

void Player::DealWith(const std::string& view) {
    // What is tapped in each, by preference. Any other popup is left by Back.
    static const std::map<std::string, std::vector<const char*>> s_WaysOn = {
        {"GDPRPopup", {"Agree"}},
        {"CombatFinishedPopup", {"Continue"}},
        {"ChestRewardPopup", {"Buttons/Collect", "ChestRewardPopup/Panel"}},
        {"NewArenaPopup", {"Onward"}},
        {"LeaderboardLeagueEndedPopup", {"Content/Claim"}}};

    // Tested before the tutorial, so that a lesson in the middle of a battle reaches PlayBattle,
    // which notes that this battle is taught.
    if (view == "CombatScreen") {
        PlayBattle(*this);
    } else if (Pupil::SeesHighlight()) {
        Note("follows the tutorial " + Pupil::Lesson()->Name());
        Pupil(m_Game).Act();
    } else if (const auto ways = s_WaysOn.find(view); ways != s_WaysOn.end()) {
        (void)std::ranges::any_of(ways->second, [&](const char* path) { return TapIfThere(path); });
    } else if (!Pupil::Lesson()) {
        // A lesson that shows no highlight yet gets here neither: nothing is pressed, and Settle
        // looks again after the next glance.
        Note("leaves " + view);
        m_Game.Press(Key::Escape);
        m_Game.Wait(2 * s_Glance);
    }
}

bool Player::Visit(std::string_view tab, std::string_view screen) {
    Settle();
    if (TapIfThere("CampaignScreen/Back")) {
        Settle();
    }
    if (TopViewName() != screen && TapIfThere(Format("NavigationBar/Tabs/{0}", tab))) {
        Settle();
    }
    // Judged by the view that shows and not by the tap, so being there already counts as success
    // and a tab that leads nowhere gives false.
    return TopViewName() == screen;
}

void Player::Did(std::string_view deed) {
    ++m_Deeds;
    Note(deed);
}

void Player::Note(std::string_view remark) const {
    // Without a diary the remark is dropped, but Did has still counted the deed.
    if (m_Diary) {
        *m_Diary << "  " << remark << '\n';
    }
}

} // namespace Playtest
