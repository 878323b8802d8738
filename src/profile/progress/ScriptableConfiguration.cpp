/*
 * Describes the two configuration assets to the engine, so that their members can be filled from
 * asset data by key. Every reference is registered as Required, while the two lists of starting
 * cards are plain fields. The headers included here define the classes that the assets' own header
 * only declares in advance.
 */
#include "profile/progress/ScriptableConfiguration.h"

#include "economy/rewards/BattleRewardConfig.h"
#include "framework/currencies/GameCurrency.h"
#include "profile/army/UnitConfigurations.h"
#include "profile/badges/MiniNotificationTypes.h"
#include "profile/heroes/HeroConfigurations.h"
#include "profile/heroes/LevelConfiguartion.h"
#include "profile/progress/ArenaRanks.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/Hero.h"

using namespace Engine;

namespace Dorevi {

void CurrencySettings::Describe(Class<CurrencySettings>& type) {
    type.Required("Gold", &CurrencySettings::Gold)
        .Required("Gems", &CurrencySettings::Gems)
        .Required("Experience", &CurrencySettings::Experience)
        .Required("HeroExperience", &CurrencySettings::HeroExperience)
        .Required("Score", &CurrencySettings::Score);
}
ENGINE_CLASS(CurrencySettings, Asset);

// The keys of the private members leave out their m_ prefix, so "HeroConfig" fills m_HeroConfig.
// Being a static member, this function can take the addresses of private members.
void ScriptableConfiguration::Describe(Class<ScriptableConfiguration>& type) {
    type.Required("DefaultDorevi", &ScriptableConfiguration::DefaultDorevi)
        .Field("DefaultCards", &ScriptableConfiguration::DefaultCards)
        .Field("DefaultSpells", &ScriptableConfiguration::DefaultSpells)
        .Required("HeroLevelConfig", &ScriptableConfiguration::HeroLevelConfig)
        .Required("UnitConfig", &ScriptableConfiguration::UnitConfig)
        .Required("MiniNotificationsConfig", &ScriptableConfiguration::MiniNotificationsConfig)
        .Required("HeroConfig", &ScriptableConfiguration::m_HeroConfig)
        .Required("ArenaConfig", &ScriptableConfiguration::m_ArenaConfig)
        .Required("BattleRewardsConfig", &ScriptableConfiguration::m_BattleRewardsConfig)
        .Required("CurrencyConfig", &ScriptableConfiguration::m_CurrencyConfig);
}
ENGINE_CLASS(ScriptableConfiguration, Asset);

} // namespace Dorevi
