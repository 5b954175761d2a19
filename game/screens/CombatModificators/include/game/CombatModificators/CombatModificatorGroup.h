/*
 * Pairs a group's picture with the panel that lists its modifiers, and fills both in one Setup
 * call.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "game/CombatModificators/CombatModifiersPanel.h"

#include <memory>
#include <vector>

namespace Scripts::UI::CombatModificators
{
    // An icon over a list of modifier views.
    class CombatModificatorGroup : public Engine::Behaviour<CombatModificatorGroup>
    {
    public:
        // Either reference may be unset; Setup then fills just the other one.
        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<CombatModifiersPanel> Modificators;

        // Takes over its share of the sprite, while the list is only read.
        void Setup(std::shared_ptr<Engine::Render::Sprite> groupIcon,
                   const std::vector<std::shared_ptr<CombatModifiersPanel::ICombatModification>>& modifications);
    };
} // namespace Scripts::UI::CombatModificators
