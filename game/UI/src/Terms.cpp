#include "Terms.h"

#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"

#include <mutex>
#include <set>

namespace Scripts::UI::Terms
{
    std::string Get(std::string_view term)
    {
        if (auto text = Engine::Localization::Current().GetTranslation(term))
            return *text;
        // Once per term, or a log line would follow every battle event.
        static std::mutex mutex;
        static std::set<std::string, std::less<>> reported;
        std::lock_guard lock(mutex);
        if (!reported.contains(term))
        {
            reported.emplace(term);
            Engine::Log::Get("Scripts.UI.Terms").Warning("No text for the term '{}'; its id is shown.", term);
        }
        return std::string(term);
    }
} // namespace Scripts::UI::Terms
