/*
 * Find asks the current language for a term, and Text and TextOrTerm wrap it, differing only in
 * what they put in place of a missing text.
 */
#include "framework/Localization/Terms.h"

#include "engine/l10n/Localization.h"

namespace Korvel::Framework::Core::Localization
{
    namespace Terms
    {
        std::optional<std::string> Find(std::string_view term)
        {
            // An empty term is answered here without asking the localisation.
            if (term.empty())
                return std::nullopt;
            return Engine::Localization::Current().GetTranslation(term);
        }

        std::string Text(std::string_view term)
        {
            return Find(term).value_or(std::string());
        }

        std::string TextOrTerm(std::string_view term)
        {
            return Find(term).value_or(std::string(term));
        }
    } // namespace Terms
} // namespace Korvel::Framework::Core::Localization
