#pragma once

#include "economy/offers/OfferDefinitions.h"
#include "framework/core/Services.h"
#include "framework/shop/offers/SpecialOfferSettings.h"

namespace Zelkra {
class IEventAggregator;
}

namespace Dorevi {

class IDoreviShopDataService;

/// Reports the rank whose offer the player has earned: that of each new arena from the second on, and rank 1 whenever
/// the total of all trophies won comes to lie less than 5 from `firstOfferScore`.
void WatchForArenaOffers(Zelkra::IEventAggregator& events, Engine::Object* owner, int firstOfferScore,
                         std::function<void(int rank)> earned);

/// An offer for a new arena. Of several that are earned between two checks, the last counts.
class ArenaSpecialOfferSettings final : public Zelkra::SpecialOfferSettings<ArenaSpecialOffer>,
                                        public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<ArenaSpecialOfferSettings>& type);

    void Initialize(IDoreviGameContext& context) override;
    bool ShouldAddOffer(Engine::DateTime now, const Zelkra::ISpecialOfferConditions& input) const override;
    Engine::Ref<Zelkra::ISpecialOffer> SelectNewOffer(const std::vector<ArenaSpecialOffer>& definitions,
                                                      const Zelkra::SpecialOfferList& activeOffers) override;

private:
    static constexpr int NoRank = -1;

    int m_FirstOfferScore = 0;
    int m_ArenaOfferToAdd = NoRank;
};

/// A choice of products, from Friday to Sunday. It runs as if it had begun on Friday, at the same time of day.
class MultipleSpecialOfferSettings final : public Zelkra::SpecialOfferSettings<MultipleSpecialOffer> {
public:
    static void Describe(Engine::Class<MultipleSpecialOfferSettings>& type);

    bool ShouldAddOffer(Engine::DateTime now, const Zelkra::ISpecialOfferConditions& input) const override;
    Engine::Ref<Zelkra::ISpecialOffer> SelectNewOffer(const std::vector<MultipleSpecialOffer>& definitions,
                                                      const Zelkra::SpecialOfferList& activeOffers) override;
    void StartOffer(Zelkra::ISpecialOffer& offer, Engine::DateTime startedAt) const override;
};

/// At a fixed interval, an offer that suits what the player paid last.
class PaymentRangeSpecialOfferSettings final : public Zelkra::SpecialOfferSettings<PaymentRangeSpecialOffer>,
                                               public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<PaymentRangeSpecialOfferSettings>& type);

    void Initialize(IDoreviGameContext& context) override;
    bool ShouldAddOffer(Engine::DateTime now, const Zelkra::ISpecialOfferConditions& input) const override;
    Engine::Ref<Zelkra::ISpecialOffer> SelectNewOffer(const std::vector<PaymentRangeSpecialOffer>& definitions,
                                                      const Zelkra::SpecialOfferList& activeOffers) override;

private:
    Engine::TimeSpan m_TimedOfferInterval;
    Engine::Ref<IDoreviShopDataService> m_DoreviShopDataService;
};

} // namespace Dorevi
