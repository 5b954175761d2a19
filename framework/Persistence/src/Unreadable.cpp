/*
 * Sets aside stored texts that could not be parsed, under the key CorruptKey derives from the
 * original, and provides plain string access to Prefs. The Keep functions copy the text, while
 * MoveUnreadableText also deletes the original. Failures to store or delete are logged and not
 * thrown, so a caller already dealing with a bad record can carry on.
 */
#include "engine/storage/Prefs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/PersistenceService.h"
#include "framework/Persistence/PersistentObjectDefinition.h"
#include "framework/Persistence/PersistentPrefs.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Persistence
{
    namespace detail
    {
        namespace
        {
            // Logs the two keys but not the text itself.
            void LogKept(const std::string& key)
            {
                LoggingConfiguration::GetLogger("Korvel.Framework.Persistence")
                    .Error("The stored text of {} could not be read; it is kept under {}", key, CorruptKey(key));
            }
        } // namespace

        // The original entry is left in place under its own key; only a copy is written.
        void KeepUnreadableText(IPersistentService& service, const std::string& key, const std::string& text)
        {
            // There is nothing to preserve in an empty text, and returning here leaves whatever
            // CorruptKey(key) already holds untouched.
            if (text.empty())
                return;
            // A failed save ends as a log entry, with the error's type and message taken from the
            // exception being handled.
            try
            {
                service.SaveData(CorruptKey(key), text);
                LogKept(key);
            }
            catch (...)
            {
                LoggingConfiguration::GetLogger("Korvel.Framework.Persistence")
                    .Error("The unreadable stored text of {} could not be kept: {}", key, CurrentErrorText());
            }
        }

        // Saves first and deletes second, so the text exists under at least one key at every step.
        void MoveUnreadableText(IPersistentService& service, const std::string& key, const std::string& text)
        {
            if (text.empty())
                return;
            const std::string side = CorruptKey(key);
            Engine::Logger log = LoggingConfiguration::GetLogger("Korvel.Framework.Persistence");
            try
            {
                service.SaveData(side, text);
            }
            catch (...)
            {
                log.Error("The unreadable stored text of {} could not be kept: {}", key, CurrentErrorText());
                // Without a stored copy the original must stay, so the delete below is not
                // attempted.
                return;
            }
            try
            {
                // Has its own try because a failure here means something else: the text is then
                // present under both keys, and the log says so.
                service.Delete(key);
                log.Error("The stored text of {} could not be read; it is moved to {}", key, side);
            }
            catch (...)
            {
                log.Error("The stored text of {} could not be read; it is kept under {} and could not be removed: {}",
                          key, side, CurrentErrorText());
            }
        }

        // This and the other Prefs functions here call the store at once, without passing through
        // a service or its queue.
        bool PrefsHasKey(const std::string& key)
        {
            return Engine::Storage::Prefs::HasKey(key);
        }
        std::string PrefsGetString(const std::string& key)
        {
            return Engine::Storage::Prefs::GetString(key);
        }
        void PrefsSetString(const std::string& key, const std::string& value)
        {
            Engine::Storage::Prefs::SetString(key, value);
        }

        // Does the same as KeepUnreadableText for callers that work on Prefs directly and have no
        // service to pass.
        void PrefsKeepUnreadable(const std::string& key, const std::string& text)
        {
            if (text.empty())
                return;
            try
            {
                Engine::Storage::Prefs::SetString(CorruptKey(key), text);
                LogKept(key);
            }
            catch (...)
            {
                LoggingConfiguration::GetLogger("Korvel.Framework.Persistence")
                    .Error("The unreadable stored text of {} could not be kept: {}", key, CurrentErrorText());
            }
        }
    } // namespace detail

    std::string PersistenceService::GetString(const std::string& key)
    {
        return Engine::Storage::Prefs::GetString(key);
    }

    void PersistenceService::SetString(const std::string& key, const std::string& value)
    {
        Engine::Storage::Prefs::SetString(key, value);
    }

    bool PersistenceService::HasKey(const std::string& uniqueDataKey)
    {
        return Engine::Storage::Prefs::HasKey(uniqueDataKey);
    }
} // namespace Korvel::Framework::Persistence
