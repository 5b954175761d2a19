#pragma once

#include "engine/reflect/Describe.h"

#include <string>

namespace Korvel::Framework::Core::Localization
{
    // A designer field naming a localisation term, with the text to show while it has none.
    class LocalizedTermId
    {
    public:
        LocalizedTermId() = default;
        LocalizedTermId(std::string termId, std::string defaultValue)
            : m_TermId(std::move(termId)), m_DefaultValue(std::move(defaultValue))
        {
        }

        const std::string& TermId() const { return m_TermId; }
        // The term's text in the current language, else "[Not Localized] " and the default text.
        std::string GetTranslation() const;

        std::string m_TermId;
        std::string m_DefaultValue;
    };
} // namespace Korvel::Framework::Core::Localization

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Core::Localization::LocalizedTermId>()
{
    using T = Korvel::Framework::Core::Localization::LocalizedTermId;
    return Record<T>("LocalizedTermId").Field("m_TermId", &T::m_TermId).Field("m_DefaultValue", &T::m_DefaultValue);
}
