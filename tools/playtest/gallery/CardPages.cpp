// The card views that no tap leads to.

#include "playtest/Game.h"
#include "playtest/Script.h"
#include "playtest/Stage.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/cards/details/HeroDetails.h"
#include "ui/cards/details/RecruitmentPanel.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

// Waits half a second before the shot, then destroys the panel so that it is not in the next
// picture.
void ShootAndRemove(Game& game, const Ref<SceneObject>& panel, const char* name) {
    game.Wait(0.5f);
    game.Shot(name);
    panel->Destroy();
}

// The gallery runs this in a game of its own and inspects the view at every shot.
void Visit(Game& game) {
    game.Start();
    Include(game, "collection");

    // Relies on the included script to leave the card screen open.
    game.Tap("CardManagmentScreen/Practice");
    game.WaitFor("FightDetailPopup");
    game.Shot("fight-detail.png");
    game.Tap("Content/Tabs/HeroesTab");
    game.Shot("fight-detail-hero.png");
    game.Press(Key::Escape);
    game.WaitFor("CardManagmentScreen");

    // Nothing removes this page, so it stays up while the panels below come and go.
    Show(game, "skin/Page");
    std::vector<std::shared_ptr<UnitPurchase>> purchases;
    for (const auto& stack : GetService<IPlayerDorevi>()->PlayerHero()->GetArmy()) {
        // The size is read before the new entry is added, so the second argument runs 25, 50, 75
        // and so on.
        purchases.push_back(std::make_shared<UnitPurchase>(stack->UnitTemplate(), 25.0f * (purchases.size() + 1), 3));
    }
    const Ref<SceneObject> recruitment = Show(game, "cards/rosters/Recruitment");
    recruitment->GetComponent<RecruitmentPanel>()->Create(purchases);
    // 49.5 lies between the first two of those values, just short of 50.
    recruitment->GetComponent<RecruitmentPanel>()->Refresh(49.5f);
    ShootAndRemove(game, recruitment, "recruitment.png");

    const auto& heroes = GetService<IPlayerDorevi>()->PlayerDorevi();
    const Ref<SceneObject> choices = Show(game, "cards/rosters/HeroChoices");
    choices->GetComponent<SelectHeroPanel>()->Create({heroes.begin(), heroes.end()});
    ShootAndRemove(game, choices, "hero-choices.png");

    ShootAndRemove(game, Show(game, "cards/rosters/Currency"), "currency-display.png");
}

const Added s_Page(GalleryPage{"card panels", Visit});

} // namespace
} // namespace Playtest
