/*
 * Tells the player about an app update by showing at most one popup. The settings list update
 * entries with an upper version limit, and the version updated from decides which entries apply.
 * The chosen entry leads to the large update popup or to a message popup with text and reward;
 * when none applies, a default message may appear instead. OnSetContexts has to run before
 * OnExecute, since it supplies the locator of the screen holder.
 */
#include "game/Commands/Commands/ProcessUpdateVersionCommand.h"

#include "engine/runtime/Application.h"
#include "framework/Extensions/StringExtensions.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Popups/MigrationGenericPopup.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/GeneralSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Settings/UpdateVersionSettings.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Boothstrap
{
    using Korvel::Tracking::Versions::UpdateVersionSettings;
    using Korvel::Tracking::Versions::VersionUpdate;
    using Screens::Popups::MigrationPopupData;

    namespace
    {
        // The version is the only argument handed to the formatter, so a text can refer to no
        // other value.
        std::string WithVersion(const std::string& text, const std::string& version)
        {
            const std::array<std::string, 1> args{version};
            return Korvel::Framework::Core::Extensions::StringExtensions::Format(text, args);
        }
    } // namespace

    ProcessUpdateVersionCommand::ProcessUpdateVersionCommand(int32_t priority, const Categories& categories,
                                                             Korvel::Tracking::Versions::AppUpdate versionInfo,
                                                             bool repeatable, bool blocking, bool important)
        : Command(priority, ::Scripts::Runtime::Commands::TutorialCommands::CategoryKeys(categories), repeatable,
                  blocking, important),
          m_VersionUpdate(versionInfo)
    {
    }

    void ProcessUpdateVersionCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
    }

    // ShowPopup receives what it needs as arguments and reads no member, so it doesn't depend on
    // the command while the popup stays open.
    void ProcessUpdateVersionCommand::OnExecute()
    {
        // Not awaited: the player reads the message while the pipeline goes on.
        ShowPopup(m_ScreenHolderLocator, UpdateSettings(), m_VersionUpdate, Engine::Application::Version()).Forget();
    }

    // Yields null both when no general settings are loaded and when they are of another type;
    // ShowPopup turns that into an error.
    const UpdateVersionSettings* ProcessUpdateVersionCommand::UpdateSettings() const
    {
        const auto* general =
            dynamic_cast<const Settings::GeneralSettings*>(Settings::SettingsManager::GeneralSettings());
        return general != nullptr ? general->AppUpdateSettings : nullptr;
    }

    Engine::Task<> ProcessUpdateVersionCommand::ShowPopup(Screens::IScreenHolderLocator* holderLocator,
                                                          const UpdateVersionSettings* settings,
                                                          Korvel::Tracking::Versions::AppUpdate update,
                                                          std::string version)
    {
        if (settings == nullptr)
            throw std::logic_error("The app-update message needs the general settings' AppUpdate, and none is loaded.");
        Korvel::Framework::Screens::IScreenHolder* holder =
            holderLocator != nullptr ? holderLocator->GetScreenHolder() : nullptr;
        // Checked before an entry is chosen, so a missing holder is an error even when no popup
        // would be due.
        if (holder == nullptr)
            throw std::logic_error("The app-update message has no screen holder to show its popup on.");

        // These point into the settings' own list, which must not change until the chosen entry
        // has been read.
        std::vector<const VersionUpdate*> candidates;
        // The limit is inclusive. With limits 3, 8 and 5 and an update from version 4, the entry
        // for 3 drops out and those for 8 and 5 remain.
        for (const VersionUpdate& entry : settings->VersionUpdates)
            if (entry.LastVersionUpperLimit >= update.FromVersion)
                candidates.push_back(&entry);
        // The highest limit comes first, so 8 wins over 5 in that case. The stable sort lets
        // entries with equal limits keep their order from the settings.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const VersionUpdate* a, const VersionUpdate* b)
                         { return a->LastVersionUpperLimit > b->LastVersionUpperLimit; });

        if (!candidates.empty())
        {
            const VersionUpdate& entry = *candidates.front();
            if (entry.UseLargeUpdatePopup)
            {
                // This popup is shown by its id alone, so the entry's caption, message and reward
                // aren't used.
                auto operation = holder->Show(Screens::Popups::LargeUpdatePopup::ID, true);
                co_await operation->WaitForHide();
                co_return;
            }
            MigrationPopupData data;
            data.UpdateCaption = WithVersion(entry.UpdateMessageCaption.GetTranslation(), version);
            data.UpdateMessage = WithVersion(entry.UpdateMessage.GetTranslation(), version);
            data.MigrationChest = entry.UpdateReward.Shared();
            auto operation = holder->Show(Screens::Popups::MigrationGenericPopup::ID, std::move(data), true);
            co_await operation->WaitForHide();
            co_return;
        }
        // Reached only when no entry applies; an entry that was shown has already returned.
        if (!settings->ShowDefault)
            co_return;
        // Only the message is filled in, so the default popup brings no caption or chest from the
        // settings.
        MigrationPopupData data;
        data.UpdateMessage = WithVersion(settings->DefaultUpdateMessage.Value(), version);
        auto operation = holder->Show(Screens::Popups::MigrationGenericPopup::ID, std::move(data), true);
        co_await operation->WaitForHide();
    }
} // namespace Scripts::Runtime::Boothstrap
