/*
 * Builds battle templates for unit cards. `Initialize` indexes the unit definitions by card id; a
 * request then joins the definition with the card and a level, and the factories add the attack
 * and defence for that level. The player's store supplies the level when the caller wants the
 * player's own.
 */
#include "profile/cards/services/DoreviCardUnitService.h"

#include "battle/attacks/UnitAttackTypeFactory.h"
#include "battle/defences/UnitDefenseTypeFactory.h"

using namespace Engine;

namespace Dorevi {

void DoreviCardUnitService::Describe(Class<DoreviCardUnitService>& type) {
    type.Required("AttackFactory", &DoreviCardUnitService::m_AttackFactory)
        .Required("DefenseTypeFactory", &DoreviCardUnitService::m_DefenseTypeFactory)
        .Required("Units", &DoreviCardUnitService::m_Units);
}
ENGINE_CLASS(DoreviCardUnitService, Asset);

void DoreviCardUnitService::Initialize(IDoreviGameContext& context) {
    m_PlayerCardsDatabase = context.ServiceLocator().Require<IUnitCardsPlayerDatabase>();
    m_CardRepository = context.ServiceLocator().Require<IUnitCardsRepositoryService>();
    // Throws if two definitions share a card, so each id leads to one definition.
    m_UnitsById = ByCardId(m_Units.AssetsOf<UnitDefinition>());
}

void DoreviCardUnitService::CheckContent(std::vector<std::string>& problems) const {
    CheckOnePerCard<UnitCard>(m_Units.AssetsOf<UnitDefinition>(), problems);
}

std::shared_ptr<DoreviUnitTemplate> DoreviCardUnitService::GetUnitTemplate(int cardId, int level) const {
    const Ref<UnitCard> card = m_CardRepository->GetCard(cardId);
    auto unit = std::make_shared<DoreviUnitTemplate>(*m_UnitsById.At(cardId), card, level);
    // Until this call the template has only the definition's default attack and defence.
    RefreshUnitTemplate(unit);
    return unit;
}

std::shared_ptr<DoreviUnitTemplate> DoreviCardUnitService::GetPlayerUnitTemplate(int cardId) const {
    return GetUnitTemplate(cardId, GetCardCurrentState(cardId)->Level);
}

void DoreviCardUnitService::RefreshUnitTemplate(const std::shared_ptr<IUnitTemplate>& unit, int level) const {
    const auto cardUnit = std::dynamic_pointer_cast<DoreviUnitTemplate>(unit);
    if (!cardUnit) {
        return;
    }
    const UnitCard& card = *cardUnit->Card();
    // Another level changes the attack and defence only. A level 3 template refreshed with 5 takes
    // both from row 5, while its `Level` and `CurrentStats` stay at 3.
    const UnitStats& row = card.GetCardAttributes(level == OwnLevel ? unit->Level() : level);
    cardUnit->SetSpecialAttack(m_AttackFactory->GetAttack(card, row));
    cardUnit->SetSpecialDefense(m_DefenseTypeFactory->GetDefense(row));
}

std::vector<std::shared_ptr<DoreviUnitTemplate>> DoreviCardUnitService::GetUnitTemplates() const {
    std::vector<std::shared_ptr<DoreviUnitTemplate>> units;
    for (const auto& [cardId, definition] : m_UnitsById) {
        units.push_back(GetUnitTemplate(cardId, 1));
    }
    return units;
}

} // namespace Dorevi
