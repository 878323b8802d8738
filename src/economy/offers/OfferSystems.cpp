#include "economy/offers/OfferSystems.h"

#include "economy/shop/IDoreviShopDataService.h"
#include "framework/core/extensions/ListExtensions.h"
#include "profile/ProfileEvents.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

/// None from Monday to Thursday.
std::optional<int> DaysSinceFriday(DateTime moment) {
    const int index = IndexOf(std::array{DayOfWeek::Friday, DayOfWeek::Saturday, DayOfWeek::Sunday}, moment.Weekday());
    return index >= 0 ? std::optional(index) : std::nullopt;
}

} // namespace

void WatchForArenaOffers(IEventAggregator& events, Object* owner, int firstOfferScore,
                         std::function<void(int rank)> earned) {
    constexpr int ScoreWindow = 5;
    events.Register<PlayerMovedArenaRankEvent>(owner, [earned](const PlayerMovedArenaRankEvent& move) {
        if (move.IsNewArena && move.MaxReached >= 2) {
            earned(move.MaxReached);
        }
    });
    events.Register<CumulativeScoreChange>(owner, [earned, firstOfferScore](const CumulativeScoreChange& change) {
        if (change.To > firstOfferScore - ScoreWindow && change.To < firstOfferScore + ScoreWindow) {
            earned(1);
        }
    });
}

void ArenaSpecialOfferSettings::Describe(Class<ArenaSpecialOfferSettings>& type) {
    type.Include<SpecialOfferSettings>().Required("FirstOfferScore", &ArenaSpecialOfferSettings::m_FirstOfferScore);
}
ENGINE_CLASS(ArenaSpecialOfferSettings, Asset);

void ArenaSpecialOfferSettings::Initialize(IDoreviGameContext& context) {
    WatchForArenaOffers(*context.ServiceLocator().Require<IEventAggregator>(), this, m_FirstOfferScore,
                        [this](int rank) { m_ArenaOfferToAdd = rank; });
}

bool ArenaSpecialOfferSettings::ShouldAddOffer(const SpecialOfferConditionInput&) const {
    return m_ArenaOfferToAdd != NoRank;
}

Ref<ISpecialOffer> ArenaSpecialOfferSettings::GetNewOffer(const SpecialOfferList&) {
    return OfferForRank(Definitions(), std::exchange(m_ArenaOfferToAdd, NoRank));
}

void MultipleSpecialOfferSettings::Describe(Class<MultipleSpecialOfferSettings>& type) {
    type.Include<SpecialOfferSettings>();
}
ENGINE_CLASS(MultipleSpecialOfferSettings, Asset);

bool MultipleSpecialOfferSettings::ShouldAddOffer(const SpecialOfferConditionInput& input) const {
    return input.SinceLastOffer() > TimeSpan::FromDays(3) && DaysSinceFriday(input.Now).has_value();
}

Ref<ISpecialOffer> MultipleSpecialOfferSettings::GetNewOffer(const SpecialOfferList& activeOffers) {
    return ListExtensions::SelectRandom(
        Filtered(Offers(), [&](const auto& offer) { return !FindOffer(activeOffers, offer->Id()); }));
}

void MultipleSpecialOfferSettings::StartOffer(ISpecialOffer& offer, DateTime startedAt) const {
    offer.Start(startedAt - TimeSpan::FromDays(DaysSinceFriday(startedAt).value_or(0)));
}

void PaymentRangeSpecialOfferSettings::Describe(Class<PaymentRangeSpecialOfferSettings>& type) {
    type.Include<SpecialOfferSettings>().Required("TimedOfferInterval",
                                                  &PaymentRangeSpecialOfferSettings::m_TimedOfferInterval);
}
ENGINE_CLASS(PaymentRangeSpecialOfferSettings, Asset);

void PaymentRangeSpecialOfferSettings::Initialize(IDoreviGameContext& context) {
    m_DoreviShopDataService = context.ServiceLocator().Require<IDoreviShopDataService>();
}

bool PaymentRangeSpecialOfferSettings::ShouldAddOffer(const SpecialOfferConditionInput& input) const {
    return input.SinceLastOffer() >= m_TimedOfferInterval;
}

Ref<ISpecialOffer> PaymentRangeSpecialOfferSettings::GetNewOffer(const SpecialOfferList&) {
    return OfferForPayment(Definitions(), m_DoreviShopDataService->Data().LastPurchase);
}

} // namespace Dorevi
