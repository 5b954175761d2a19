/*
 * Finds the localized text of a term and falls back to the term's id, with one warning for each
 * missing term.
 */
#include "Terms.h"

#include "engine/l10n/Localization.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <mutex>
#include <set>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI::Terms
{
    std::string Get(std::string_view term)
    {
        if (auto text = Engine::Localization::Current().GetTranslation(term))
            return *text;
        // Once per term, or a log line would follow every battle event.
        static std::mutex mutex;
        // The transparent comparator lets contains take the string_view without building a string.
        static std::set<std::string, std::less<>> reported;
        // Reached only for missing terms, so a successful lookup never takes the lock.
        std::lock_guard lock(mutex);
        if (!reported.contains(term))
        {
            reported.emplace(term);
            LoggingConfiguration::GetLogger("Scripts.UI.Terms")
                .Warning("No text for the term '{}'; its id is shown.", term);
        }
        return std::string(term);
    }
} // namespace Scripts::UI::Terms
