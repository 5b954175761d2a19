#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On the adventure map: the shop opened from its button, its currency and heroes, and its close button.
    class AdventureShopTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "AdventureShop";

        AdventureShopTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                     ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "AdventureShopTutorialCommand"; }

    protected:
        // A frame first, so the screen it starts on has settled.
        Engine::Task<> ProcessTutorial() override;

    private:
        StepList m_TutorialSteps;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
