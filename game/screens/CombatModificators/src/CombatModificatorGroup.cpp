/*
 * Hands the sprite to the icon and the modifiers to the panel, which builds the views; each half
 * is skipped on its own when its reference is empty.
 */
#include "game/CombatModificators/CombatModificatorGroup.h"

namespace Scripts::UI::CombatModificators
{
    void CombatModificatorGroup::Setup(
        std::shared_ptr<Engine::Render::Sprite> groupIcon,
        const std::vector<std::shared_ptr<CombatModifiersPanel::ICombatModification>>& modifications)
    {
        if (Engine::UI::Image* icon = Icon.Get())
            icon->SetSprite(std::move(groupIcon));
        if (CombatModifiersPanel* panel = Modificators.Get())
            panel->Create(modifications);
    }
} // namespace Scripts::UI::CombatModificators
