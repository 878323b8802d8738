/*
 * Listens to the rest of the game and turns what it hears into analytics events. Initialize sets
 * up analytics and subscribes to the event aggregator, to services and to static events, and
 * OnStart then loads the kept data and begins the session. Most handlers are free functions that
 * read names and numbers from the event and call a Track function. Members are used where
 * something must be remembered: the player whose spells are heard, the view on top, and the counts
 * of rewarded videos.
 */
#include "services/analytics/AnalyticsHandler.h"

#include "battle/grid/Arenas.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/ICombatStateMachine.h"
#include "battle/turns/IDoreviPlayer.h"
#include "economy/chests/ChestViewEvents.h"
#include "economy/offers/OfferEvents.h"
#include "economy/quests/DoreviQuestSystem.h"
#include "economy/shop/IShopCardOffersService.h"
#include "economy/shop/ShopScreenEvents.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/rewards/ChestSlotPanel.h"
#include "framework/screens/IScreenManager.h"
#include "framework/shop/InGameProducts.h"
#include "framework/shop/ShopProducts.h"
#include "framework/shop/offers/SpecialOffer.h"
#include "framework/tutorial/Tutorial.h"
#include "map/IMapService.h"
#include "map/MapEvents.h"
#include "profile/ProfileEvents.h"
#include "profile/cards/PlayerCardsChangedEvent.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/BattleResult.h"
#include "roster/cards/Fraction.h"
#include "services/ads/AdUnits.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "tutorial/ITutorialManager.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

using namespace AnalyticsWrapper;

