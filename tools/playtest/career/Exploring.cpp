/*
 * Plays the world map by taps alone. It keeps choosing the weakest object that can be used, rides
 * the hero there, taps it and sees through what follows, then claims the chests for progress and
 * travels on if only gates are left. The list of tried objects and the daunted flag belong to one
 * Journey, so both start empty at the next visit. Goals are picked from the live map each time,
 * because a use can change the army, the hero's place and the objects that remain.
 */
#include "engine/navigation/NavigationGrid.h"
#include "engine/render/Screen.h"
#include "map/IMapService.h"
#include "map/IWorldMap.h"
#include "map/interaction/BattleBehaviours.h"
#include "map/interaction/InteractableObject.h"
#include "playtest/MapReach.h"
#include "playtest/Sight.h"
#include "playtest/career/Habits.h"
#include "playtest/career/Player.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

/// A monster is attacked once its power is at most this share of the army's.
constexpr float s_Daring = 0.85f;

bool Has(const MapInteractableObject& object, std::string_view behaviour) {
    return std::ranges::any_of(object.GetSceneObject()->Components(),
                               [&](const auto& each) { return each->ClassName() == behaviour; });
}

bool IsGate(const Ref<MapInteractableObject>& object) {
    return Has(*object, "ChangeMapBehaviour");
}

/// Zero for what is no monster.
float PowerOf(const Ref<MapInteractableObject>& object) {
    // The zero also steers the choice: NextGoal sorts such objects to the front and accepts them
    // even when daunted, since 0 <= 0, and Use takes it to mean that no fight will come.
    const Ref<StartBattleBehaviour> monster = object->GetComponent<StartBattleBehaviour>();
    return monster ? monster->Power() : 0;
}

class Journey {
public:
    explicit Journey(Player& player) : m_Player(player), m_Game(player.GetGame()) {}

    void Go() {
        while (const Ref<MapInteractableObject> object = NextGoal()) {
            // Recorded before the use, so that an object which outlives it is not chosen again.
            // Without this the loop could return to the same one for ever.
            m_Tried.push_back(object);
            Use(object);
        }
        ClaimCheckpoints();
        const std::vector<Ref<MapInteractableObject>> left = Map().Interactables()->Interactables();
        const int rank = m_Maps->CurrentMap()->MapRank;
        // One monster or toll that was passed over is enough to keep the hero here. With rank 2 of
        // 5 maps the tap goes to Destination[3]; at rank 5 there is nowhere further to go.
        if (std::ranges::all_of(left, IsGate) && rank < CountOf(Content::Get<MapCollectionSettings>("Maps")->Maps)) {
            Approach(left.back());
            m_Player.Tap(Format("Destination[{0}]", rank + 1));
            m_Game.Wait(Game::Patience);
            m_Player.Did("travels to the next map");
        }
    }

private:
    IWorldMap& Map() const { return *m_Maps->LoadedMap(); }

    /// What lies free comes before the weakest monster.
    Ref<MapInteractableObject> NextGoal() const {
        const Ref<NavigationGrid> grid = Scenes::FindComponent<NavigationGrid>();
        // With an army of 1000 the bound is 850: a monster of 800 is fought and one of 900 is left
        // alone. Once daunted the bound is 0, which leaves only what is no monster.
        const float strongest = m_IsDaunted ? 0 : ArmyPower() * s_Daring;
        std::vector<Ref<MapInteractableObject>> objects = Map().Interactables()->Interactables();
        SortBy(objects, PowerOf);
        // The list is sorted by rising power, so the first match is also the weakest.
        const auto* goal = FindIf(objects, [&](const Ref<MapInteractableObject>& each) {
            return !IsGate(each) && !Contains(m_Tried, each) && PowerOf(each) <= strongest &&
                   CanUse(*each, *grid, Map().PlayerPosition());
        });
        return goal ? *goal : nullptr;
    }

