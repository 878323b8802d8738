#pragma once

#include "framework/shop/offers/SpecialOffer.h"

namespace Zelkra {

/// What a condition knows of its offer system.
struct SpecialOfferConditionInput {
    Engine::DateTime LastOfferAdded;
    Engine::DateTime Now;

    Engine::TimeSpan SinceLastOffer() const { return Now - LastOfferAdded; }
};

/// The rules of one offer system: when an offer is due, which, and from when it runs.
class ISpecialOffersSetting {
public:
    virtual ~ISpecialOffersSetting() = default;

    /// All that it may ever start.
    virtual SpecialOfferList Offers() const = 0;
    virtual bool ShouldAddOffer(const SpecialOfferConditionInput& input) const = 0;
    /// Empty if none fits.
    virtual Engine::Ref<ISpecialOffer> GetNewOffer(const SpecialOfferList& activeOffers) = 0;
    virtual void StartOffer(ISpecialOffer& offer, Engine::DateTime startedAt) const { offer.Start(startedAt); }
};

/// A row of content that lists offers.
template <class T>
concept ISpecialOffersDefinition = requires(const T& definition) {
    { *definition.SpecialOffers().begin() } -> std::convertible_to<Engine::Ref<ISpecialOffer>>;
};

template <ISpecialOffersDefinition T>
SpecialOfferList OffersOf(const std::vector<T>& definitions) {
    SpecialOfferList offers;
    for (const T& definition : definitions) {
        offers.insert(offers.end(), definition.SpecialOffers().begin(), definition.SpecialOffers().end());
    }
    return offers;
}

/// An offer system whose offers are listed in rows of the kind `T`.
template <ISpecialOffersDefinition T>
class SpecialOfferSettings : public Engine::Asset, public virtual ISpecialOffersSetting {
public:
    static void Describe(Engine::Class<SpecialOfferSettings>& type) {
        type.Field("OffersDefinitions", &SpecialOfferSettings::m_OffersDefinitions);
    }

    const std::vector<T>& Definitions() const { return m_OffersDefinitions; }
    SpecialOfferList Offers() const override { return OffersOf(m_OffersDefinitions); }

private:
    std::vector<T> m_OffersDefinitions;
};

struct SpecialOfferSystem {
    Engine::Ref<ISpecialOffersSetting> Settings;
    Engine::DateTime LastOfferAdded;
};

} // namespace Zelkra
