/*
 * Offers the spell cards of the game together with what the player has of them, and makes entries
 * for a spell book. The lists, ownership and upgrades come from the shared card service, which
 * reaches the spell store and repository through two private overrides. `Initialize` has to run
 * first, as it sets both and the index of spells.
 */
#pragma once

#include "profile/cards/services/IDoreviCardService.h"

namespace Dorevi {

class DynamicHeroSpell;
class HeroSpell;

class IDoreviSpellCardService : public virtual IDoreviCardService<DoreviSpellCard> {
public:
    /// A new entry for a spell book. That of an owned card follows its upgrades. Throws for an unknown card.
    virtual std::shared_ptr<DynamicHeroSpell> GetHeroSpell(int cardId) const = 0;
};

class DoreviSpellCardService final : public Engine::Asset,
                                     public virtual IDoreviSpellCardService,
                                     public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviSpellCardService>& type);

    void Initialize(IDoreviGameContext& context) override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::shared_ptr<DynamicHeroSpell> GetHeroSpell(int cardId) const override;

private:
    ISpellCardsPlayerDatabase& Store() const override { return *m_PlayerCardsDatabase; }
    const ISpellCardsRepositoryService& Repository() const override { return *m_CardRepository; }

    Zelkra::ScriptableAssetsCollection m_Spells;
    // Keyed by the id of the spell's card.
    Engine::OrderedMap<int, Engine::Ref<HeroSpell>> m_SpellsById;
    Engine::Ref<ISpellCardsPlayerDatabase> m_PlayerCardsDatabase;
    Engine::Ref<ISpellCardsRepositoryService> m_CardRepository;
};

} // namespace Dorevi
