#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Adventure/AdventureInfo.h"
#include "game/Adventure/AdventureStats.h"
#include "game/Heroes/Fraction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Units
{
    class UnitTemplateConstrain;
}

namespace Scripts::Runtime::Adventure
{
    // The player's adventure run: rolling it, entering its map, ending it, and what the rest of
    // the game reads of it.
    class IAdventureService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAdventureService, Korvel::Framework::Core::IService);

        // Rolls a new run when none exists; otherwise does nothing.
        virtual Engine::Task<void> InitAdventureAsync(Engine::CancellationToken token) = 0;
        // Marks the run started and opens its map with the run's rescaled settings.
        virtual Engine::Task<void> EnterAdventureAsync(Engine::CancellationToken token) = 0;
        // Ends the run: perks reset, timer cancelled, no run; the run's figures are kept.
        virtual void FinishAdventure() = 0;
        // Forgets everything of past runs, then ends the run.
        virtual void ClearData() = 0;
        // The id is one of the adventure maps.
        virtual bool IsAdventureMap(int32_t mapId) = 0;
        // The factions the current adventure bars, in stored order (null for an unknown id).
        virtual std::vector<std::shared_ptr<Heroes::Fraction>> GetRestrictedFractions() = 0;
        // The run's map; null when its id names no adventure map.
        virtual Map::MapDefinition* GetAdventureMap() = 0;
        // The run's map was entered.
        virtual bool IsAdventureInProgress() = 0;
        // A run was rolled (entered or not).
        virtual bool IsAdventureInitialized() = 0;
        // Whether the mode is open to the player.
        virtual bool IsUnlocked() = 0;
        // The arena the unlock conditions ask for; 0 when they ask for none.
        virtual int32_t GetUnlockArenaRank() = 0;
        // The rank that sizes the adventure's rewards.
        virtual int32_t GetAdventureRank() const = 0;
        // The run's power times the designer modifier: what the map's battles scale by.
        virtual float GetModifiedAdventurePower() = 0;
        // The run's figures and record themselves, not copies.
        virtual AdventureStats& GetAdventureStats() = 0;
        virtual AdventureInfo& GetAdventureInfo() = 0;
        // A new faction constraint over the restricted factions, with the designer caption.
        virtual std::shared_ptr<Units::UnitTemplateConstrain> GetUnitConstraints() = 0;
        // The run's timer, made the way the start makes it when it does not exist yet.
        virtual std::shared_ptr<Timers::ITimer> GetAdventureTimer() = 0;
    };
} // namespace Scripts::Runtime::Adventure
