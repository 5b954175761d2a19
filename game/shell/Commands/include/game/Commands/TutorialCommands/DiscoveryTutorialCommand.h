#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Map
{
    class PlayerMapNavigation;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // Walks the player from a map object that stands for one of the hub's features to its popup
    // and then back to the hub's button for it. The hero stops and uses what he walks up to.
    class DiscoveryTutorialCommand : public MapTutorialCommand
    {
    public:
        std::string TutorialId() const override { return m_TutorialId; }
        const StepList& TutorialSteps() const override { return m_TutorialSteps; }

    protected:
        DiscoveryTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                                 bool enableBackNavigationAfterFinish, std::string tutorialId);

        Engine::Task<> OnBeforeStart() override;
        Engine::Task<> OnBeforeFinish() override;

        std::string m_TutorialId;
        StepList m_TutorialSteps;
        Map::PlayerMapNavigation* m_PlayerNavigation = nullptr;
    };

    // The arena's object on the map, then the hub's fight button. No list registers it.
    class ArenaDiscoveredTutorialCommand final : public DiscoveryTutorialCommand
    {
    public:
        static constexpr const char* ID = "ArenaDiscovered";
        static constexpr int32_t ArenaObjectId = 1000073;

        ArenaDiscoveredTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                       ConditionPtr condition, bool enableBackNavigationAfterFinish);
        std::string_view TypeName() const override { return "ArenaDiscoveredTutorialCommand"; }
    };

    // The quests' object on the map, then the hub's quest button. No list registers it.
    class QuestsDiscoveredTutorialCommand final : public DiscoveryTutorialCommand
    {
    public:
        static constexpr const char* ID = "QuestsDiscovered";
        static constexpr int32_t QuestsObjectId = 1000072;

        QuestsDiscoveredTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                        ConditionPtr condition, bool enableBackNavigationAfterFinish);
        std::string_view TypeName() const override { return "QuestsDiscoveredTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
