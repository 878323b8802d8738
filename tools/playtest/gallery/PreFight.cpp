// The popup before a fight at its fullest: with an opponent, rewards and wounds, in the longer language.

#include "economy/chests/DoreviRewardChest.h"
#include "engine/text/Localization.h"
#include "playtest/Script.h"
#include "profile/opponents/IPlayerSetupFactory.h"
#include "ui/popups/fight/PreFightPopup.h"
#include "ui/rewards/views/BattleRewardsPanel.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

void Visit(Game& game) {
    game.Start();
    Include(game, "hub");
    // The switch comes after the hub is up and before the caption is looked up, since
    // Localization::Get below answers in the language set at that moment.
    Localization::SetLanguage("de");
    Include(game, "wounded");
    const auto opponent = GetService<IPlayerSetupFactory>()->ConstructDefaultOpponent(
        1, GetService<IOpponentGeneratorService>()->GetMeOpponent());

    // The popup is shown first, and its opponent, caption and chest are then set on the object
    // that this chain returns; the shot waits until all three are in.
    PreFightPopup& popup = GetService<Zelkra::IScreenManager>()->ShowScreen<PreFightPopup>()->WithParams({});
    popup.WithOpponent(*opponent).WithCaption(Localization::Get("Captions/Prepare_for_Battle"));
    popup.BattleRewards()->SetChestReward(Content::Get<DoreviRewardChest>("GoldenChest")->Chest);
    game.WaitFor("PreFightPopup");
    game.Shot("prepare-for-battle");
}

const Added s_Page(GalleryPage{"pre-fight", Visit});

} // namespace
} // namespace Playtest
