// Steps that put the player's collection into the state that a script needs.

#include "battle/turns/CombatEvents.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/events/IEventAggregator.h"
#include "playtest/Game.h"
#include "playtest/Script.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/opponents/IOpponentGeneratorService.h"
#include "profile/opponents/IPlayerSetupFactory.h"
#include "profile/player/IPlayerDetails.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

void Own(Game&, const Arguments& arguments) {
    const Ref<Zelkra::ScriptableGameCard> card = Content::Get<Zelkra::ScriptableGameCard>(arguments.Word(0));
    const int count = RoundToInt(arguments.Number(1));
    if (const Ref<Hero> hero = card.As<Hero>()) {
        for (int copy = 0; copy < count; ++copy) {
            GetService<IPlayerDorevi>()->AddHero(*hero);
        }
    } else if (card.Is<SpellCard>()) {
        GetService<IDoreviSpellCardService>()->AddDoreviCard(card->Id(), count);
    } else {
        GetService<IDoreviUnitCardService>()->AddDoreviCard(card->Id(), count);
    }
}

/// As a lost battle does.
void Wound(Game&, const Arguments& arguments) {
    const Ref stack(GetService<IPlayerArmy>()->Army().Find(Content::Get<UnitCard>(arguments.Word(0))->Id()));
    stack->SetCount(stack->Count() - RoundToInt(arguments.Number(1)));

    const auto setups = GetService<IPlayerSetupFactory>();
    const auto opponent = GetService<IOpponentGeneratorService>()->GetMeOpponent();
    GetService<Zelkra::IEventAggregator>()->Trigger(CombatEndedEvent{
        .PlayerOneResult = {.Player = setups->ConstructDefaultPlayer(0)->Player()},
        .PlayerTwoResult = {.Player = setups->ConstructDefaultOpponent(1, opponent)->Player(), .Win = true}});
}

void SetGold(Game&, const Arguments& arguments) {
    Content::Get<Zelkra::GameCurrency>("Gold")->SetValue(RoundToInt(arguments.Number(0)));
}

const Added s_Steps(Step{"own", "CARD COUNT", Own}, Step{"wound", "UNIT COUNT", Wound}, Step{"gold", "AMOUNT", SetGold});

} // namespace
} // namespace Playtest
