/*
 * Groups links to the badge kinds in one data asset and describes that asset for the engine's
 * reflection. The class holds links alone; the counts live in the badge service, which takes the
 * linked kind as its argument. A link is written twice here, as a member and as an entry of the
 * description, and the two lists have to be kept in step.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Notifications/MiniNotificationType.h"

namespace Scripts::Runtime::Notifications
{
    // The badge kinds the game's own events count, a designer asset.
    class MiniNotificationTypes : public Engine::DataAssetOf<MiniNotificationTypes>
    {
    public:
        // The general card kind and the three narrower ones are independent: a call to the badge
        // service changes one kind's count, so no total is derived from spell, unit and hero
        // cards.
        Engine::AssetLink<MiniNotificationType> CardMiniNotification;
        Engine::AssetLink<MiniNotificationType> SpellCardMiniNotification;
        Engine::AssetLink<MiniNotificationType> UnitCardMiniNotification;
        Engine::AssetLink<MiniNotificationType> HeroCardMiniNotification;
        Engine::AssetLink<MiniNotificationType> LeaderboardNotification;
        Engine::AssetLink<MiniNotificationType> ShopMiniNotification;
        Engine::AssetLink<MiniNotificationType> DailyRewardMiniNotification;
        Engine::AssetLink<MiniNotificationType> QuestMiniNotification;
        Engine::AssetLink<MiniNotificationType> DailyQuestMiniNotification;
        Engine::AssetLink<MiniNotificationType> WeeklyQuestMiniNotification;
        Engine::AssetLink<MiniNotificationType> MonthlyQuestMiniNotification;
    };
} // namespace Scripts::Runtime::Notifications

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Notifications::MiniNotificationTypes>()
{
    using T = Scripts::Runtime::Notifications::MiniNotificationTypes;
    // The string is the field's name in the description and the pointer picks the member. The
    // compiler does not compare the two, so renaming a member leaves its string as it was.
    return Record<T>("MiniNotificationTypes")
        .Field("CardMiniNotification", &T::CardMiniNotification)
        .Field("SpellCardMiniNotification", &T::SpellCardMiniNotification)
        .Field("UnitCardMiniNotification", &T::UnitCardMiniNotification)
        .Field("HeroCardMiniNotification", &T::HeroCardMiniNotification)
        .Field("LeaderboardNotification", &T::LeaderboardNotification)
        .Field("ShopMiniNotification", &T::ShopMiniNotification)
        .Field("DailyRewardMiniNotification", &T::DailyRewardMiniNotification)
        .Field("QuestMiniNotification", &T::QuestMiniNotification)
        .Field("DailyQuestMiniNotification", &T::DailyQuestMiniNotification)
        .Field("WeeklyQuestMiniNotification", &T::WeeklyQuestMiniNotification)
        .Field("MonthlyQuestMiniNotification", &T::MonthlyQuestMiniNotification);
}
