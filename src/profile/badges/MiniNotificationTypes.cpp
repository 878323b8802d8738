/*
 * Describes two kinds of badge asset to the engine: one for a single badge with its id and colour,
 * and one that ties each badge the game uses to such an asset. Code can so reach a badge through a
 * named member instead of searching by id.
 */
#include "profile/badges/MiniNotificationTypes.h"

using namespace Engine;

namespace Dorevi {

void MiniNotificationType::Describe(Class<MiniNotificationType>& type) {
    type.Field("Id", &MiniNotificationType::Id).Field("Color", &MiniNotificationType::Color);
}
ENGINE_CLASS(MiniNotificationType, Asset);

void MiniNotificationTypes::Describe(Class<MiniNotificationTypes>& type) {
    // All the references are `Required`, unlike the plain fields of a single badge. A new badge
    // needs both a member in the header and an entry here. The quoted names are separate from the
    // C++ members, so renaming a member does not by itself change them.
    type.Required("CardMiniNotification", &MiniNotificationTypes::CardMiniNotification)
        .Required("SpellCardMiniNotification", &MiniNotificationTypes::SpellCardMiniNotification)
        .Required("UnitCardMiniNotification", &MiniNotificationTypes::UnitCardMiniNotification)
        .Required("HeroCardMiniNotification", &MiniNotificationTypes::HeroCardMiniNotification)
        .Required("LeaderboardNotification", &MiniNotificationTypes::LeaderboardNotification)
        .Required("ShopMiniNotification", &MiniNotificationTypes::ShopMiniNotification)
        .Required("DailyRewardMiniNotification", &MiniNotificationTypes::DailyRewardMiniNotification)
        .Required("QuestMiniNotification", &MiniNotificationTypes::QuestMiniNotification)
        .Required("DailyQuestMiniNotification", &MiniNotificationTypes::DailyQuestMiniNotification)
        .Required("WeeklyQuestMiniNotification", &MiniNotificationTypes::WeeklyQuestMiniNotification)
        .Required("MonthlyQuestMiniNotification", &MiniNotificationTypes::MonthlyQuestMiniNotification)
        .Required("GoalsMiniNotification", &MiniNotificationTypes::GoalsMiniNotification);
}
ENGINE_CLASS(MiniNotificationTypes, Asset);

} // namespace Dorevi
