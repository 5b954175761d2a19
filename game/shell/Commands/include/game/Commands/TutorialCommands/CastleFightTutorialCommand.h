#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Map
{
    class PlayerMapNavigation;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Shows the castle, then leads the hero to it to fight for it. While it runs the hero starts
    // nothing he walks up to: the step starts the castle's battle itself.
    class CastleFightTutorialCommand final : public MapTutorialCommand
    {
    public:
        static constexpr const char* ID = "ReclaimCastle";
        static constexpr int32_t CastleId = 1001;

        CastleFightTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "CastleFightTutorialCommand"; }

    protected:
        Engine::Task<> OnBeforeStart() override;
        // Also after a failed run: the hero uses what he reaches again.
        Engine::Task<> OnBeforeFinish() override;

    private:
        StepList m_TutorialSteps;
        Map::PlayerMapNavigation* m_PlayerNavigation = nullptr;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
