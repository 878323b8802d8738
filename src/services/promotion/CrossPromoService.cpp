/*
 * Picks a game to offer, opens the popup for it and follows the offer up to the reward. OnStart
 * loads the stored items and merges them with the remote list; after that a finished fight or a
 * fitting change of screen leads to TryShow, which opens the popup for the first item that
 * GetValidPromoItem accepts. The answer comes back through PromoItemInstall or PromoItemClose,
 * which count the impression. An accepted item goes from NotPromoted to Installing and, once focus
 * returns with the app installed, to Rewarded; each step is saved at once.
 */
#include "services/promotion/CrossPromoService.h"

#include "economy/RewardEvents.h"
#include "economy/rewards/RewardAmounts.h"
#include "economy/shop/IDoreviShopDataService.h"
#include "framework/events/ApplicationEvents.h"
#include "framework/persistence/local/LocalStorage.h"
#include "framework/screens/IScreenManager.h"
#include "framework/screens/ScreenView.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "profile/progress/BattleResult.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "profile/settings/IGameSessionService.h"
#include "services/cloud/FirebaseBoothstrap.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

PromotionAttribute PromotionOf(const Ref<ScreenView>& view) {
    // A missing view, a view without a class and a class without the attachment all give the
    // default attribute, so callers need no null check.
    const PromotionAttribute* attribute =
        view && view->GetClass() ? view->GetClass()->FindAttachment<PromotionAttribute>() : nullptr;
    return attribute ? *attribute : PromotionAttribute();
}

// Amounts of zero or less add no entry, so an item with neither golds nor gems gives an empty
// list, for which PromoItemClaim sends no event.
RewardList RewardsOf(const ServerCrossPromoItemVo& item, const IDoreviConfiguration& configuration) {
    const Ref<CurrencySettings> currencies = configuration.Currencies();
    RewardList rewards;
    if (item.RewardGolds > 0) {
        rewards.push_back(CurrencyRewardAmount::Create(currencies->Gold, item.RewardGolds));
    }
    if (item.RewardGems > 0) {
        rewards.push_back(CurrencyRewardAmount::Create(currencies->Gems, item.RewardGems));
    }
    return rewards;
}

} // namespace

void LocalCrossPromoItemVo::Describe(Class<LocalCrossPromoItemVo>& type) {
    type.Field("AppId", &LocalCrossPromoItemVo::AppId)
        .Field("Priority", &LocalCrossPromoItemVo::Priority)
        .Field("Impressions", &LocalCrossPromoItemVo::Impressions)
        .Field("State", &LocalCrossPromoItemVo::State);
}

void LocalCrossPromoVo::Describe(Class<LocalCrossPromoVo>& type) {
    type.Field("Items", &LocalCrossPromoVo::Items);
}

void CrossPromoService::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_EventAggregator->Register<ApplicationFocusEvent>(this, &CrossPromoService::OnApplicationFocus);
    m_EventAggregator->Register<AfterFightResultEvent>(this, &CrossPromoService::TryShow);
    m_BattleProgress = context.ServiceLocator().Require<IBattleProgressService>();
    m_ShopData = context.ServiceLocator().Require<IDoreviShopDataService>();
    m_GameSession = context.ServiceLocator().Require<IGameSessionService>();
    m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    m_Configuration = context.ServiceLocator().Require<IDoreviConfiguration>();
    m_ScreenManager->OnScreenChange.Subscribe(this, &CrossPromoService::ScreenChanged);
}

void CrossPromoService::OnStart() {
    m_Local = SimpleJsonLocalStorage::GetOrNull<LocalCrossPromoVo>(CROSS_PROMO_KEY).value_or(LocalCrossPromoVo());
    if (const auto& config = FirebaseBoothstrap::Instance()->FirebaseRemote()->RemoteConfig()) {
        m_Setup = config->CrossPromoSetup;
    }
    // An empty remote list leaves the stored items alone; merging with it would erase them all,
    // along with their impressions and states.
    if (!m_Setup.Items.empty()) {
        PrepareData();
    }
}

void CrossPromoService::PrepareData() {
    // An item that has left the remote list loses its history here; if it is listed again later,
    // it starts from zero impressions.
    std::erase_if(m_Local.Items, [&](const LocalCrossPromoItemVo& item) { return !FindServerItem(item.AppId); });
    for (const ServerCrossPromoItemVo& item : m_Setup.Items) {
        // A game that is already on the device gets no local item, so it is neither offered nor
        // rewarded.
        if (!FindLocalItem(item.AppId) && !Platform::Device::IsAppInstalled(item.AppId)) {
            m_Local.Items.push_back({.AppId = item.AppId, .Priority = item.Priority});
        }
    }
    // GetValidPromoItem takes the first match, so this order decides which offer wins.
    SortBy(m_Local.Items, &LocalCrossPromoItemVo::Priority);
    Save();
}

