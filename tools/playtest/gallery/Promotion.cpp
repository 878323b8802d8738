/*
 * Photographs the rate-us and cross-promotion popups in each language that Localization lists, one
 * after another in a single running game, and names each shot after its popup and language.
 */
#include "engine/text/Localization.h"
#include "playtest/Game.h"
#include "playtest/Script.h"
#include "ui/popups/promotion/CrossPromoPopup.h"
#include "ui/popups/promotion/RateUsPopup.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

void Visit(Game& game) {
    game.Start();
    Include(game, "hub");
    const auto screens = GetService<Zelkra::IScreenManager>();
    // Waiting for the battle screen after the close keeps the next popup from opening over the
    // last one.
    const auto shoot = [&](const char* view, const std::string& name) {
        game.WaitFor(view);
        game.Shot(name);
        screens->CloseLastPopup();
        game.WaitFor("BattleScreen");
    };
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        screens->ShowScreen<RateUsPopup>();
        shoot("RateUsPopup", "rate-us-" + language);
        screens->ShowScreen<CrossPromoPopup>()->SetInfo({.RewardGolds = 2500, .RewardGems = 40});
        shoot("CrossPromoPopup", "promotion-" + language);
    }
}

const Added s_Page(GalleryPage{"promotion", Visit});

} // namespace
} // namespace Playtest
