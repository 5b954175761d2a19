#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "framework/Visuals/DynamicMaterial.h"

#include <vector>

namespace Scripts::UI::CombatScreen
{
    using SpellMaterials = std::vector<Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial>>;

    // The available look of a spell view: full colour, no brightness change, no cover.
    void ShowSpellAvailable(const SpellMaterials& materials, Engine::SceneObject* unavailablePanel);
    // The unavailable look when the mana does not pay the cost; otherwise nothing changes.
    void MarkSpellUnavailable(int mana, int manaCost, const SpellMaterials& materials,
                              Engine::SceneObject* unavailablePanel, float deactivatedBrightness);
} // namespace Scripts::UI::CombatScreen
