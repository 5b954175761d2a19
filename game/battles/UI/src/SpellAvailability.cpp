/*
 * Shows whether a spell can be paid for, through a panel and the saturation and brightness of its
 * materials.
 */
#include "game/UI/CombatScreen/SpellAvailability.h"

namespace Scripts::UI::CombatScreen
{
    void ShowSpellAvailable(const SpellMaterials& materials, Engine::SceneObject* unavailablePanel)
    {
        if (unavailablePanel != nullptr)
            unavailablePanel->SetActive(false);
        for (const auto& material : materials)
            if (auto* present = material.Get())
            {
                present->SetSaturation(0);
                present->SetBrightnessAddictive(0);
            }
    }

    // Only ever dims: with enough mana (5 against a cost of 5) it returns without touching
    // anything. A spell that was dimmed before therefore needs ShowSpellAvailable first to get its
    // normal look back.
    void MarkSpellUnavailable(int mana, int manaCost, const SpellMaterials& materials,
                              Engine::SceneObject* unavailablePanel, float deactivatedBrightness)
    {
        if (mana >= manaCost)
            return;
        for (const auto& material : materials)
            if (auto* present = material.Get())
            {
                present->SetSaturation(-1);
                present->SetBrightnessAddictive(deactivatedBrightness);
            }
        if (unavailablePanel != nullptr)
            unavailablePanel->SetActive(true);
    }
} // namespace Scripts::UI::CombatScreen
