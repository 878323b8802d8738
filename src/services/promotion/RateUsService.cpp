/*
 * Describes the fields of the rating record and of its settings asset, and opens the platform's
 * store page once the player has agreed to rate.
 */
#include "services/promotion/RateUsService.h"

#include "platform/Links.h"

using namespace Engine;

namespace Zelkra {

void RateUsData::Describe(Class<RateUsData>& type) {
    type.Field("Rated", &RateUsData::Rated).Field("RateUsShown", &RateUsData::RateUsShown);
}

void RateUsSettings::Describe(Class<RateUsSettings>& type) {
    type.Field("CooldownPeriod", &RateUsSettings::CooldownPeriod)
        .Field("MaxShowInSession", &RateUsSettings::MaxShowInSession)
        .Field("MaxShowGlobal", &RateUsSettings::MaxShowGlobal);
}
ENGINE_CLASS(RateUsSettings, Asset);

} // namespace Zelkra

namespace Dorevi {

void DoreviRateUsService::OpenStore() {
    Platform::Links::Get().OpenStorePage();
}

} // namespace Dorevi