    void Use(const Ref<MapInteractableObject>& object) {
        // Name and power are read in advance because the object may be gone afterwards. The
        // reference then tests false, and that is how a win or a successful use is recognised
        // below.
        const std::string name = object->Name();
        const float power = PowerOf(object), army = ArmyPower();
        Approach(object);
        if (power > 0) {
            if (HealAndFight(m_Player)) {
                m_Player.Did(Format("{0} {1} of power {2:F0} with an army of {3:F0}", object ? "loses to" : "beats",
                                    name, power, army));
            }
            // Also set when the fight did not take place, since the monster still stands then. No
            // further monster is chosen in this journey, so the flag is never cleared.
            m_IsDaunted = bool(object);
        } else {
            // Not everything asks for confirmation, so a missing button is no error. An object
            // that is still there after settling is not counted as a deed.
            m_Player.TapIfThere("Content/Confirm");
            m_Player.Settle();
            if (!object) {
                m_Player.Did("uses " + name);
            }
        }
        m_Player.Visit("Map", "MapScreen");
    }

    /// Rides until a finger reaches it, taps it, and waits for the hero to get there.
    void Approach(const Ref<MapInteractableObject>& object) {
        constexpr int MostLegs = 80;
        // Being on the screen is not enough: the object itself must receive a tap at that point.
        // If the interface or another object covers it, the hero rides on.
        const auto isInSight = [&] {
            const Vector2 point = Map().ToScreen(object->WorldPosition());
            return Screen::SafeArea().Contains(point) && Input::TapReceiverAt(point) == object->GetSceneObject();
        };
        for (int legs = 0; !isInSight(); ++legs) {
            if (legs == MostLegs) {
                throw Error("the hero does not get to " + object->Name());
            }
            // The ride aims at the interaction point, whereas the final tap aims at the object's
            // own position.
            m_Game.Tap(FurthestGroundTowards(object->InteractionPoint()));
            WaitForHero();
        }
        // The point is worked out anew, because riding may have moved the object on the screen.
        m_Game.Tap(Map().ToScreen(object->WorldPosition()));
        WaitForHero();
    }

    /// The last point of the way there that is on the screen, and free of objects and of the interface.
    Vector2 FurthestGroundTowards(Vector3 goal) const {
        const std::vector<Vector3> way =
            Scenes::FindComponent<NavigationGrid>()->FindPath(Map().PlayerPosition(), goal);
        // The start of the way is the fallback when no later point qualifies. Such a leg may bring
        // the hero no nearer, and the limit on legs in Approach ends a row of them.
        Vector2 furthest = Map().ToScreen(way.front());
        for (std::size_t corner = 1; corner < way.size(); ++corner) {
            const float length = glm::distance(way[corner - 1], way[corner]);
            // Samples lie one unit apart, and the cap makes sure that the corner is among them. A
            // stretch of length 2.5 is looked at in fractions 0.4, 0.8, 1 and 1.
            for (float cells = 0; cells < length + 1; ++cells) {
                const Vector2 point =
                    Map().ToScreen(glm::mix(way[corner - 1], way[corner], std::min(1.0f, (cells + 1) / length)));
                if (Screen::SafeArea().Contains(point) && !Input::ObjectAt(point) && !Input::TapReceiverAt(point)) {
                    // There is no early exit: a free point beyond a covered stretch still replaces
                    // a nearer one.
                    furthest = point;
                }
            }
        }
        return furthest;
    }

    void WaitForHero() {
        Vector3 before;
        // Waits before it compares, so that a hero who has just been sent off has time to start.
        // Two equal positions a second apart count as arrival.
        do {
            before = Map().PlayerPosition();
            m_Game.Wait(1);
        } while (Map().PlayerPosition() != before);
    }

    void ClaimCheckpoints() {
        for (const char* checkpoint : {"Quarter", "Half", "Whole"}) {
            // The marker is present only for a checkpoint that was reached. Settling after each
            // chest closes its popup before the next one is tapped.
            if (!ObjectsAt(Format("{0}/Root/Reached", checkpoint)).empty()) {
                m_Player.Tap(Format("Track/{0}", checkpoint));
                m_Player.WaitFor("ChestRewardPopup");
                m_Player.Did("opens a chest for the map's progress");
                m_Player.Settle();
            }
        }
    }

    Player& m_Player;
    Game& m_Game;
    Ref<IMapService> m_Maps = GetService<IMapService>();
    std::vector<Ref<MapInteractableObject>> m_Tried; ///< A toll that is too dear is not asked about twice.
    bool m_IsDaunted = false;                        ///< A monster still stands that was to be fought.
};

} // namespace

void Explore(Player& player) {
    if (player.Visit("Map", "MapScreen")) {
        Journey(player).Go();
    }
}

} // namespace Playtest
