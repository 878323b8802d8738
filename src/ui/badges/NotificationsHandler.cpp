/*
 * Turns events of the game into badge counts. Initialize fetches the services and subscribes to
 * cards, heroes, shop, quests and league; OnStart sets the first quest counts, and from then on
 * the handlers raise, set or clear counters in the badge service. Raise adds to a count while
 * SetNotification replaces it, and a badge may get both. The card badge needs a memory:
 * m_UpgradesNotified holds the upgrades it already counts, and BadgeChanged resets that when the
 * badge is cleared. Goals are polled in EveryFrame instead.
 */
#include "economy/quests/DoreviQuestSystem.h"
#include "economy/quests/GoalSystems.h"
#include "economy/rewards/portions/ShopVideoRewardsManager.h"
#include "economy/shop/IShopCardOffersService.h"
#include "framework/shop/offers/ISpecialOffersAggregator.h"
#include "profile/cards/PlayerCardsChangedEvent.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "profile/player/IPlayerDetails.h"
#include "roster/cards/SpellCard.h"
#include "roster/cards/UnitCard.h"
#include "services/notifications/ILocalNotificationService.h"
#include "ui/NavigationEvents.h"
#include "ui/badges/MiniNotificationService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

int CountClaimable(const IDoreviQuestSystem& quests) {
    return CountOf(Filtered(quests.ActiveGoals(), [](const auto& goal) { return goal->Value.IsClaimable(); }));
}

int CountUpgradable(const std::vector<ArmyStackCard>& units) {
    return CountOf(Filtered(units, [](const ArmyStackCard& unit) { return unit.Card->IsUpgradable(); }));
}

int CountUpgradable(const std::vector<std::shared_ptr<DoreviSpellCard>>& spells) {
    return CountOf(Filtered(spells, [](const auto& spell) { return spell->IsUpgradable(); }));
}

} // namespace

