/*
 * Makes spell book entries by joining the battle spell found under a card's id with the player's
 * current state of that card.
 */
#include "profile/cards/services/DoreviSpellCardService.h"

#include "battle/spells/HeroSpell.h"

using namespace Engine;

namespace Dorevi {

void DoreviSpellCardService::Describe(Class<DoreviSpellCardService>& type) {
    type.Required("Spells", &DoreviSpellCardService::m_Spells);
}
ENGINE_CLASS(DoreviSpellCardService, Asset);

void DoreviSpellCardService::Initialize(IDoreviGameContext& context) {
    m_PlayerCardsDatabase = context.ServiceLocator().Require<ISpellCardsPlayerDatabase>();
    m_CardRepository = context.ServiceLocator().Require<ISpellCardsRepositoryService>();
    // Must run before `GetHeroSpell`, which reads this index; two spells for one card make it
    // throw.
    m_SpellsById = ByCardId(m_Spells.AssetsOf<HeroSpell>());
}

void DoreviSpellCardService::CheckContent(std::vector<std::string>& problems) const {
    CheckOnePerCard<SpellCard>(m_Spells.AssetsOf<HeroSpell>(), problems);
}

std::shared_ptr<DynamicHeroSpell> DoreviSpellCardService::GetHeroSpell(int cardId) const {
    // The entry is handed the state object itself, not just a level.
    return std::make_shared<DynamicHeroSpell>(m_SpellsById.At(cardId), GetCardCurrentState(cardId));
}

} // namespace Dorevi
