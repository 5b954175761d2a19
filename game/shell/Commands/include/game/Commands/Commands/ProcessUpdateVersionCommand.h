#pragma once

#include "engine/async/Task.h"
#include "framework/Commands/Command.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/Tracking/AppUpdate.h"

#include <string>
#include <vector>

namespace Korvel::Tracking::Versions
{
    class UpdateVersionSettings;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Boothstrap
{
    // Tells the player once about an app update: the large notice or a message popup, perhaps
    // with a gift chest, chosen by the version updated from. The entry with the highest limit at
    // or above that version applies; with none, the default message when the settings ask for
    // it. The command finishes as soon as the popup is asked for: the pipeline does not wait for
    // the player, and a failure of the popup goes to the unobserved-error report.
    class ProcessUpdateVersionCommand : public Korvel::Framework::Commands::Command
    {
    public:
        using Categories = std::vector<::Scripts::Runtime::Commands::TutorialCommands::CommandCategories>;

        ProcessUpdateVersionCommand(int32_t priority, const Categories& categories,
                                    Korvel::Tracking::Versions::AppUpdate versionInfo, bool repeatable, bool blocking,
                                    bool important);

        std::string_view TypeName() const override { return "ProcessUpdateVersionCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;
        // The general settings' "AppUpdate"; none when the settings are not loaded.
        virtual const Korvel::Tracking::Versions::UpdateVersionSettings* UpdateSettings() const;

    private:
        static Engine::Task<> ShowPopup(Screens::IScreenHolderLocator* holderLocator,
                                        const Korvel::Tracking::Versions::UpdateVersionSettings* settings,
                                        Korvel::Tracking::Versions::AppUpdate update, std::string version);

        Korvel::Tracking::Versions::AppUpdate m_VersionUpdate;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Boothstrap