/// The rules that raise and clear the badges. It also keeps two reminders in step: the league's and the army's.
class NotificationsHandler final : public Component,
                                   public virtual IService,
                                   public virtual IInitializableContext,
                                   public virtual IPrioritizedStarteable {
public:
    static void Describe(Class<NotificationsHandler>& type) {
        type.Required("MiniNotificationsConfig", &NotificationsHandler::m_MiniNotificationsConfig);
    }

    void Initialize(IDoreviGameContext& context) override {
        const ILocator<IService>& services = context.ServiceLocator();
        m_PlayerDorevi = services.Require<IPlayerDorevi>();
        m_PlayerArmy = services.Require<IPlayerArmy>();
        m_PlayerSpellBook = services.Require<IPlayerSpellBook>();
        m_LeaderBoardService = services.Require<IPlayerLeaderBoardService>();
        m_QuestSystem = services.Require<IDoreviQuestSystemService>();
        m_GoalBoard = services.Require<IDoreviMultipleGoalsSystem>();
        m_DailyGoals = services.Require<IDoreviDailyGoalSystem>();
        m_GoalChain = services.Require<MonoGoalManager<DoreviGoal>>();
        m_MiniNotifications = services.Require<IMiniNotificationsService>();
        m_LocalNotifications = services.Require<ILocalNotificationService>();

        IEventAggregator& events = *services.Require<IEventAggregator>();
        events.Register<PlayerCardsChangedEvent>(this, &NotificationsHandler::OnPlayerCardsChangeEvent);
        events.Register<PlayerHeroLevelUpEvent>(this, &NotificationsHandler::OnHeroLevelUp);
        events.Register<CardManagmentNavigationEvent>(this, &NotificationsHandler::ClearNavigationNotifications);
        events.Register<TimedFillingRefreshedEvent>(this, &NotificationsHandler::OnPlayerFillingChanged);
        // The service also reports the changes made by this class. BadgeChanged writes no badge,
        // so these reports do not go round in a circle.
        m_MiniNotifications->OnNotificationChange.Subscribe(this, &NotificationsHandler::BadgeChanged);
        m_LeaderBoardService->OnLeaderboardMove.Subscribe(this, &NotificationsHandler::MovedInLeague);
        m_LeaderBoardService->OnNewLeaderboard.Subscribe(this, &NotificationsHandler::LeagueBegan);
        WatchShop(services);
        WatchQuests();
    }

    /// After all whose state it reads.
    int Priority() const override { return -1; }
    void OnStart() override {
        int total = 0;
        // The counts are set, not added, so whatever was raised before is replaced. With 2 daily,
        // 1 weekly and no monthly quest to claim, the tabs get 2, 1 and 0, and the hub's badge
        // gets 3.
        for (const auto& [quests, badge] : QuestBadges()) {
            m_MiniNotifications->SetNotification(badge, CountClaimable(*quests));
            total += CountClaimable(*quests);
        }
        m_MiniNotifications->SetNotification(m_MiniNotificationsConfig->QuestMiniNotification, total);
        RemindOfLeagueEnd();
    }

private:
    struct QuestBadge {
        Ref<IDoreviQuestSystem> Quests;
        Ref<MiniNotificationType> Badge;
    };

    // Pairs each quest set with the badge of its tab. OnStart and WatchQuests both go through this
    // list, so a set added here gets its first count and its recounts together.
    std::array<QuestBadge, 3> QuestBadges() const {
        return {{{m_QuestSystem->DailyQuests(), m_MiniNotificationsConfig->DailyQuestMiniNotification},
                 {m_QuestSystem->WeeklyQuests(), m_MiniNotificationsConfig->WeeklyQuestMiniNotification},
                 {m_QuestSystem->MonthlyQuest(), m_MiniNotificationsConfig->MonthlyQuestMiniNotification}}};
    }

    void Raise(const Ref<MiniNotificationType>& type, int count = 1) {
        m_MiniNotifications->AddNotification(type, count);
    }
    void Clear(const Ref<MiniNotificationType>& type) { m_MiniNotifications->ClearNotifications(type); }

    /// The hub's badge tells of each quest finished since the last claim, which clears it; each tab counts the quests
    /// of its set that wait to be claimed, and starts over empty with a new round.
    void WatchQuests() {
        m_QuestSystem->OnGoalFinished.Subscribe(this,
                                                [this] { Raise(m_MiniNotificationsConfig->QuestMiniNotification); });
        m_QuestSystem->OnGoalClaimed.Subscribe(this,
                                               [this] { Clear(m_MiniNotificationsConfig->QuestMiniNotification); });
        for (const QuestBadge& set : QuestBadges()) {
            // `set` is captured by value: it refers to an element of a temporary array that is
            // gone after the loop, while the handlers live on. Counting again, rather than adding
            // one, lets the same handler serve a finished and a claimed goal.
            const auto recount = [this, set] {
                m_MiniNotifications->SetNotification(set.Badge, CountClaimable(*set.Quests));
            };
            set.Quests->OnGoalFinished.Subscribe(this, recount);
            set.Quests->OnGoalClaimed.Subscribe(this, recount);
            set.Quests->OnGoalsReset.Subscribe(this, [this, set] { Clear(set.Badge); });
        }
    }

    void WatchShop(const ILocator<IService>& services) {
        const auto oneMore = [this] { Raise(m_MiniNotificationsConfig->ShopMiniNotification); };
        services.Require<IShopVideoRewardsService>()->OnVideoRewardAvaliable.Subscribe(this, oneMore);
        services.Require<ISpecialOffersAggregator>()->OnOfferAdded.Subscribe(this, oneMore);
        services.Require<IShopCardOffersService>()->OnOffersRefreshed.Subscribe(
            this, [this](int offers) { Raise(m_MiniNotificationsConfig->ShopMiniNotification, offers); });
    }

    void OnPlayerCardsChangeEvent(const PlayerCardsChangedEvent& event) {
        const CardType type = event.CardChange.CardType;
        // A new hero card raises the badge of the heroes' tab. Any other new card raises the card
        // badge, and that of its own tab too unless the event says OnCurrentHeroSelected. The
        // recount at the end runs for every change, new card or not.
        if (event.CardChange.IsNew && type == CardType::Hero) {
            Raise(m_MiniNotificationsConfig->HeroCardMiniNotification);
        } else if (event.CardChange.IsNew) {
            Raise(m_MiniNotificationsConfig->CardMiniNotification);
            if (!event.OnCurrentHeroSelected) {
                Raise(type == CardType::Spell ? m_MiniNotificationsConfig->SpellCardMiniNotification
                                              : m_MiniNotificationsConfig->UnitCardMiniNotification);
            }
        }
        CountUpgradableCards();
    }

    void CountUpgradableCards() {
        const int units = CountUpgradable(m_PlayerArmy->GetCardArmy());
        const int spells = CountUpgradable(m_PlayerSpellBook->GetCardSpellBook());
        // Adds only the difference to what the badge counts already, so that the new cards in it
        // stay counted. With 3 upgradable units, 1 spell and 2 notified, it adds 2; if later only
        // 1 of the 4 is left, it adds -3.
        Raise(m_MiniNotificationsConfig->CardMiniNotification, units + spells - m_UpgradesNotified);
        // Set after Raise, because a badge that falls to 0 there calls BadgeChanged, which would
        // otherwise wipe the new number.
        m_UpgradesNotified = units + spells;

        // The tabs count only the cards that the hero does not carry.
        if (const int spare = units - CountUpgradable(m_PlayerDorevi->GetHeroCardArmy()); spare > 0) {
            // Of 5 upgradable units with 2 in the hero's army, the tab gets 3, in place of what it
            // counted before, a new card raised just now included. With none to spare the tab
            // keeps its count.
            m_MiniNotifications->SetNotification(m_MiniNotificationsConfig->UnitCardMiniNotification, spare);
        }
        if (const int spare = spells - CountUpgradable(m_PlayerDorevi->GetHeroCardSpellBook()); spare > 0) {
            m_MiniNotifications->SetNotification(m_MiniNotificationsConfig->SpellCardMiniNotification, spare);
        }
    }

    void BadgeChanged(const MiniNotification& badge) {
        if (badge.Type == m_MiniNotificationsConfig->CardMiniNotification && badge.Count == 0) {
            // The upgrades went with the rest of the count. Starting from 0, the next recount adds
            // all of them again: 4 still upgradable raise the badge by 4.
            m_UpgradesNotified = 0;
        }
    }

    void OnHeroLevelUp(const PlayerHeroLevelUpEvent& event) {
        Raise(m_MiniNotificationsConfig->CardMiniNotification);
        // A level gained by the current hero raises only the card badge; that of another hero
        // marks the heroes' tab too.
        if (event.LevelUp.Hero != Ref<IPlayerHero>(m_PlayerDorevi->PlayerHero())) {
            Raise(m_MiniNotificationsConfig->HeroCardMiniNotification);
        }
    }

    void ClearNavigationNotifications(const CardManagmentNavigationEvent& event) {
        // Showing a tab clears that tab's badge alone; the card badge keeps its count. The last
        // branch takes the heroes' tab, the one value left.
        Clear(event.Tab == NavigationTab::Army     ? m_MiniNotificationsConfig->UnitCardMiniNotification
              : event.Tab == NavigationTab::Spells ? m_MiniNotificationsConfig->SpellCardMiniNotification
                                                   : m_MiniNotificationsConfig->HeroCardMiniNotification);
    }

    void MovedInLeague() {
        // Clearing first keeps the badge at 1: after three moves it would otherwise show 3.
        Clear(m_MiniNotificationsConfig->LeaderboardNotification);
        Raise(m_MiniNotificationsConfig->LeaderboardNotification);
    }

    void LeagueBegan() {
        Clear(m_MiniNotificationsConfig->LeaderboardNotification);
        RemindOfLeagueEnd();
    }

    void RemindOfLeagueEnd() {
        // Cancelled first, so that the reminder of an earlier timer is gone before the current one
        // is registered under the same id. This runs at the start and with each new league.
        m_LocalNotifications->Cancel(NotificationId::LeagueEnded);
        m_LocalNotifications->RegisterNotification(NotificationId::LeagueEnded,
                                                   m_LeaderBoardService->LeaderBoardTimer());
    }

    /// The goals tell of no change, so they are counted again once a second.
    void EveryFrame() override {
        // The goals go first when the game starts over.
        if (!m_GoalsRecount.IsDue() || !m_GoalBoard || !m_DailyGoals) {
            return;
        }
        const auto claimable = [](const auto& goals) {
            return CountOf(Filtered(goals, [](const auto& goal) { return goal->Value.IsClaimable(); }));
        };
        // Three sources make one number: 2 claimable goals of the board, 1 daily goal and the goal
        // of the chain give 4.
        int count = claimable(m_GoalBoard->ActiveGoals()) + claimable(m_DailyGoals->ActiveGoals());
        // And the goal of the chain above them, which its popup also claims.
        if (m_GoalChain && m_GoalChain->IsActive()) {
            const auto active = m_GoalChain->GetActive();
            count += active && active->Value.IsClaimable() ? 1 : 0;
        }
        const Ref<MiniNotificationType>& badge = m_MiniNotificationsConfig->GoalsMiniNotification;
        // The first count must be told too, or a badge already on the screen would wait for its next check.
        if (m_MiniNotifications->GetNotification(badge)) {
            // Quiet while the count stays the same, so the recount each second bothers no
            // listener. A count that falls to 0 is announced, and that hides the badge.
            m_MiniNotifications->SetNotification(badge, count);
        } else if (count > 0) {
            m_MiniNotifications->AddNotification(badge, count);
        }
    }

    void OnPlayerFillingChanged(const TimedFillingRefreshedEvent& event) {
        // One event can name several fillings; only the healing bears on this reminder.
        if (Contains(event.Types, TimerFillingType::Healing)) {
            m_LocalNotifications->Cancel(NotificationId::ArmyHealed);
        }
    }

    Ref<MiniNotificationTypes> m_MiniNotificationsConfig;
    Ref<IPlayerDorevi> m_PlayerDorevi;
    Ref<IPlayerArmy> m_PlayerArmy;
    Ref<IPlayerSpellBook> m_PlayerSpellBook;
    Ref<IPlayerLeaderBoardService> m_LeaderBoardService;
    Ref<IDoreviQuestSystemService> m_QuestSystem;
    Ref<IDoreviMultipleGoalsSystem> m_GoalBoard;
    Ref<IDoreviDailyGoalSystem> m_DailyGoals;
    Ref<MonoGoalManager<DoreviGoal>> m_GoalChain;
    OnceASecond m_GoalsRecount;
    Ref<IMiniNotificationsService> m_MiniNotifications;
    Ref<ILocalNotificationService> m_LocalNotifications;
    int m_UpgradesNotified = 0; ///< Upgradable units and spells that the card badge counts already.
};
ENGINE_CLASS(NotificationsHandler, Component);

} // namespace Dorevi