namespace {

void OnHeroLevelUp(const PlayerHeroLevelUpEvent& event) {
    const IPlayerHero& hero = *event.LevelUp.Hero;
    // The points of one level are taken off the number reported. If a level were worth 3 points
    // and the hero had 5 to distribute, points_left would be 2.
    TrackLevelUp(hero.Hero()->Name(), hero.Hero()->Fraction->AssetName(), hero.Hero()->Stats,
                 hero.StatsToDistribute() - HeroStat::PointsPerLevel);
}

void OnHeroStatChange(const PlayerHeroChange& change) {
    const Hero& card = *change.Hero->Hero();
    // The hero is identified by asset name here, while the level-up above sends Name().
    TrackStatChange(card.AssetName(), card.Fraction->AssetName(), change.StatChanged, change.Hero->StatsToDistribute());
}

// Shared by spells and units. Service has to offer GetDoreviCard and GetCardUpgradeDtails, which
// both card services used below do.
template <class Service>
void OnCardChange(const char* type, int cardId, int levelChange) {
    // A change that leaves the level alone or lowers it is not an upgrade and is not reported.
    if (levelChange > 0) {
        const Ref<Service> cards = GetService<Service>();
        const auto card = cards->GetDoreviCard(cardId);
        const int level = card->CurrentState().Level;
        // The card already has its new level, so the price is looked up one level lower: for a
        // card now at level 5, the details of level 4.
        const double cost = cards->GetCardUpgradeDtails(*card, level - 1).UpgradeCost;
        TrackUpgradeBuy(type, card->Name(), level, {cost});
    }
}

void OnSpellCardChange(const SpellCardChangeEvent& change) {
    OnCardChange<IDoreviSpellCardService>("spell", change.CardId, change.LevelChange);
}

void OnUnitCardChange(const UnitCardChangedEvent& change) {
    OnCardChange<IDoreviUnitCardService>("unit", change.CardId, change.LevelChange);
}

void OnSpellCast(Ref<IDoreviPlayer> player, Ref<DynamicHeroSpell> spell) {
    // The mana is read when the event arrives and is sent as mana_current.
    TrackSpellCast(spell->Spell->AssetName(), spell->Stats->Level, player->PlayerHero()->CurrentMana());
}

void OnInsufficientCurrency(const InsuficcientCurencyArgs& shortage) {
    TrackActionNoCredit(shortage.Source, shortage.Transaction.Currency->AssetName(), shortage.Transaction.Value);
}

// Reports what was paid to open a chest early and how much waiting it saved: the rest of the timer
// for an active slot, the full unlock time for one that had not begun.
void OnChestUnlockBuy(Ref<MonoChestSlot> slot) {
    const RewardChestType& chest = *slot->Chest->Chest.Type;
    // The timer of a chest that has not begun to unlock still has the dates of the one before.
    const TimeSpan left =
        slot->Active() ? TimeLeft(*slot->Timer().As<ITimer>(), Time::LocalNow()) : chest.UnlockTime.TimeSpan();
    TrackChestUnlockBuy(chest.Name(), slot->SpeedUpCost, left.TotalSeconds());
}

void OnCardBought(const ShopCardOffer& offer) {
    // The rarity's value is sent as the tier.
    TrackBuyIngameItem("card", offer.Card->Rarity()->Value, offer.Card->Name(), offer.Cost.Currency->AssetName(),
                       offer.Count, offer.Cost.Value);
}

void OnChestBought(Ref<InGameChestProduct> product) {
    const RewardChestType& chest = *product->RewardChest();
    TrackBuyChest(chest.Value, chest.Name(), product->BuyingCurrency->AssetName(), product->Price);
}

void OnCurrencyBought(Ref<InGameExchangeProduct> product) {
    // Only the first reward is reported, so the product needs at least one.
    const CurrencyChange& granted = product->Rewards().Rewards.at(0);
    // The tier is fixed at 1. The count is the amount granted, and the cost is the price in the
    // currency paid with.
    TrackBuyIngameItem("currency", 1, granted.Currency->AssetName(), product->BuyingCurrency->AssetName(),
                       granted.Value, product->Price);
}

void OnInappBought(const ShopProduct& product) {
    TrackRealPayment({product.ProductId(), {product.Price}, product.Currency});
}

// Showing and buying share one event name and are told apart by type, so that the two can be set
// against each other.
void LogSpecialOffer(const char* type, const ISpecialOffer& offer, const std::string& placement) {
    TrackEvent("offer_conversion", {{"type", type}, {"id_product", offer.Id()}, {"placement", placement}});
}

void LogSpecialOfferShow(const SpecialOfferShowEvent& event) {
    LogSpecialOffer("show", *event.Offer, event.Placement);
}

void LogSpecialOfferBought(const SpecialOfferBought& event) {
    LogSpecialOffer("buy", *event.Offer, event.Placement);
}

void OnTutorialStepCompleted(Ref<ITutorialStep> step) {
    const Tutorial& tutorial = *step->Tutorial();
    // The id joins tutorial, class of step and number: a tutorial "Intro" with a step class
    // "TapStep" and last step 3 gives "Intro_TapStep_3".
    TrackTutorialStep(Format("{0}_{1}_{2}", tutorial.AssetName(), step.GetObject()->ClassName(), tutorial.LastStep()));
}

void OnMapLoaded(const MapLoadedEvent& loaded) {
    // The current map has to be set by the time this event is raised, because its value is taken
    // without a test.
    TrackMapEnter(GetService<IMapService>()->CurrentMap().value().Settings->SceneName, loaded.FirstLoad);
}

void OnMapObjectDestroyed(const InteractableExhaustedEvent& exhausted) {
    // While a map is loading, its objects are only being put back as they were left.
    const Ref<IMapService> maps = GetService<IMapService>();
    if (maps->LoadedMapId() == IMapService::NoMap) {
        return;
    }
    const MapSettings& map = *maps->CurrentMap().value().Settings;
    // Many objects can be exhausted on a map, but only the one whose id the map's settings name as
    // VIP_Id counts as an unlock.
    if (exhausted.ObjectId == map.AdditionalSettings.VIP_Id) {
        TrackVipUnlock(map.SceneName);
    }
}

} // namespace

void AdImpression::Describe(Class<AdImpression>& type) {
    type.Field("AdUnit", &AdImpression::AdUnit).Field("Count", &AdImpression::Count);
}

void AdImpressionsData::Describe(Class<AdImpressionsData>& type) {
    type.Field("Data", &AdImpressionsData::Data);
}

void AnalyticsHandler::Describe(Class<AnalyticsHandler>& type) {
    // The arena levels are required because ArenaMove uses them unchecked. The currencies may be
    // left empty, and then no shortage of currency is reported.
    type.Required("ArenaLevels", &AnalyticsHandler::m_ArenaLevels).Field("Currencies", &AnalyticsHandler::m_Currencies);
}
ENGINE_CLASS(AnalyticsHandler, PersistentKeyComponent);

