#pragma once

#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/shop/offers/ActiveOffers.h"
#include "framework/shop/offers/ISpecialOffersAggregator.h"

namespace Zelkra {

/// The forerunner of `SpecialOffersAggregator`: one list of offers, and one wait between them.
class SpecialOffersManager : public Dorevi::MigrationMonoPersistentObject<SpecialOffersData>,
                             public virtual ISpecialOffersManager,
                             public virtual IInitializable<IGameContext>,
                             public virtual IStarteable,
                             public virtual IUpdateable {
public:
    static void Describe(Engine::Class<SpecialOffersManager>& type);

    void Initialize(IGameContext& context) override { InitializePersistence(context); }
    void OnStart() override { Load(); }
    void OnUpdate() override;

    /// Goes by the object, not by its id.
    void OfferBought(Engine::Ref<ISpecialOffer> offer) override { m_ActiveOffers.Remove(offer); }
    /// Asking starts an offer that is due.
    const SpecialOfferList& GetActive() override;

    /// Every offer that may be active.
    virtual SpecialOfferList AllOffers() const = 0;
    /// Empty if none fits.
    virtual Engine::Ref<ISpecialOffer> GetNewOffer() = 0;

protected:
    /// Does nothing for an empty one.
    void AddOffer(Engine::Ref<ISpecialOffer> offer);

private:
    void OnLoadSuccessful(SpecialOffersData data) override;
    void OnMigratedLoaded(SpecialOffersData data) override { OnLoadSuccessful(std::move(data)); }
    void OnLoadUnSuccessful() override { OnLoadSuccessful({.LastOfferShow = Engine::Time::LocalNow()}); }
    std::optional<SpecialOffersData> OnSave() override;

    void RefreshActiveOffers();

    Engine::TimeSpan m_TimedOfferInterval;
    Engine::DateTime m_LastOfferShow;
    ActiveOffers m_ActiveOffers;
    OfferCheckPace m_Pace;
};

} // namespace Zelkra
