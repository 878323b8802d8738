#pragma once

#include "framework/shop/offers/SpecialOffer.h"

namespace Zelkra {

/// What a condition knows of its offer system.
class ISpecialOfferConditions {
public:
    virtual ~ISpecialOfferConditions() = default;

    virtual Engine::DateTime LastOfferAdded() const = 0;
};

/// The same for asking a condition without a system.
class SpecialOfferConditionInput final : public virtual ISpecialOfferConditions {
public:
    SpecialOfferConditionInput(Engine::DateTime lastOfferAdded, Engine::DateTime now)
        : m_LastOfferAdded(lastOfferAdded), m_Now(now) {}

    Engine::DateTime LastOfferAdded() const override { return m_LastOfferAdded; }
    Engine::DateTime Now() const { return m_Now; }

private:
    Engine::DateTime m_LastOfferAdded;
    Engine::DateTime m_Now;
};

class ISpecialOfferCondition {
public:
    virtual ~ISpecialOfferCondition() = default;

    /// Whether an offer is due.
    virtual bool ShouldAddOffer(Engine::DateTime now, const ISpecialOfferConditions& input) const = 0;
};

template <class T>
class ISpecialOfferSelector {
public:
    virtual ~ISpecialOfferSelector() = default;

    /// Empty if none fits.
    virtual Engine::Ref<ISpecialOffer> SelectNewOffer(const std::vector<T>& definitions,
                                                      const SpecialOfferList& activeOffers) = 0;
};

/// The rules of one offer system: when an offer is due, which, and from when it runs.
class ISpecialOffersSetting : public virtual ISpecialOfferCondition {
public:
    /// All that it may ever start.
    virtual SpecialOfferList Offers() const = 0;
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
class SpecialOfferSettings : public Engine::Asset,
                             public virtual ISpecialOffersSetting,
                             public virtual ISpecialOfferSelector<T> {
public:
    static void Describe(Engine::Class<SpecialOfferSettings>& type) {
        type.Field("OffersDefinitions", &SpecialOfferSettings::m_OffersDefinitions);
    }

    const std::vector<T>& Definitions() const { return m_OffersDefinitions; }
    SpecialOfferList Offers() const override { return OffersOf(m_OffersDefinitions); }
    Engine::Ref<ISpecialOffer> GetNewOffer(const SpecialOfferList& activeOffers) override {
        return this->SelectNewOffer(m_OffersDefinitions, activeOffers);
    }

private:
    std::vector<T> m_OffersDefinitions;
};

class SpecialOfferSystem final : public virtual ISpecialOfferConditions {
public:
    explicit SpecialOfferSystem(Engine::Ref<ISpecialOffersSetting> settings) : Settings(std::move(settings)) {}

    Engine::DateTime LastOfferAdded() const override { return m_LastOfferAdded; }
    void SetLastOfferAdded(Engine::DateTime moment) { m_LastOfferAdded = moment; }

    Engine::Ref<ISpecialOffersSetting> Settings;

private:
    Engine::DateTime m_LastOfferAdded;
};

} // namespace Zelkra
