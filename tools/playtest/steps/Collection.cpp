// Steps that put the player's collection into the state that a script needs.

#include "framework/currencies/GameCurrency.h"
#include "framework/events/IEventAggregator.h"
#include "playtest/Game.h"
#include "playtest/Script.h"
#include "profile/ProfileEvents.h"
#include "profile/army/UnitConfigurations.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/healing/UnitsHealthTimersSystem.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"

using namespace Dorevi;
using namespace Engine;

namespace Playtest {
namespace {

void Own(Game&, const Arguments& arguments) {
    const Ref<Zelkra::ScriptableGameCard> card = Content::Get<Zelkra::ScriptableGameCard>(arguments.Word(0));
    const int count = arguments.Whole(1);
    // Heroes are added one copy at a time, as AddHero takes no count. A card that is neither a
    // hero nor a spell is taken for a unit.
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

void Wound(Game&, const Arguments& arguments) {
    const int id = Content::Get<UnitCard>(arguments.Word(0))->Id();
    const auto stack = GetService<IPlayerArmy>()->Army().Find(id);
    // Find gives nothing for a unit outside the army, so a script has to own the unit before it
    // can wound it.
    if (!stack) {
        throw Error("the player does not own that unit");
    }
    // The count is what remains: wounding 3 of 10 leaves 7. It is lowered before the stack goes to
    // the health manager, which is handed the stack and not the number lost.
    stack->SetCount(stack->Count() - arguments.Whole(1));

    const Ref<UnitConfigurations> rates = Content::Get<UnitConfigurations>("UnitHealing");
    const auto unit = stack->UnitTemplate();
    GetService<IUnitsHealthManager>()->AddUnitToHeal(stack, rates->GetHealCost(*unit), rates->GetHealTime(*unit));
    GetService<Zelkra::IEventAggregator>()->Trigger(UnitCardChangedEvent{.CardId = id}); // The profile saves.
}

void SetGold(Game&, const Arguments& arguments) {
    // This replaces the balance and does not add to it, so a script gets the same amount whatever
    // the player had before.
    Content::Get<Zelkra::GameCurrency>("Gold")->SetValue(arguments.Whole(0));
}

const Added s_Steps(Step{"own", "CARD COUNT", Own}, Step{"wound", "UNIT COUNT", Wound},
                    Step{"gold", "AMOUNT", SetGold});

} // namespace
} // namespace Playtest
