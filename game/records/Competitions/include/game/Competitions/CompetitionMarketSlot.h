#pragma once

#include "framework/Currencies/CurrencyChange.h"

#include <cstdint>
#include <memory>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    class Hero;
}
namespace Scripts::Cards
{
    class UnitCard;
}
namespace Korvel::Framework::MetaRewards::RewardChest
{
    class RewardChestType;
}
namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettings;
}

namespace Scripts::Runtime::Competitions
{
    // What a competition market slot offers.
    enum class RewardType : int32_t
    {
        Hero = 0,
        Unit = 1,
        Currency = 2,
        Avatar = 3,
        Chest = 4,
    };

    // The type's name as the backend and analytics spell it; null for a value outside the enum.
    inline const char* RewardTypeName(RewardType type)
    {
        switch (type)
        {
        case RewardType::Hero:
            return "Hero";
        case RewardType::Unit:
            return "Unit";
        case RewardType::Currency:
            return "Currency";
        case RewardType::Avatar:
            return "Avatar";
        case RewardType::Chest:
            return "Chest";
        }
        return nullptr;
    }

    // One live offer of the competitions market: its reward, its price and its stock for the
    // current week or month. The settings resolve its reward from the id stored for it.
    struct CompetitionMarketSlot
    {
        bool IsWeekly = false;
        // Weekly offers come first, monthly ones follow them.
        int32_t SlotIndex = 0;
        Competitions::RewardType RewardType = Competitions::RewardType::Hero;
        // Given per purchase.
        int32_t Count = 1;
        // Purchases left in this period, and allowed per period.
        int32_t Remaining = 0;
        int32_t Max = 0;
        Korvel::Framework::Currencies::CurrencyChange Price;
        // A unit's amount depends on whether the player owns the card when it is shown or bought.
        bool RecalculateOnShow = false;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::Hero> RewardHero;
        std::shared_ptr<::Scripts::Cards::UnitCard> RewardUnit;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> RewardCurrency;
        std::shared_ptr<Settings::ProfileAvatarSettings> RewardAvatar;
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> RewardChest;
    };
} // namespace Scripts::Runtime::Competitions