void CrossPromoService::Save() const {
    SimpleJsonLocalStorage::Set(CROSS_PROMO_KEY, m_Local);
}

const ServerCrossPromoItemVo* CrossPromoService::FindServerItem(const std::string& appId) const {
    return FindIf(m_Setup.Items, [&](const ServerCrossPromoItemVo& item) { return item.AppId == appId; });
}

LocalCrossPromoItemVo* CrossPromoService::FindLocalItem(const std::string& appId) {
    return FindIf(m_Local.Items, [&](const LocalCrossPromoItemVo& item) { return item.AppId == appId; });
}

std::optional<ServerCrossPromoItemVo> CrossPromoService::GetValidPromoItem() const {
    // The counter rises with the player's answer, not with the opening of the popup. With a limit
    // of 2, the second answer ends the offers for this run.
    if (m_ShownThisRun >= m_Setup.MaxImpressionsPerSession) {
        return std::nullopt;
    }
    for (const LocalCrossPromoItemVo& local : m_Local.Items) {
        const ServerCrossPromoItemVo* item = FindServerItem(local.AppId);
        // Items that are Installing or Rewarded are passed over. One that was closed stays
        // NotPromoted and comes back until its impressions reach the limit: with a MaxImpressions
        // of 3, counts of 0, 1 and 2 still pass.
        if (item && local.State == EPromoState::NotPromoted && local.Impressions < item->MaxImpressions &&
            IsForThisPlayer(*item)) {
            return *item;
        }
    }
    return std::nullopt;
}

bool CrossPromoService::IsForThisPlayer(const ServerCrossPromoItemVo& item) const {
    const bool payer = m_ShopData->Data().Purchases > 0;
    // The session must lie beyond the limit: with a StartFromSession of 3, session 4 is the first
    // that qualifies. The arena and fight limits include their own value.
    return item.StartFromSession < m_GameSession->Session().SessionNumber &&
           (payer ? item.PayersEnabled : item.NonPayersEnabled) &&
           m_BattleProgress->ArenaRank() >= item.ArenaLevelNeeded &&
           m_BattleProgress->Progress().BattlesFought >= item.TotalFightsNeeded;
}

void CrossPromoService::ScreenChanged(const ScreenChangeArgs& change) {
    if (change.From != change.To && PromotionOf(change.From).OffersOnLeaving &&
        !PromotionOf(change.To).KeepsOffersOff) {
        TryShow();
    }
}

Task<> CrossPromoService::TryShow() {
    // Everyone else hears of the change of view that led here before they hear of the popup.
    co_await NextFrame();
    // Checked after the wait, so the decision rests on the screen and the counters as they are
    // when the popup opens.
    if (const auto item = GetValidPromoItem(); item && !PromotionOf(m_ScreenManager->CurrentScreen()).KeepsOffersOff) {
        m_ScreenManager->ShowScreen(m_Popup).As<ICrossPromoView>()->SetService(this).SetInfo(*item);
    }
}

void CrossPromoService::PromoItemInstall(const ServerCrossPromoItemVo& item) {
    // Saved before the link opens, because the player leaves the game there and the later claim
    // depends on the Installing state.
    CountImpression(item, EPromoState::Installing);
    Platform::Links::Get().Open(item.UrlCustomLink);
}

void CrossPromoService::PromoItemClose(const ServerCrossPromoItemVo& item) {
    CountImpression(item, EPromoState::NotPromoted);
}

void CrossPromoService::CountImpression(const ServerCrossPromoItemVo& item, EPromoState state) {
    if (LocalCrossPromoItemVo* local = FindLocalItem(item.AppId)) {
        ++m_ShownThisRun;
        ++local->Impressions;
        local->State = state;
    }
    Save();
}

void CrossPromoService::OnApplicationFocus() {
    // A player who went to install comes back to a run in which the offer was shown; in any other the claim waits.
    if (m_ShownThisRun == 0) {
        return;
    }
    // Settles one item at each return of focus; another installed one waits for the next.
    LocalCrossPromoItemVo* installed = FindIf(m_Local.Items, [&](const LocalCrossPromoItemVo& item) {
        return item.State == EPromoState::Installing && Platform::Device::IsAppInstalled(item.AppId);
    });
    if (installed) {
        PromoItemClaim(*installed);
    }
}

void CrossPromoService::PromoItemClaim(LocalCrossPromoItemVo& item) {
    // Marked and saved before the reward goes out, so that no later focus finds the item still
    // Installing and pays again.
    item.State = EPromoState::Rewarded;
    Save();
    const ServerCrossPromoItemVo* promoted = FindServerItem(item.AppId);
    if (const RewardList rewards = promoted ? RewardsOf(*promoted, *m_Configuration) : RewardList(); !rewards.empty()) {
        m_EventAggregator->Trigger(
            RewardsAcquiredEvent{.Rewards = rewards, .Source = RewardSource::Shop, .SourceName = "CrossPromo_Gift"});
    }
}

} // namespace Dorevi
