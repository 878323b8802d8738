/*
 * Gives the game its unit and spell card definitions. One template does the work for both kinds:
 * content fills its collection, and `GetAllCards` picks the assets of the template's card class
 * from it. The two final classes only fix that card class and describe themselves as assets.
 */
#pragma once

#include "framework/assets/AssetTable.h"
#include "framework/cards/CardRepository.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"

namespace Dorevi {

using IUnitCardsRepositoryService = Zelkra::IGameCardRepositoryService<UnitCard>;
using ISpellCardsRepositoryService = Zelkra::IGameCardRepositoryService<SpellCard>;

/// A repository of the cards that content lists, or of all of their class.
template <class CardT>
class DoreviCardRepository : public Zelkra::GameCardRepositoryScriptableService<CardT>,
                             public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviCardRepository>& type) {
        type.Required("CardRepository", &DoreviCardRepository::m_CardRepository);
    }

    // The context goes unused, as the cards come from content alone; the base's `Init` does the
    // setup.
    void Initialize(IDoreviGameContext&) override { this->Init(); }
    std::vector<Engine::Ref<CardT>> GetAllCards() const override { return m_CardRepository.template AssetsOf<CardT>(); }

private:
    Zelkra::ScriptableAssetsCollection m_CardRepository;
};

class UnitCardsRepositoryService final : public DoreviCardRepository<UnitCard> {
public:
    static void Describe(Engine::Class<UnitCardsRepositoryService>& type);
};

class SpellCardsRepositoryScriptableService final : public DoreviCardRepository<SpellCard> {
public:
    static void Describe(Engine::Class<SpellCardsRepositoryScriptableService>& type);
};

} // namespace Dorevi
