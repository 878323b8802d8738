#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// One kind of badge. Its counter goes by the name of its asset.
class MiniNotificationType final : public Engine::Asset {
public:
    static void Describe(Engine::Class<MiniNotificationType>& type);

    int Id = 0;
    Engine::Color Color = Engine::Color::White();
};

/// Which badge is which.
class MiniNotificationTypes final : public Engine::Asset {
public:
    static void Describe(Engine::Class<MiniNotificationTypes>& type);

    Engine::Ref<MiniNotificationType> CardMiniNotification;
    Engine::Ref<MiniNotificationType> SpellCardMiniNotification;
    Engine::Ref<MiniNotificationType> UnitCardMiniNotification;
    Engine::Ref<MiniNotificationType> HeroCardMiniNotification;
    Engine::Ref<MiniNotificationType> LeaderboardNotification;
    Engine::Ref<MiniNotificationType> ShopMiniNotification;
    Engine::Ref<MiniNotificationType> DailyRewardMiniNotification; ///< No rule raises it.
    Engine::Ref<MiniNotificationType> QuestMiniNotification;
    Engine::Ref<MiniNotificationType> DailyQuestMiniNotification;
    Engine::Ref<MiniNotificationType> WeeklyQuestMiniNotification;
    Engine::Ref<MiniNotificationType> MonthlyQuestMiniNotification;
    Engine::Ref<MiniNotificationType> GoalsMiniNotification; ///< The goals of the board and the daily goals.
};

} // namespace Dorevi
