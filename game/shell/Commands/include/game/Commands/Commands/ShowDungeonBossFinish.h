#pragma once

#include "framework/Commands/Command.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Boothstrap::Commands
{
    // The claim of a finished dungeon: its claim screen, then its rewards in the reward popup with
    // the dungeon's chest when it has one; the dungeon records the claim once the popup has shown.
    class ShowDungeonBossFinish final : public Korvel::Framework::Commands::Command
    {
    public:
        using Categories = std::vector<::Scripts::Runtime::Commands::TutorialCommands::CommandCategories>;

        ShowDungeonBossFinish(int32_t priority, const Categories& categories,
                              std::shared_ptr<Korvel::Framework::Conditions::Condition> condition, int32_t dungeonId);

        int32_t DungeonId() const { return m_DungeonId; }
        std::string_view TypeName() const override { return "ShowDungeonBossFinish"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> OnExecuteAsync() override;

    private:
        int32_t m_DungeonId;
        Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Dungeons::IDungeonService* m_DungeonService = nullptr;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
