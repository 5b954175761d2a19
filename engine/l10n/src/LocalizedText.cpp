/*
 * Copies the current translation of a term into the Text on the same object, through Refresh.
 * Enabling subscribes to the shared Localization's change event and refreshes once, which catches
 * up on changes missed while disabled; disabling unsubscribes.
 */
#include "engine/l10n/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"

namespace Engine
{
    void LocalizedText::SetTerm(std::string term)
    {
        m_Term = std::move(term);
        // While disabled the term is only stored; OnEnable shows it later.
        if (IsActiveAndEnabled())
            Refresh();
    }

    bool LocalizedText::Refresh()
    {
        auto* text = GetComponent<UI::Text>();
        if (!text || m_Term.empty())
            return false;
        auto translation = Localization::Current().GetTranslation(m_Term);
        if (!translation)
            return false;
        text->SetText(std::move(*translation));
        return true;
    }

    void LocalizedText::OnEnable()
    {
        Localization::Current().OnLanguageChanged.Add({this, &LocalizedText::OnLanguageChanged});
        Refresh();
    }

    void LocalizedText::OnDisable()
    {
        // Names the same object and method pair as the Add in OnEnable, so this component's own
        // listener is the one removed.
        Localization::Current().OnLanguageChanged.Remove({this, &LocalizedText::OnLanguageChanged});
    }

    void LocalizedText::OnLanguageChanged(const std::string&)
    {
        Refresh();
    }
} // namespace Engine
