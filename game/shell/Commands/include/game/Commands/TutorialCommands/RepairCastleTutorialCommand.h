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

namespace Scripts::Runtime::Map
{
    class PlayerMapNavigation;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // The end of the entry tutorial: the castle's repair price, the resources won from the guard
    // and its chest, the repair paid, the first arena and a last tap on the castle. While it runs
    // the hero does not interact with what he walks to unless a step makes him; that is given back
    // when it ends, also when it fails.
    class RepairCastleTutorialCommand final : public MapTutorialCommand
    {
    public:
        static constexpr const char* ID = "RepairCastle";

        // std::invalid_argument "No such child: RepairCastle" without its definition in the settings.
        RepairCastleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                    ConditionPtr condition, bool enableBackNavigationAfterFinish);

        std::string TutorialId() const override { return ID; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }
        std::string_view TypeName() const override { return "RepairCastleTutorialCommand"; }

    protected:
        Engine::Task<> OnBeforeStart() override;
        Engine::Task<> OnBeforeFinish() override;

    private:
        std::shared_ptr<const Korvel::Framework::TutorialManager::TutorialDefinition> m_Definition;
        StepList m_TutorialSteps;
        Engine::ObjectRef<Map::PlayerMapNavigation> m_PlayerNavigation;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
