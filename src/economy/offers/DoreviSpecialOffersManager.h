#pragma once

#include "economy/offers/OfferDefinitions.h"
#include "framework/shop/offers/SpecialOffersManager.h"

namespace Dorevi {

class IDoreviShopDataService;

class IDoreviSpecialOfferManager : public virtual Zelkra::ISpecialOffersManager {
public:
    /// These two do nothing if there is no such offer.
    virtual void AddArenaOffer(int rank) = 0;
    virtual void AddMultipleOffer() = 0;
};

/// The game's offers as they ran before `DoreviSpecialOffersAggregator`. No shipped scene has it. Every offer that it
/// gives is an `ISpecialOfferWithPrefab`.
class DoreviSpecialOffersManager final : public Zelkra::SpecialOffersManager,
                                         public virtual IDoreviSpecialOfferManager,
                                         public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviSpecialOffersManager>& type);

    void Initialize(IDoreviGameContext& context) override;

    Zelkra::SpecialOfferList AllOffers() const override;
    Engine::Ref<Zelkra::ISpecialOffer> GetNewOffer() override;
    void AddArenaOffer(int rank) override { AddOffer(OfferForRank(m_ArenaSpecialOffers, rank)); }
    void AddMultipleOffer() override { AddOffer(RandomMultipleOffer()); }

private:
    using SpecialOffersManager::Initialize;

    Engine::Ref<Zelkra::ISpecialOffer> RandomMultipleOffer() const;

    int m_FirstOfferScore = 0;
    int m_MultipleOfferChance = 0; ///< In percent.
    std::vector<ArenaSpecialOffer> m_ArenaSpecialOffers;
    std::vector<PaymentRangeSpecialOffer> m_PaymentRangedOffers;
    std::vector<MultipleSpecialOffer> m_MultipleOffers;
    Engine::Ref<IDoreviShopDataService> m_ShopData;
};

} // namespace Dorevi
