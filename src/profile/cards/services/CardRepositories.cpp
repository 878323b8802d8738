/*
 * Describes the unit and the spell repository to the engine; both take their content fields from
 * the shared base through `Include`.
 */
#include "profile/cards/services/CardRepositories.h"

using namespace Engine;

namespace Dorevi {

void UnitCardsRepositoryService::Describe(Class<UnitCardsRepositoryService>& type) {
    type.Include<DoreviCardRepository>();
}
ENGINE_CLASS(UnitCardsRepositoryService, Asset);

void SpellCardsRepositoryScriptableService::Describe(Class<SpellCardsRepositoryScriptableService>& type) {
    type.Include<DoreviCardRepository>();
}
ENGINE_CLASS(SpellCardsRepositoryScriptableService, Asset);

} // namespace Dorevi
