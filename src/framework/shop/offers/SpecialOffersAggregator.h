#pragma once

#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/shop/offers/ActiveOffers.h"
#include "framework/shop/offers/ISpecialOffersAggregator.h"
#include "framework/shop/offers/SpecialOfferSettings.h"

namespace Zelkra {

class ITimeService;

struct SpecialOffersAggregateData : SpecialOffersData {
    static void Describe(Engine::Class<SpecialOffersAggregateData>& type);

    std::vector<SerializableDateTime> LastOfferAddedBySystem; ///< By position, so new systems go last.
};

/// Runs several offer systems side by side. For a new player, each begins as if it had just added an offer.
class SpecialOffersAggregator : public Dorevi::MonoPersistentObject<SpecialOffersAggregateData>,
                                public virtual ISpecialOffersAggregator,
                                public virtual IInitializable<IGameContext>,
                                public virtual IStarteable,
                                public virtual IUpdateable {
public:
    explicit SpecialOffersAggregator(const std::vector<Engine::Ref<ISpecialOffersSetting>>& settings);

    void Initialize(IGameContext& context) override;
    void OnStart() override { Load(); }
    /// Takes an offer from each system that has one due.
    void OnUpdate() override;

    /// Goes by the offer's id.
    void OfferBought(Engine::Ref<ISpecialOffer> offer) override;
    const SpecialOfferList& GetActive() override { return m_ActiveOffers.List(); }

protected:
    void UpdateOfferTimes();
    /// Does nothing if the system has no offer to give.
    void AddNewOffer(SpecialOfferSystem& system);
    void AddOffer(Engine::Ref<ISpecialOffer> offer, SpecialOfferSystem& system);

    Engine::Ref<ITimeService> m_TimeService;
    std::vector<SpecialOfferSystem> m_OfferSystems;

private:
    void OnLoadSuccessful(SpecialOffersAggregateData data) override;
    void OnLoadUnSuccessful() override;
    std::optional<SpecialOffersAggregateData> OnSave() override;

    ActiveOffers m_ActiveOffers;
    Engine::DateTime m_LastOfferAdded; ///< By any system.
};

} // namespace Zelkra
