/*
 * Decides when an offer of each kind is due and which one it is. `ShouldAddOffer` only answers
 * whether it is time, and `SelectNewOffer` picks from the definitions. Arena offers wait on
 * events, which leave a rank behind for the next selection to take. The other two go by the time
 * since an offer was last added.
 */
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
    // The position in the list is the number of days: Friday 0, Saturday 1, Sunday 2.
    const int index = IndexOf(std::array{DayOfWeek::Friday, DayOfWeek::Saturday, DayOfWeek::Sunday}, moment.Weekday());
    return index >= 0 ? std::optional(index) : std::nullopt;
}

} // namespace

void WatchForArenaOffers(IEventAggregator& events, Object* owner, int firstOfferScore,
                         std::function<void(int rank)> earned) {
    constexpr int ScoreWindow = 5;
    events.Register<PlayerMovedArenaRankEvent>(owner, [earned](const PlayerMovedArenaRankEvent& move) {
        // Rank 1 is left to the score handler below, so the two never report the same rank.
        if (move.IsNewArena && move.MaxReached >= 2) {
            earned(move.MaxReached);
        }
    });
    events.Register<CumulativeScoreChange>(owner, [earned, firstOfferScore](const CumulativeScoreChange& change) {
        // Both bounds are excluded: for a first score of 100, totals of 96 and 104 count, 95 and
        // 105 do not. Every change that ends inside reports again, so 97 followed by 102 earns
        // rank 1 twice.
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

bool ArenaSpecialOfferSettings::ShouldAddOffer(DateTime, const ISpecialOfferConditions&) const {
    return m_ArenaOfferToAdd != NoRank;
}

Ref<ISpecialOffer> ArenaSpecialOfferSettings::SelectNewOffer(const std::vector<ArenaSpecialOffer>& definitions,
                                                             const SpecialOfferList&) {
    // Reading the rank also clears it, so one event leads to one selection at most. The rank is
    // spent even if no row has it.
    return OfferForRank(definitions, std::exchange(m_ArenaOfferToAdd, NoRank));
}

void MultipleSpecialOfferSettings::Describe(Class<MultipleSpecialOfferSettings>& type) {
    type.Include<SpecialOfferSettings>();
}
ENGINE_CLASS(MultipleSpecialOfferSettings, Asset);

bool MultipleSpecialOfferSettings::ShouldAddOffer(DateTime now, const ISpecialOfferConditions& input) const {
    // Friday to Sunday spans no more than three days, so an offer last added within a weekend
    // keeps the next from being due before the following one.
    return now - input.LastOfferAdded() > TimeSpan::FromDays(3) && DaysSinceFriday(now).has_value();
}

Ref<ISpecialOffer> MultipleSpecialOfferSettings::SelectNewOffer(const std::vector<MultipleSpecialOffer>& definitions,
                                                                const SpecialOfferList& activeOffers) {
    // Choices whose id is already among the active offers are left out of the draw.
    return ListExtensions::SelectRandom(
        Filtered(OffersOf(definitions), [&](const auto& offer) { return !FindOffer(activeOffers, offer->Id()); }));
}

void MultipleSpecialOfferSettings::StartOffer(ISpecialOffer& offer, DateTime startedAt) const {
    // A start on Sunday at 15:00 is moved back two days, to Friday at 15:00. From Monday to
    // Thursday nothing is taken off.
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

bool PaymentRangeSpecialOfferSettings::ShouldAddOffer(DateTime now, const ISpecialOfferConditions& input) const {
    // Unlike the weekend check, this one is met as soon as exactly the interval has passed.
    return now - input.LastOfferAdded() >= m_TimedOfferInterval;
}

Ref<ISpecialOffer>
PaymentRangeSpecialOfferSettings::SelectNewOffer(const std::vector<PaymentRangeSpecialOffer>& definitions,
                                                 const SpecialOfferList&) {
    // The last purchase is read at each selection, so one made since the previous offer already
    // counts.
    return OfferForPayment(definitions, m_DoreviShopDataService->Data().LastPurchase);
}

} // namespace Dorevi
