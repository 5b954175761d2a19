/*
 * Looks up the text of a settings record's term and helps a tool complete the term's path. Both
 * jobs read the shared Engine::Localization::Current(), so their results follow the languages and
 * terms loaded at the moment of the call, and nothing is cached here. GetAllSettingsPaths cuts the
 * term with Split and matches its category part against the loaded categories.
 */
#include "framework/Localization/LocalizedTermId.h"

#include "engine/l10n/Localization.h"
#include "engine/text/Utf16.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Localization
{
    namespace
    {
        // Keeps empty parts: "a//b" gives "a", "" and "b". Empty text gives one empty part, so the
        // result is never empty and front() may be called on it.
        std::vector<std::string> Split(const std::string& text, char separator)
        {
            std::vector<std::string> parts;
            size_t start = 0;
            while (true)
            {
                const size_t found = text.find(separator, start);
                parts.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
                if (found == std::string::npos)
                    return parts;
                // After a trailing separator this equals text.size(), which find and substr both
                // accept, so "a/" ends with an empty part.
                start = found + 1;
            }
        }
    } // namespace

    // Only a missing translation leads to the marker; one that is present but empty is returned as
    // it is.
    std::string LocalizedTermId::GetTranslation() const
    {
        // Right-to-left fixing on, no line limit, digits kept in order, no parameters.
        if (auto text = Engine::Localization::Current().GetTranslation(m_TermId, true, 0, true, false))
            return *text;
        return NotLocalizedMarker + m_DefaultValue;
    }

    void LocalizedTermId::SelectLocalization() const
    {
        const auto& l10n = Engine::Localization::Current();
        for (const auto& language : l10n.Languages())
            if (language.Name == l10n.CurrentLanguage())
            {
                LoggingConfiguration::GetLogger<LocalizedTermId>().Debug(
                    "the term '{}' is looked up in localization/{}", m_TermId, language.File);
                return;
            }
        LoggingConfiguration::GetLogger<LocalizedTermId>().Debug(
            "the term '{}' has no term file: no language is loaded", m_TermId);
    }

    std::vector<std::string> LocalizedTermId::GetAllSettingsPaths() const
    {
        const auto& l10n = Engine::Localization::Current();
        const std::vector<std::string> parts = Split(m_TermId, '/');
        // Under three UTF-16 units the first part is too short to narrow by, so "Du/Names" offers
        // the whole category list.
        if (parts.front().empty() || Engine::Text::Utf16::Length(parts.front()) < 3)
            return l10n.Categories();

        std::vector<std::string> paths{std::string()};
        std::string prefix;
        // Joins every part but the last: "Dungeons/Names/Crypt" gives "Dungeons/Names". A term
        // without "/" adds nothing here and is used whole below.
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            prefix += (i == 0 ? "" : "/") + parts[i];
        if (prefix.empty())
            prefix = parts.front();
        for (const std::string& category : l10n.Categories())
        {
            // An exact match returns at once and drops whatever earlier categories had gathered in
            // paths. If the prefix and the whole term both name categories, the one listed first
            // wins.
            if (category == prefix || category == m_TermId)
            {
                std::vector<std::string> terms = l10n.Terms(category);
                terms.insert(terms.begin(), std::string());
                return terms;
            }
            // A plain text comparison that does not stop at "/": "Dung" takes in "Dungeons" as
            // well as "Dungeons/Names".
            if (category.starts_with(prefix))
            {
                std::vector<std::string> terms = l10n.Terms(category);
                paths.insert(paths.end(), terms.begin(), terms.end());
            }
        }
        // Holds just the empty entry when no category matched.
        return paths;
    }
} // namespace Korvel::Framework::Localization
