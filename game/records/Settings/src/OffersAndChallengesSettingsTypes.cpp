/*
 * Registers the settings classes for shop card offers, challenges, chest reward scaling,
 * competitions and dialogues, and pulls in the registrations of shop offer types and conditions.
 */
#include "SettingsTypeGroups.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Conditions/ConditionTypes.h"
#include "game/Settings/ChallengesSettingsCollection.h"
#include "game/Settings/ChestsRewardsScalingSettings.h"
#include "game/Settings/ChestsRewardsScalingSettingsCollection.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/DialogueSettings.h"
#include "game/Shop/ShopCardOfferTypes.h"
#include "game/Shop/ShopCardOffersDefinition.h"

namespace Scripts::Runtime::Settings::SettingsTypeGroups
{
    using Korvel::Framework::Settings::SettingsTypes;

    // Mixes direct registrations with calls to two other registration functions, so calling this
    // one covers those groups as well. Removing either call would also take away the types it
    // registers, not just one name.
    void RegisterOffersAndChallenges()
    {
        SettingsTypes::Register<Scripts::Runtime::Settings::ShopCardOffersDefinition>("ShopCardOffersDefinition");
        // The card offers row names its strategies and its unlock condition's classes.
        Scripts::Shop::RegisterShopCardOfferTypes();
        Scripts::Runtime::Conditions::RegisterConditionTypes();
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengesSettingsCollection>(
            "ChallengesSettingsCollection");
        // This name is one letter shorter than the one registered before it, but it belongs to a
        // different class. Swapping the two strings would still compile, since nothing checks a
        // string against its class.
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengeSettingsCollection>("ChallengeSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::TimeSchedulerSettingsCollection>(
            "TimeSchedulerSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengeStepPointsSettingsCollection>(
            "ChallengeStepPointsSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChallengePointsSettingsCollection>(
            "ChallengePointsSettingsCollection");
        SettingsTypes::Register<Scripts::Runtime::Settings::ChestsRewardsScalingSettingsCollection>(
            "ChestsRewardsScalingSettingsCollection");
        // This is the class whose GetScalingForChest reads the chest curves; the collection
        // registered before it is a separate type with its own string.
        SettingsTypes::Register<Scripts::Runtime::Settings::ChestsRewardsScalingSettings>(
            "ChestsRewardsScalingSettings");
        // CompetitionsSettings and DialogueSettings are registered on their own, with no
        // collection class beside them in this group.
        SettingsTypes::Register<Scripts::Runtime::Settings::CompetitionsSettings>("CompetitionsSettings");
        SettingsTypes::Register<Scripts::Runtime::Settings::DialogueSettings>("DialogueSettings");
    }
} // namespace Scripts::Runtime::Settings::SettingsTypeGroups
