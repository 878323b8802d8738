/*
 * Defines offers that bring their own view prefab, and the rows that group them by arena rank, by
 * payment or as sets of product choices. Each row type gives its offers as `SpecialOffers`,
 * whatever its field is called. The functions at the end pick by rank or by payment; a set of
 * product choices has no such condition.
 */
#pragma once

#include "framework/shop/offers/SpecialOffer.h"

namespace Dorevi {

class SpecialOfferWithPrefab : public Zelkra::SpecialOffer, public virtual Zelkra::ISpecialOfferWithPrefab {
public:
    static void Describe(Engine::Class<SpecialOfferWithPrefab>& type);

    Engine::Ref<Zelkra::SpecialOfferPrefab> Prefab() const override { return m_Prefab; }

private:
    Engine::Ref<Zelkra::SpecialOfferPrefab> m_Prefab;
};

/// An offer whose view is a `DoreviSpecialOfferPrefab`.
class DoreviSpecialOffer final : public SpecialOfferWithPrefab {};

// An offer of several products, one of which is chosen while the game runs. Until `ChoseProduct`
// has been called, `GetProduct` has no product to give.
class MultipleProductsSpecialOfferWithPrefab final : public SpecialOfferWithPrefab,
                                                     public virtual Zelkra::IMultipleProductsSpecialOffer {
public:
    static void Describe(Engine::Class<MultipleProductsSpecialOfferWithPrefab>& type);

    std::string Id() const override { return m_OfferId; }
    Engine::Ref<Zelkra::GameProduct> GetProduct() const override { return m_ChosenProduct; }
    const std::vector<Engine::Ref<Zelkra::GameProduct>>& OfferProducts() const override { return m_Products; }
    // A later call replaces the earlier choice, and null clears it.
    void ChoseProduct(Engine::Ref<Zelkra::GameProduct> product) override { m_ChosenProduct = std::move(product); }

    /// It needs no `Product`.
    void CheckContent(std::vector<std::string>& problems) const override {}

private:
    std::string m_OfferId;
    std::vector<Engine::Ref<Zelkra::GameProduct>> m_Products;
    // Not named in `Describe`, so it is no part of the described data, unlike the id and the
    // products.
    Engine::Ref<Zelkra::GameProduct> m_ChosenProduct;
};

// The offers for one arena rank. Rank 1 is earned by score, since new arenas are reported only
// from rank 2 on.
struct ArenaSpecialOffer {
    static void Describe(Engine::Class<ArenaSpecialOffer>& type);

    const auto& SpecialOffers() const { return Offers; }

    int Rank = 0;
    std::vector<Engine::Ref<SpecialOfferWithPrefab>> Offers;
};

struct MultipleSpecialOffer {
    static void Describe(Engine::Class<MultipleSpecialOffer>& type);

    const auto& SpecialOffers() const { return Offers; }

    std::vector<Engine::Ref<MultipleProductsSpecialOfferWithPrefab>> Offers;
};

/// For players whose last purchase was worth from `From` to `To` euros, both included.
struct PaymentRangeSpecialOffer {
    static void Describe(Engine::Class<PaymentRangeSpecialOffer>& type);

    const auto& SpecialOffers() const { return TimedSpecialOffers; }
    // If `From` is greater than `To`, no value fits and the row is never picked.
    bool InRange(double value) const { return From <= value && value <= To; }
    Engine::Ref<SpecialOfferWithPrefab> GetOffer() const;

    double From = 0;
    double To = 0;
    std::vector<Engine::Ref<SpecialOfferWithPrefab>> TimedSpecialOffers;
};

// Each gives a random offer of the first row that fits, or none.
Engine::Ref<Zelkra::ISpecialOffer> OfferForRank(const std::vector<ArenaSpecialOffer>& rows, int rank);
Engine::Ref<Zelkra::ISpecialOffer> OfferForPayment(const std::vector<PaymentRangeSpecialOffer>& rows, double euros);

} // namespace Dorevi
