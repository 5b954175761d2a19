#pragma once

#include <cstdint>

// The payload types of the channel registry that other areas of the game define. The registry
// only names them, so they are declared here and nothing of those areas is included: a
// publisher or listener includes the defining header. Whoever writes one of these types puts it
// in the namespace given here, with the same class key (and, for an enumeration, a 32-bit
// underlying type), or corrects its declaration here to match.
//
// How payloads travel (the C# kinds kept): objects of reference types (classes and interfaces)
// as pointers, valid for the duration of the call; value types (structs, enumerations, numbers,
// strings) by value; lists as std::vector by value.

// Combat core (already defined there).
namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class BattleResult;
    class IPlayerBrain;
    class IUnit;
    struct EnableInputArgs;
    struct CombatEndedArgs;

    namespace Grid
    {
        class Cell;
    }

    namespace Players
    {
        class HeroAbilitySetup;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

// Heroes and spells.
namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;
}

// Version updates.
namespace Korvel::Tracking::Versions
{
    struct AppUpdate;
}

// Sign-in.
namespace Scripts::Runtime::SignIn
{
    class SignInServiceInfo;
    class KorvIdChangeInfo;
} // namespace Scripts::Runtime::SignIn

// Currencies and rewards.
namespace Korvel::Framework::Currencies
{
    class GameCurrency;
    class CurrencyChange;
} // namespace Korvel::Framework::Currencies

namespace Korvel::Framework::MetaRewards::RewardChest
{
    class RewardChest;
}

// The profile and game event payloads.
namespace Scripts::Events
{
    class CurrencyTransactionArgs;
    class RewardsAcquiredArgs;
    class HeroLevelUpArgs;
    class PlayerMovedArenaArgs;
    class ObjectPickupArgs;
    class PlayerCardsChangeArgs;
    struct CardChangeArgs;
    enum class ChestSource : int32_t;
} // namespace Scripts::Events

// Goals and quests.
namespace Korvel::Framework::Goals
{
    template <typename G> class GoalValue;
}

namespace Scripts::Runtime::Quests
{
    class ZelvanGoal;
}

// Shop.
namespace Korvel::Framework::Shop
{
    class IGameProduct;
    class InGameChestProduct;
} // namespace Korvel::Framework::Shop

namespace Korvel::Framework::Shop::SpecialOffers
{
    class ISpecialOffer;
}

namespace Scripts::Runtime::Shop
{
    class ShopCardOffer;
}

// World map, map interaction and dungeons.
namespace Scripts::Runtime::Map
{
    class MapDefinition;
    class MapInstance;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Map::Interactables
{
    enum class MapInetractableType : int32_t;
    enum class InteractableBuildingType : int32_t;
} // namespace Scripts::Runtime::Map::Interactables

namespace Scripts::Runtime::Map::Setup
{
    class MerchantItemSettings;
}

namespace Scripts::Runtime::Interaction
{
    class IInteractable;
    class IInteractionBehaviour;
} // namespace Scripts::Runtime::Interaction

namespace Scripts::Runtime::Map
{
    enum class DungeonClass : int32_t;
}

// Game modes.
namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
}

namespace Scripts::Runtime::Adventure
{
    class AdventureInfo;
    class AdventureGeneratedEventArgs;
    class AdventureShopItemPurchasedEventArgs;
    class AdventureHeroPurchasedEventArgs;
} // namespace Scripts::Runtime::Adventure

// The campaign settings collections live with the settings.
namespace Scripts::Runtime::Settings
{
    class CampaignMapSettingsCollection;
}

// Competitions and leaderboards.
namespace Scripts::Runtime::Competitions
{
    class CompetitionFinishedData;
    // The kind of a competition market reward: Hero, Unit, Currency, Avatar, Chest (0 to 4).
    enum class RewardType : int32_t;
} // namespace Scripts::Runtime::Competitions

namespace Scripts::Runtime::Leaderboard
{
    class LeaderboardFinishedArgs;
}
