#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine
{
    // Keeps the UI Text on its object showing a term in the current language: on enable and
    // on every language change. A term without a translation leaves the text as it is, so
    // the designer's text stays the fallback.
    class LocalizedText : public Behaviour<LocalizedText>
    {
    public:
        const std::string& Term() const { return m_Term; }
        // Sets the term and shows it at once when enabled.
        void SetTerm(std::string term);
        // Shows the term's translation now; false when there is no Text or no translation.
        bool Refresh();

        void OnEnable() override;
        void OnDisable() override;

    private:
        void OnLanguageChanged(const std::string& language);

        std::string m_Term;
    };
} // namespace Engine
