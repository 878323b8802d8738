// Components for trying things out. The game itself never calls them; content/prefabs/debug/ sets them up.

#include "economy/RewardEvents.h"
#include "economy/rewards/IDoreviRewardService.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "services/notifications/ILocalNotificationService.h"
#include "services/notifications/NotificationsHelper.h"
#include "ui/rewards/DoreviChestSlotPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// If it is switched on, fills the collection and sets the gold just after every start.
class EngineDebugMode final : public Component {
public:
    static void Describe(Class<EngineDebugMode>& type) {
        type.Field("UltimateMode", &EngineDebugMode::m_UltimateMode)
            .Required("Gold", &EngineDebugMode::m_Gold)
            .Field("GoldValue", &EngineDebugMode::m_GoldValue)
            .Field("CardsCount", &EngineDebugMode::m_CardsCount);
    }

private:
    void WhenStarted() override {
        if (m_UltimateMode) {
            Fill();
        }
    }

    Task<> Fill() {
        co_await WaitSeconds(0.5f);
        // The services are used only once the game runs, which is looked at again after each wait.
        while (!IDoreviGameContext::Instance()->GameRunning()) {
            co_await WaitFrames();
        }
        // Cards come on top of those owned, so with a count of 50 each start adds 50 more of each.
        // Gold is set outright and ends at the same value every time.
        AddOfEach(*GetService<IDoreviUnitCardService>());
        AddOfEach(*GetService<IDoreviSpellCardService>());
        m_Gold->SetValue(m_GoldValue);
    }

    // `auto&` lets one body serve both services; each needs `GetAllCards` and an `AddDoreviCard`
    // that takes an id and a count.
    void AddOfEach(auto& cards) const {
        for (const auto& card : cards.GetAllCards()) {
            cards.AddDoreviCard(card->Id(), m_CardsCount);
        }
    }

    // Off unless set up otherwise, so that the component does nothing by itself.
    bool m_UltimateMode = false;
    Ref<GameCurrency> m_Gold;
    // Left at 0 with the mode on, it empties the gold.
    int m_GoldValue = 0;
    int m_CardsCount = 0; ///< Of every unit and spell.
};

ENGINE_CLASS(EngineDebugMode, Component);

/// Writes what is stored under its keys to `dump.json` in the data folder, one value a line.
class DumpPersistenMonos final : public Component {
public:
    static void Describe(Class<DumpPersistenMonos>& type) {
        type.Field("Keys", &DumpPersistenMonos::m_Keys).Method("DumpLocalPrefs", &DumpPersistenMonos::DumpLocalPrefs);
    }

    Task<> DumpLocalPrefs() {
        std::string lines;
        for (const std::string& key : m_Keys) {
            // A key with nothing stored is skipped without a trace. The lines carry no keys, so
            // with the second of three missing, line two belongs to the third.
            if (const auto value = Platform::LocalStore::Get().FindString(key)) {
                lines += *value + '\n';
            }
        }
        Platform::Files::Write(Application::DataFolder() / "dump.json", lines);
        // Nothing here waits; this makes the function a coroutine, as its `Task` return type
        // needs.
        co_return;
    }

private:
    std::vector<std::string> m_Keys;
};

ENGINE_CLASS(DumpPersistenMonos, Component);

/// Tries one chest: in a slot, opened, and its reminder.
class ChestTest final : public Component {
public:
    static void Describe(Class<ChestTest>& type) {
        type.Required("Chest", &ChestTest::m_Chest)
            .Required("ChestSlots", &ChestTest::m_ChestSlots)
            .Method("AddChest", &ChestTest::AddChest)
            .Method("GetRewardCount", &ChestTest::GetRewardCount)
            .Method("GetRewards", &ChestTest::GetRewards)
            .Method("NotificationClick", &ChestTest::NotificationClick);
    }

    // The chest arrives as a copy and only that copy is moved on, so the one in `m_Chest` can be
    // added again.
    void RewardChestAccuired(RewardChest chest) { m_ChestSlots->AddChest(std::move(chest)); }
    void AddChest() { RewardChestAccuired(m_Chest->Chest); }

    RewardPreview GetRewardCount() const { return GetService<IDoreviRewardService>()->GetRewardTypeCount(Contents()); }

    void GetRewards() {
        // The rewards are not granted here but announced, for the event's listeners to handle.
        // They come straight from `m_Chest`, so no chest has to be in a slot.
        GetService<IEventAggregator>()->Trigger(
            RewardsAcquiredEvent{.Rewards = GetService<IDoreviRewardService>()->GetRewards(Contents()),
                                 .Source = RewardSource::Chest,
                                 .SourceId = m_Chest->Id(),
                                 .SourceName = "Test"});
    }

    void NotificationClick() {
        // Pressed at 12:00:00 local time, it sets the reminder for 12:00:05.
        NotificationsHelper::SetNotification(NotificationId::ChestReady, Time::LocalNow() + TimeSpan::FromSeconds(5));
    }

private:
    // Both reward methods read this rank's contents, whatever arena the player is in.
    static constexpr int Rank = 3;

    const RankRewardsDefinition& Contents() const { return m_Chest->RankRewards.GetRankRewards(Rank); }

    Ref<DoreviRewardChest> m_Chest;
    Ref<DoreviChestSlotPanel> m_ChestSlots;
};

ENGINE_CLASS(ChestTest, Component);

} // namespace Dorevi