void AnalyticsHandler::Initialize(IDoreviGameContext& context) {
    // Analytics is set up before the subscriptions below, since events can be sent as soon as
    // those exist.
    Inicialize(AttributionSettings::OfInstallation());
    ILocator<IService>& services = context.ServiceLocator();
    IEventAggregator& events = *services.Require<IEventAggregator>();
    m_PlayerDorevi = services.Require<IPlayerDorevi>();
    m_CombatStateMachine = services.Require<ICombatStateMachine>();
    WatchProfile(events);
    WatchBattles(events);
    WatchChests();
    WatchShop(events);
    WatchQuestsAndTutorials(services);
    events.Register<MapLoadedEvent>(this, OnMapLoaded);
    events.Register<InteractableExhaustedEvent>(this, OnMapObjectDestroyed);
    services.Require<IScreenManager>()->OnScreenChange.Subscribe(this, &AnalyticsHandler::ScreenChange);
    // This is a second listener on the same request that AdsFrameworkBridge carries out. It only
    // counts and has no effect on the ad.
    services.Require<IAdEventRequest>()->ShowReardedVideoEventHandler.Subscribe(this,
                                                                                &AnalyticsHandler::OnShowRewarded);
    // The ad units raise this static event with type and placement, which TrackAdImpression takes
    // in the same order.
    AdUnit::OnAdImpression.Subscribe(this, TrackAdImpression);
    InitializePersistence(context);
}

// Relies on Initialize having run, because WatchHeroes goes through m_PlayerDorevi. Loading comes
// before the session start.
void AnalyticsHandler::OnStart() {
    Load();
    WatchHeroes();
    AnalyticsWrapper::Start();
}

void AnalyticsHandler::WatchProfile(IEventAggregator& events) {
    events.Register<PlayerHeroLevelUpEvent>(this, OnHeroLevelUp);
    events.Register<PlayerMovedArenaRankEvent>(this, &AnalyticsHandler::ArenaMove);
    events.Register<SpellCardChangeEvent>(this, OnSpellCardChange);
    events.Register<UnitCardChangedEvent>(this, OnUnitCardChange);
    events.Register<PlayerCardsChangedEvent>(this, &AnalyticsHandler::OnPlayerCardsEvent);
}

void AnalyticsHandler::OnPlayerCardsEvent(const PlayerCardsChangedEvent& event) {
    // A change to a hero card can mean a hero that is not watched yet. Other kinds of card do not
    // affect the list of heroes.
    if (event.CardChange.CardType == CardType::Hero) {
        WatchHeroes();
    }
}

void AnalyticsHandler::WatchHeroes() {
    for (const auto& hero : m_PlayerDorevi->PlayerDorevi()) {
        // This runs again after changes to hero cards. Without removing the old subscription
        // first, a hero already watched would report one change several times.
        hero->OnHeroStatsChange.UnsubscribeAll(this);
        hero->OnHeroStatsChange.Subscribe(this, OnHeroStatChange);
    }
}

void AnalyticsHandler::WatchBattles(IEventAggregator& events) {
    events.Register<CombatStartedEvent>(this, &AnalyticsHandler::OnCombatStart);
    events.Register<CombatEndedEvent>(this, &AnalyticsHandler::OnCombatEnd);
    // The result arrives as an event of its own, separate from the end of combat, and battle_end
    // is sent from there.
    events.Register<AfterFightResultEvent>(this, &AnalyticsHandler::OnCombatFinshed);
}

void AnalyticsHandler::WatchChests() {
    // Makes a handler from a Track function that takes a name and a slot. The handler holds its
    // own copy of the function pointer, so it stays valid after this method returns.
    const auto report = [](void (*track)(std::string, int)) {
        return [track](const ChestArgs& chest) { track(chest.Chest.Type->Name(), chest.SlotIndex); };
    };
    ChestSlotPanel::OnChestAdded.Subscribe(this, report(TrackChestGain));
    ChestSlotPanel::OnChestOpened.Subscribe(this, report(TrackChestClaim));
    DoreviChestSlotPanelEvents::OnChestUnlocked.Subscribe(this, report(TrackChestUnlock));
    // This event brings the slot itself instead of ChestArgs, so it needs its own handler.
    ChestUnlockPopupEvents::OnChestUnlocked.Subscribe(this, OnChestUnlockBuy);
}

void AnalyticsHandler::WatchShop(IEventAggregator& events) {
    // The subscription is made currency by currency, so one that is missing from the list goes
    // unreported.
    for (const Ref<GameCurrency>& currency : m_Currencies) {
        currency->OnInsuficientCurency.Subscribe(this, OnInsufficientCurrency);
    }
    ShopScreenEvents::OnCardProductBought.Subscribe(this, OnCardBought);
    ShopScreenEvents::OnChesProductBought.Subscribe(this, OnChestBought);
    ShopScreenEvents::OnCurrencyProductBought.Subscribe(this, OnCurrencyBought);
    ShopScreenEvents::OnInAppProductFail.Subscribe(
        this, [](Ref<ShopProduct> product) { TrackInAppFailed(product->ProductName()); });
    ShopProduct::OnPaid.Subscribe(this, OnInappBought);
    events.Register<SpecialOfferShowEvent>(this, LogSpecialOfferShow);
    events.Register<SpecialOfferBought>(this, LogSpecialOfferBought);
}

