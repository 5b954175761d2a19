/*
 * Stands in for the adventure service with public fields: a test sets them, and the overrides read
 * them back or count the call. Info, stats, power and the map check all draw on the one Data
 * record, so a change made through a returned reference shows in the others. The calls do not
 * drive the state: entering an adventure, for instance, does not set InProgress.
 */
#pragma once

#include "game/Adventure/AdventureData.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // An adventure service whose answers a test sets; rolling, entering and ending only count.
    class FakeAdventureService : public Scripts::Runtime::Adventure::IAdventureService
    {
    public:
        ENGINE_DECLARE_BASES(FakeAdventureService, Scripts::Runtime::Adventure::IAdventureService);

        // Awaits nothing and ignores the cancellation token, so once the body runs it counts and
        // completes in one go.
        Engine::Task<void> InitAdventureAsync(Engine::CancellationToken) override
        {
            ++Rolls;
            co_return;
        }
        Engine::Task<void> EnterAdventureAsync(Engine::CancellationToken) override
        {
            ++Entries;
            co_return;
        }
        void FinishAdventure() override { ++Finishes; }
        // Resets the record in place, so references handed out earlier stay valid but show default
        // values. The flags, ranks, restrictions and counters are kept.
        void ClearData() override { Data = {}; }
        // Map id 0 never counts as an adventure map: with MapId 0 in the record, asking for 0
        // still gives false.
        bool IsAdventureMap(int32_t mapId) override { return mapId == Data.Info.MapId && mapId != 0; }
        std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> GetRestrictedFractions() override
        {
            return Restricted;
        }
        Scripts::Runtime::Map::MapDefinition* GetAdventureMap() override { return Map; }
        bool IsAdventureInProgress() override { return InProgress; }
        // An adventure in progress counts as initialized, so a test that sets only InProgress gets
        // true from both questions.
        bool IsAdventureInitialized() override { return Initialized || InProgress; }
        bool IsUnlocked() override { return Unlocked; }
        int32_t GetUnlockArenaRank() override { return UnlockArenaRank; }
        int32_t GetAdventureRank() const override { return AdventureRank; }
        // The plain power from the record; no modifier is applied, so a test sets the final value.
        float GetModifiedAdventurePower() override { return Data.Info.AdventureStats.AdventurePower; }
        Scripts::Runtime::Adventure::AdventureStats& GetAdventureStats() override { return Data.Info.AdventureStats; }
        Scripts::Runtime::Adventure::AdventureInfo& GetAdventureInfo() override { return Data.Info; }
        // Built anew from Restricted at each call, so a constraint fetched earlier does not follow
        // later changes to the list. With nothing restricted, its fraction list is empty.
        std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain> GetUnitConstraints() override
        {
            auto constraint = std::make_shared<Scripts::Runtime::Units::FractionUnitTemplateConstrain>();
            constraint->Fractions.assign(Restricted.begin(), Restricted.end());
            return constraint;
        }
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> GetAdventureTimer() override { return Timer; }

        Scripts::Runtime::Adventure::AdventureData Data;
        bool InProgress = false;
        bool Initialized = false;
        bool Unlocked = false;
        int32_t UnlockArenaRank = 0;
        int32_t AdventureRank = 0;
        std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> Restricted;
        // Not owned; the test keeps the map alive while the fake may hand it out.
        Scripts::Runtime::Map::MapDefinition* Map = nullptr;
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> Timer;
        int32_t Rolls = 0;
        int32_t Entries = 0;
        int32_t Finishes = 0;
    };
} // namespace Scripts::Testing
