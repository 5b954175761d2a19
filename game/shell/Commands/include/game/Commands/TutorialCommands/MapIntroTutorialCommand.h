#pragma once

#include "engine/core/ObjectRef.h"
#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::TutorialManager
{
    class TutorialDefinition;
}

namespace Scripts::Runtime::Screens
{
    class MapScreen;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // The opening of the entry tutorial on the tutorial map: the cinematic, the hero's arrival by
    // boat, the welcome, one tap-to-move, then the goblin shown and attacked; its last step starts
    // the goblin's battle. The camera cannot be dragged meanwhile and the back key stays off after
    // it; the map's interface shows when it ends, its plus buttons hidden.
    class MapIntroTutorialCommand final : public TutorialCommand
    {
    public:
        static constexpr const char* ID = "MapIntro";

        // std::invalid_argument "No such child: MapIntro" without its definition in the settings.
        MapIntroTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "MapIntroTutorialCommand"; }

    protected:
        Engine::Task<> OnBeforeStart() override;
        Engine::Task<> OnBeforeFinish() override;
        Engine::Task<> ProcessTutorial() override;

    private:
        // Holds the step definitions the steps point at.
        std::shared_ptr<const Korvel::Framework::TutorialManager::TutorialDefinition> m_Definition;
        StepList m_TutorialSteps;
        Engine::ObjectRef<Screens::MapScreen> m_MapScreen;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
