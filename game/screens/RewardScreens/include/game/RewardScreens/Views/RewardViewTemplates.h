#pragma once

namespace Scripts::Runtime::Screens::Rewards
{
    // The reward views' templates, each under its address ("ui/rewards/UnitCardReward", ...),
    // laid out for a view 450 units wide: the face (name, icon, value and the new badge) over
    // the back cover.
    namespace RewardViewTemplates
    {
        inline constexpr const char* UnitCard = "ui/rewards/UnitCardReward";
        inline constexpr const char* Spell = "ui/rewards/SpellReward";
        inline constexpr const char* Currency = "ui/rewards/CurrencyReward";
        inline constexpr const char* Hero = "ui/rewards/HeroReward";
        inline constexpr const char* Chest = "ui/rewards/ChestReward";
        inline constexpr const char* ProfileAvatar = "ui/rewards/ProfileAvatarReward";
        inline constexpr const char* UpgradeUnitCard = "ui/rewards/UpgradeUnitCardReward";

        void Register();
    } // namespace RewardViewTemplates
} // namespace Scripts::Runtime::Screens::Rewards
