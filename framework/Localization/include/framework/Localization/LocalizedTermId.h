#pragma once

#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Localization
{
    // A player-visible text of a settings record named by its localisation term
    // ("Category/Name"), with the text shown after the marker when the term has no
    // translation.
    class LocalizedTermId
    {
    public:
        static constexpr const char* NotLocalizedMarker = "[Not Localized] ";

        LocalizedTermId() = default;
        explicit LocalizedTermId(std::string termId) : m_TermId(std::move(termId)) {}
        LocalizedTermId(std::string termId, std::string defaultValue)
            : m_TermId(std::move(termId)), m_DefaultValue(std::move(defaultValue))
        {
        }
        LocalizedTermId(const LocalizedTermId&) = default;
        LocalizedTermId& operator=(const LocalizedTermId&) = default;
        virtual ~LocalizedTermId() = default;

        const std::string& GetTerm() const { return m_TermId; }
        void SetTerm(std::string term) { m_TermId = std::move(term); }
        const std::string& GetDefaultValue() const { return m_DefaultValue; }
        void SetDefaultValue(std::string value) { m_DefaultValue = std::move(value); }

        // The current language's text, or the marker followed by the default value.
        virtual std::string GetTranslation() const;

        // Designer-tool operations: which term file holds the term (logged; changes nothing),
        // and the choices a tool offers for the term.
        void SelectLocalization() const;
        std::vector<std::string> GetAllSettingsPaths() const;

        bool operator==(const LocalizedTermId& other) const = default;

        std::string m_TermId;
        std::string m_DefaultValue;
    };
} // namespace Korvel::Framework::Localization

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Localization::LocalizedTermId>()
{
    using T = Korvel::Framework::Localization::LocalizedTermId;
    return Record<T>("LocalizedTermId").Field("m_TermId", &T::m_TermId).Field("m_DefaultValue", &T::m_DefaultValue);
}
