#pragma once

#include "framework/shop/offers/SpecialOffersAggregator.h"

namespace Dorevi {

/// Also the position of its system.
enum class OfferType { Arena, Multiple, Payment };
ENGINE_ENUM(OfferType, Arena, Multiple, Payment);

/// Counts its offers down in every frame, and looks for new ones every five seconds.
class DoreviSpecialOffersAggregator final : public Zelkra::SpecialOffersAggregator,
                                            public virtual IInitializableContext {
public:
    using SpecialOffersAggregator::SpecialOffersAggregator;

    std::string Key() const override { return "Special_Offers"; }
    void Initialize(IDoreviGameContext& context) override { SpecialOffersAggregator::Initialize(context); }
    void OnUpdate() override;

    /// These two add one whether it is due or not, and do nothing if there is no such offer.
    void AddOffer(OfferType type);
    void AddOffer(std::string_view offerId);

private:
    using SpecialOffersAggregator::Initialize;

    Zelkra::OfferCheckPace m_Pace;
};

} // namespace Dorevi