void AnalyticsHandler::WatchQuestsAndTutorials(ILocator<IService>& services) {
    const auto quests = services.Require<IDoreviQuestSystemService>();
    // Finishing a quest and claiming its reward are separate events, so a quest can be completed
    // without being claimed.
    quests->OnGoalFinished.Subscribe(
        this, [](Ref<IDoreviQuestSystem>, DoreviGoalValue& quest) { TrackQuestCompleted(quest.Goal->Name()); });
    quests->OnGoalClaimed.Subscribe(
        this, [](Ref<IDoreviQuestSystem>, DoreviGoalValue& quest) { TrackQuestClaimed(quest.Goal->Name()); });

    const auto tutorials = services.Require<ITutorialManager>();
    tutorials->OnTutorialCompleted.Subscribe(this,
                                             [](Ref<Tutorial> tutorial) { TrackTutorialComplete(tutorial->Name()); });
    tutorials->OnTutorialStepCompleted.Subscribe(this, OnTutorialStepCompleted);
}

void AnalyticsHandler::ArenaMove(const PlayerMovedArenaRankEvent& move) {
    // Moves to an arena that is not new to the player are ignored. MovedTo is the key for looking
    // up the arena's name.
    if (move.IsNewArena) {
        TrackArenaUnlock(m_ArenaLevels->GetObject(move.MovedTo)->Name());
    }
}

void AnalyticsHandler::OnCombatStart(const CombatStartedEvent& start) {
    OnCombatEnd(); // A battle may begin again without having ended.
    ReportStartBattle();
    // A practice battle leaves the caster null, so its spells are not reported. Otherwise player 0
    // is the one listened to.
    m_Caster = start.Practice ? nullptr : m_CombatStateMachine->GetPlayer(0);
    if (m_Caster) {
        m_Caster->OnSpellCast.Subscribe(this, OnSpellCast);
    }
}

void AnalyticsHandler::OnCombatEnd() {
    // The member is emptied as it is read, so a second call finds null and does nothing. That
    // allows OnCombatStart to call this without knowing whether a battle was running.
    if (const Ref<IDoreviPlayer> caster = std::exchange(m_Caster, nullptr)) {
        caster->OnSpellCast.UnsubscribeAll(this);
    }
}

// The event is taken by value because the method goes on after a wait, when the raiser's object
// may be gone. A reference would then dangle.
Task<> AnalyticsHandler::OnCombatFinshed(AfterFightResultEvent fight) {
    // The duration in battle_end is measured after this wait, so it includes the 0.3 seconds.
    co_await WaitSeconds(0.3f);
    // TrackBattleEnd dereferences the player, so a result without one is dropped here.
    if (fight.Result.BattleStats.Player) {
        TrackBattleEnd(fight);
    }
}

void AnalyticsHandler::ScreenChange(const ScreenChangeArgs& change) {
    // The change that follows the closing of a popup does not name that popup.
    const Ref<ScreenView> left = std::exchange(m_TopView, change.To);
    if (left == change.To) {
        return;
    }
    // Null at the first change, when there is nothing to leave.
    if (left) {
        const std::string& id = left->GetSceneObject()->Name();
        left->GetAttribute().IsPopup ? TrackLeavePopUp(id) : TrackLeaveScreen(id);
    }
    // Starts the clock for the new view. A screen open for 20 s, then a popup for 5 s, then the
    // same screen again gives leave_screen with 20 and leave_pop_up with 5, and the screen counts
    // from zero once more.
    change.To->GetAttribute().IsPopup ? ReportOpenPopup() : ReportOpenScreen();
}

// Counts requests by their source, whether or not an ad is then shown.
void AnalyticsHandler::OnShowRewarded(const RewardedEventRequestParams& request) {
    std::vector<AdImpression>& places = m_RewardedVidoeConuts.Data;
    AdImpression* place = FindIf(places, [&](const AdImpression& each) { return each.AdUnit == request.Source; });
    // Adding an entry may move the vector's contents, so the pointer is taken from the new entry.
    // Nothing is added after this while it is in use.
    if (!place) {
        place = &places.emplace_back(request.Source);
    }
    ++place->Count;
    const auto add = [](int sum, const AdImpression& each) { return sum + each.Count; };
    // The sum is formed after the increment and includes this request. With "Shop" at 2 and
    // "Chest" at 3, a request from "Shop" reports 3 and 6.
    TrackRewardVideo(request.Source, place->Count, std::accumulate(places.begin(), places.end(), 0, add));
}

} // namespace Dorevi
