/*
 * Routes each currency change announced on the event aggregator to the object that keeps that
 * amount. Initialize fetches the currency settings and the two profile interfaces and then
 * subscribes; from there on, work starts with an event and ends in RewardProcess. No amounts are
 * kept here.
 */
#include "framework/currencies/GameCurrency.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ScriptableConfiguration.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Carries out every `ChangeGameCurrencyEvent`. Experience and trophies go to the profile, and all else to the
/// currency's own amount.
class PlayerRewards final : public Component, public virtual IService, public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override {
        const auto& services = context.ServiceLocator();
        m_Currencies = services.Require<IDoreviConfiguration>()->Currencies();
        m_PlayerAccount = services.Require<IPlayerDetails>();
        m_PlayerDorevi = services.Require<IPlayerDorevi>();
        // Subscribed last, so that no event can reach RewardProcess before the fields it uses are
        // set.
        services.Require<IEventAggregator>()->Register<ChangeGameCurrencyEvent>(this, &PlayerRewards::RewardProcess);
    }

private:
    void RewardProcess(const ChangeGameCurrencyEvent& event) {
        const auto& [currency, value] = event.Change;
        if (currency == m_Currencies->Experience) {
            m_PlayerAccount->AddAccountExperience(value);
        } else if (currency == m_Currencies->HeroExperience) {
            m_PlayerDorevi->AddHeroExperience(value);
        } else if (currency == m_Currencies->Score) {
            // Trophies can also move the arena rank, by one step or several, before this call
            // returns.
            m_PlayerAccount->AddScore(value);
        } else {
            currency->Add(value);
        }
    }

    Ref<CurrencySettings> m_Currencies;
    Ref<IPlayerDetails> m_PlayerAccount;
    Ref<IPlayerDorevi> m_PlayerDorevi;
};
ENGINE_CLASS(PlayerRewards, Component);

} // namespace Dorevi
