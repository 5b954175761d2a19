#pragma once

#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/ICommandService.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // A command service that runs nothing: it writes down the reward claims (id and whether to
    // process at once) and the changes of the top screen (from, to) it is told of.
    class RecordingCommands final : public Scripts::Runtime::Commands::ICommandService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingCommands, ICommandService);

        std::vector<std::pair<int32_t, bool>> DungeonClaims;
        std::vector<std::pair<int32_t, bool>> PromotionClaims;
        std::vector<std::pair<const Engine::TypeInfo*, const Engine::TypeInfo*>> ScreenChanges;

        void BeforeGameStarted() override {}
        void GameStarted() override {}
        void ClaimDungeonReward(int32_t id, bool processNow) override { DungeonClaims.emplace_back(id, processNow); }
        void ClaimUnitPromotionReward(int32_t id, bool processNow) override
        {
            PromotionClaims.emplace_back(id, processNow);
        }
        void SetEventJournal(Korvel::Framework::Commands::ICommandEventJournal*) override {}
        void OnScreenChange(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) override
        {
            ScreenChanges.emplace_back(fromScreen, newTopScreen);
        }
    };
} // namespace Scripts::Testing
