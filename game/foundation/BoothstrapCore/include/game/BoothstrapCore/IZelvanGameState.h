#pragma once

#include <cstdint>

namespace Scripts::Runtime::Boothstrap
{
    enum class GameNavigation : int32_t
    {
        Shop = 0,
        Cards = 1,
        Battle = 2,
        Trophy = 3,
        Map = 4,
    };

    // The run flags and the feature gates. The gates are derived from the player's progress
    // on every read and may be read only once the game state is initialised.
    class IZelvanGameState
    {
    public:
        virtual ~IZelvanGameState() = default;

        virtual bool WasRestarted() const = 0;
        virtual bool GameRunning() const = 0;
        virtual bool Debug() const = 0;
        virtual bool GameInitialised() const = 0;
        virtual bool AutoFightEnabled() const = 0;
        virtual bool FightSpeedupEnabled() const = 0;
        virtual bool PassEnabled() const = 0;
        virtual bool SkipEnabled() const = 0;
        virtual bool TrophyEnabled() const = 0;
        virtual bool KillerChestEnabled() const = 0;
        virtual bool SlayerChestEnabled() const = 0;
        virtual bool NavigationUnlocked(GameNavigation navigator) const = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
