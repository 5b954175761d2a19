#pragma once

#include "game/PreFightPopup/ArmyHealingPanel.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Screens::PreFightPopup
{
    // Builds the healing bar's objects stretched over `parent` (a template object with a layout
    // rect) and returns the panel with every view set: from the top the healing bar (fill, caption,
    // countdown), the heal-all and video buttons in the heal group, the auto-heal offer and the
    // auto-heal mark, and at the bottom the two fight buttons, which the popup binds.
    ArmyHealingPanel* BuildArmyHealingPanel(Engine::SceneObject* parent);
} // namespace Scripts::Screens::PreFightPopup
