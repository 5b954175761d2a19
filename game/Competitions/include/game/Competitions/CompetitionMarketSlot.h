#pragma once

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
namespace Korvel::Framework::Currencies
{
    class GameCurrency;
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

    // One slot of a competition market. The settings resolve its reward from the id stored for
    // it; the market itself comes with the competitions.
    struct CompetitionMarketSlot
    {
        Competitions::RewardType RewardType = Competitions::RewardType::Hero;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::Hero> RewardHero;
        std::shared_ptr<::Scripts::Cards::UnitCard> RewardUnit;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> RewardCurrency;
        std::shared_ptr<Settings::ProfileAvatarSettings> RewardAvatar;
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> RewardChest;
    };
} // namespace Scripts::Runtime::Competitions
