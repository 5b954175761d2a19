#pragma once

#include "framework/Settings/BaseSettingsManager.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Scripts::Runtime::Settings
{
    // The game's settings root: it builds the 26 named settings, in this order, when the
    // tree loads, and keeps them for static access. Each row is read as the class its file
    // names; a property is null before the registry is built and after the settings are
    // unloaded.
    class SettingsManager final : public Korvel::Framework::Settings::BaseSettingsManager
    {
    public:
        KORVEL_SETTING(SettingsManager, Korvel::Framework::Settings::BaseSettingsManager);

        using Setting = Korvel::Framework::Settings::SettingObject;

        // The asset names, in construction order.
        static constexpr std::array<std::string_view, 26> AssetNames{"GeneralSettings",
                                                                     "AdventureMapPools",
                                                                     "AdventureSettings",
                                                                     "ArenaChestsSettings",
                                                                     "AutoHealSettings",
                                                                     "ShopCardOffers",
                                                                     "ChallengeSettings",
                                                                     "ChestsRewardsScalingSettings",
                                                                     "CompetitionsSettings",
                                                                     "CurrencySettings",
                                                                     "DialogueSettings",
                                                                     "Dungeons",
                                                                     "Gifts",
                                                                     "Heroes",
                                                                     "MapCinematicsSettings",
                                                                     "MapMovementSettings",
                                                                     "MapPromotionsSettings",
                                                                     "Maps",
                                                                     "MerchantSettings",
                                                                     "PerkSettings",
                                                                     "ProfileAvatars",
                                                                     "PurchaseTier",
                                                                     "Rewards",
                                                                     "Screens",
                                                                     "TutorialSettings",
                                                                     "UnitHealingSettings"};

        static Setting* GeneralSettings() { return Row(0); }
        static Setting* AdventureMapPoolsSettings() { return Row(1); }
        static Setting* AdventureSettings() { return Row(2); }
        static Setting* ArenaChestsSettings() { return Row(3); }
        static Setting* AutoHealSettings() { return Row(4); }
        static Setting* ShopCardOffersSetting() { return Row(5); }
        static Setting* ChallengeSettings() { return Row(6); }
        static Setting* ChestsRewardsScalingSettings() { return Row(7); }
        static Setting* CompetitionsSettings() { return Row(8); }
        static Setting* CurrencySettings() { return Row(9); }
        static Setting* DialogueSettings() { return Row(10); }
        static Setting* Dungeons() { return Row(11); }
        static Setting* Gifts() { return Row(12); }
        static Setting* HeroesSettingsCollection() { return Row(13); }
        static Setting* MapCinematicsSettings() { return Row(14); }
        static Setting* MapMovementSettings() { return Row(15); }
        static Setting* MapPromotions() { return Row(16); }
        static Setting* MapsSettings() { return Row(17); }
        static Setting* MerchantSettings() { return Row(18); }
        static Setting* PerksSettings() { return Row(19); }
        static Setting* ProfileAvatarSettings() { return Row(20); }
        static Setting* PurchaseTier() { return Row(21); }
        static Setting* Rewards() { return Row(22); }
        static Setting* ScreenSettings() { return Row(23); }
        static Setting* TutorialSettings() { return Row(24); }
        static Setting* UnitHealingSettings() { return Row(25); }

        // Registers this class and the framework's settings classes for "$type".
        static void RegisterTypes();
        // Forgets the built registry (test fixtures).
        static void ResetRegistry();

    protected:
        // Builds the registry, row by row; a missing setting stops it with the rows after it
        // left null.
        void OnInitialize() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SettingsManager>("SettingsManager")
                .Base<Korvel::Framework::Settings::BaseSettingsManager>();
        }

        // A row holds no ownership: the tree owns the settings, and a row whose setting is gone
        // reads as null.
        static Setting* Row(size_t index);
        static std::array<std::weak_ptr<Engine::Object>, 26>& Registry();
    };
} // namespace Scripts::Runtime::Settings
