#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Korvel::Framework::Commands
{
    class ICommandEventJournal;
}

namespace Scripts::Runtime::Commands
{
    // How the start flow, the screen stack and the dungeon and promotion services reach the
    // game's command service.
    class ICommandService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICommandService, Korvel::Framework::Core::IService);

        // The first screen is up: runs the commands of ApplicationStarted.
        virtual void GameStarted() = 0;
        // The first screen is about to be loaded: runs the commands of PreApplicationStart.
        virtual void BeforeGameStarted() = 0;
        // Registers the claim of a finished dungeon's reward; with `processNow` its category is
        // processed at once.
        virtual void ClaimDungeonReward(int32_t dungeonId, bool processNow) = 0;
        // Registers the claim of a unit promotion's reward, likewise.
        virtual void ClaimUnitPromotionReward(int32_t mapPromotionId, bool processNow) = 0;
        // A change of the top screen (the previous top and the new one).
        virtual void OnScreenChange(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) = 0;
        // Installs the journal that observes the processor; null stops journaling.
        virtual void SetEventJournal(Korvel::Framework::Commands::ICommandEventJournal* journal) = 0;
    };
} // namespace Scripts::Runtime::Commands
