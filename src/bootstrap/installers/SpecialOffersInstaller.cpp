/*
 * Hands the three special offer settings of a scene component to one DoreviSpecialOffersAggregator
 * and registers it as a service. Describe binds the settings to the component's fields, and
 * RegisterServices reads them, so the fields have to be filled before it is called.
 */
#include "economy/offers/DoreviSpecialOffersAggregator.h"
#include "economy/offers/OfferSystems.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

class SpecialOffersInstaller final : public Component, public virtual IServiceInstaller {
public:
    static void Describe(Class<SpecialOffersInstaller>& type) {
        // The strings are the names that the data uses, so their odd spelling has to stay as long
        // as the data has it.
        type.Required("ArenaSpecialoffers", &SpecialOffersInstaller::m_ArenaSpecialoffers)
            .Required("MultioSpecialoffers", &SpecialOffersInstaller::m_MultioSpecialoffers)
            .Required("PaymentRangeSpecialOffers", &SpecialOffersInstaller::m_PaymentRangeSpecialOffers);
    }

    void RegisterServices(IDependencyManager<IService>& manager) override {
        // In the order of `OfferType`.
        const std::vector<Ref<ISpecialOffersSetting>> systems{m_ArenaSpecialoffers, m_MultioSpecialoffers,
                                                              m_PaymentRangeSpecialOffers};
        manager.Register(std::make_shared<DoreviSpecialOffersAggregator>(systems));
    }

private:
    Ref<ArenaSpecialOfferSettings> m_ArenaSpecialoffers;
    Ref<MultipleSpecialOfferSettings> m_MultioSpecialoffers;
    Ref<PaymentRangeSpecialOfferSettings> m_PaymentRangeSpecialOffers;
};
ENGINE_CLASS(SpecialOffersInstaller, Component);

} // namespace Dorevi
