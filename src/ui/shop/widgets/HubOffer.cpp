/*
 * Shows the last of the active special offers as a hub tile with picture, name and countdown, and
 * hides the tile when there is none. The offer is looked up anew on each frame and again on a tap,
 * so nothing has to announce that offers came or went. Initialize has to run before either,
 * because both lookups go through the aggregator that it fetches.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/components/labels/CountdownTimerScript.h"
#include "ui/shop/popups/SpecialOfferPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// The hub's reminder of the newest special offer, which a tap opens.
class HubOffer final : public Component, public virtual IInitializableContext {
public:
    static void Describe(Class<HubOffer>& type) {
        type.Required("Tile", &HubOffer::m_Tile)
            .Required("Graphic", &HubOffer::m_Graphic)
            .Required("OfferName", &HubOffer::m_OfferName)
            .Required("Countdown", &HubOffer::m_Countdown)
            .Method("OpenOffer", &HubOffer::OpenOffer);
    }

    void Initialize(IDoreviGameContext& context) override {
        m_Offers = context.ServiceLocator().Require<ISpecialOffersAggregator>();
        m_Screens = context.ServiceLocator().Require<IScreenManager>();
    }

private:
    Ref<ISpecialOfferWithPrefab> Newest() const {
        const SpecialOfferList& active = m_Offers->GetActive();
        // Only the last entry is considered. If it is not an offer with a prefab, the result is
        // null, as it is for an empty list.
        return active.empty() ? nullptr : active.back().As<ISpecialOfferWithPrefab>();
    }

    void EveryFrame() override {
        const auto offer = Newest();
        m_Tile->SetActive(static_cast<bool>(offer));
        if (offer) {
            m_Graphic->SetSprite(offer->Graphic());
            m_OfferName->SetText(offer->Name());
            CountDownTo(offer);
        }
    }

    /// Starts the countdown anew for another offer, or when the offer's clock has jumped.
    void CountDownTo(const Ref<ISpecialOfferWithPrefab>& offer) {
        // The remaining time differs on each frame, but the moment of the end stays put while the
        // clock runs evenly: 60 s left at 12:00:00 and 59 s left at 12:00:01 both give 12:01:00.
        // So the end is what gets compared.
        const DateTime end = Time::UtcNow() + offer->RemainingTime();
        if (offer == m_CountedOffer && std::abs((end - m_CountedEnd).TotalSeconds()) < 1) {
            return;
        }
        m_CountedOffer = offer;
        m_CountedEnd = end;
        m_Countdown->TimerStop();
        // Rounded up to whole seconds, so 59.2 s are counted down from 60.
        m_Countdown->AddSeconds(static_cast<int>(std::ceil(offer->RemainingTime().TotalSeconds()))).TimerStart();
    }

    void OpenOffer() {
        if (const auto offer = Newest()) {
            m_Offers->Show(offer);
            m_Screens->ShowScreen<SpecialOfferPopup>()->WithParams(offer);
        }
    }

    Ref<SceneObject> m_Tile;
    Ref<Image> m_Graphic;
    Ref<Text> m_OfferName;
    Ref<CountdownTimerScript> m_Countdown;
    Ref<ISpecialOfferWithPrefab> m_CountedOffer;
    DateTime m_CountedEnd;
    Ref<ISpecialOffersAggregator> m_Offers;
    Ref<IScreenManager> m_Screens;
};
ENGINE_CLASS(HubOffer, Component);

} // namespace Dorevi
