/*
 * Keeps a star's filled and preview states independently and switches the mark for each; the state
 * is stored even without a mark.
 */
#include "game/CardWidgets/RankStar.h"

namespace Scripts::Runtime::Screens
{
    void RankStar::SetFilled(bool filled)
    {
        m_IsFilled = filled;
        if (auto* object = m_Filled.Get())
            object->SetActive(filled);
    }

    void RankStar::SetPreview(bool preview)
    {
        m_IsPreview = preview;
        if (auto* object = m_PreviewFilled.Get())
            object->SetActive(preview);
    }
} // namespace Scripts::Runtime::Screens
