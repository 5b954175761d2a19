/*
 * Keeps one persistent unlock flag for each non-null avatar in the settings, in a map keyed by the
 * avatar's name. Initialize fills that map from the settings collection and the persistence
 * manager, so it has to run before flags are asked for or set. A free avatar bypasses the map in
 * both the query and the unlock; for other avatars a name without an entry is logged as an error
 * and otherwise ignored.
 */
#include "game/Player/ProfileAvatarInventoryService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Player
{
    namespace
    {
        void LogMissing(const Settings::ProfileAvatarSettings& avatar)
        {
            LoggingConfiguration::GetLogger<ProfileAvatarInventoryService>().Error(
                "Avatar {} not found in the dictionary, THIS IS SERIOUS BUG", avatar.Name());
        }
    } // namespace

    void ProfileAvatarInventoryService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // A collection that is already set is kept. The cast gives null if the settings object is
        // absent or of another type, which is handled below.
        if (m_ProfileAvatarSettings == nullptr)
            m_ProfileAvatarSettings = dynamic_cast<Settings::ProfileAvatarSettingsCollection*>(
                Settings::SettingsManager::ProfileAvatarSettings());
        auto* manager = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at ProfileAvatarInventoryService");
        // Cleared after the manager check, so a throw there leaves the old flags in place, and
        // before the loop, so a second Initialize does not take its own earlier entries for
        // duplicates.
        m_ProfileAvatars.clear();
        if (m_ProfileAvatarSettings == nullptr)
        {
            LoggingConfiguration::GetLogger<ProfileAvatarInventoryService>().Warning(
                "The settings have no profile avatars (\"ProfileAvatars\").");
            return;
        }
        for (Settings::ProfileAvatarSettings* avatar : *m_ProfileAvatarSettings)
        {
            if (avatar == nullptr)
                continue;
            if (m_ProfileAvatars.count(avatar->Name()) != 0)
                throw std::invalid_argument("Two profile avatars are called " + avatar->Name() + ".");
            auto flag = std::make_unique<PersistentProfileAvatar>(avatar->Name());
            // The flag is registered before Load and enters the map after it, so a flag found in
            // the map has been through both.
            flag->RegisterToManager(*manager);
            flag->Load();
            m_ProfileAvatars.emplace(avatar->Name(), std::move(flag));
        }
    }

    bool ProfileAvatarInventoryService::IsAvatarUnlocked(const Settings::ProfileAvatarSettings& avatar) const
    {
        if (avatar.IsFree)
            return true;
        const auto found = m_ProfileAvatars.find(avatar.Name());
        if (found == m_ProfileAvatars.end())
        {
            LogMissing(avatar);
            return false;
        }
        // The stored flag alone decides here: an avatar tied to a hero is logged and stays locked
        // until UnlockAvatar has set its flag.
        if (found->second->IsUnlocked)
            return true;
        // The hero rule asks the player's heroes, which come with the hero cards.
        LoggingConfiguration::GetLogger<ProfileAvatarInventoryService>().Info(
            "Avatar {} would be unlocked by owning hero {}; the player's heroes do not exist yet.", avatar.Name(),
            avatar.HeroId);
        return false;
    }

    void ProfileAvatarInventoryService::UnlockAvatar(const Settings::ProfileAvatarSettings& avatar)
    {
        if (avatar.IsFree)
            return;
        const auto found = m_ProfileAvatars.find(avatar.Name());
        if (found == m_ProfileAvatars.end())
        {
            LogMissing(avatar);
            return;
        }
        // Set before Save, so that the written record holds the new value.
        found->second->IsUnlocked = true;
        found->second->Save();
    }
} // namespace Scripts::Runtime::Player
