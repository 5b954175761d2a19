/*
 * Remembers whether a hero card is selected and shows its mark to match, if one is linked.
 */
#include "game/Screens/HeroCardPrefab.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens
{
    void HeroCardPrefab::SetSelected(bool selected)
    {
        m_Selected = selected;
        if (Engine::SceneObject* mark = SelectedMark.Get())
            mark->SetActive(selected);
    }
} // namespace Scripts::Runtime::Screens
