/*
 * Copies an ability's display data out of its stats, so that attacks and defenses fill their name,
 * description and icon in one way.
 */
#include "EffectHooks.h"

#include "game/Units/UnitCardAbility.h"

namespace Scripts::Runtime::Units::EffectHooks
{
    void CopyAbilityDisplay(const UnitAbilityStats* abilityValues,
                            Korvel::Framework::Core::Localization::TextReference& name,
                            Korvel::Framework::Core::Localization::TextReference& description,
                            Engine::AssetLink<Engine::SpriteAsset>& icon)
    {
        // Missing stats and stats without an ability are treated alike. All three outputs are then
        // overwritten with empty values, so nothing from an earlier ability remains.
        const UnitCardAbility* ability = abilityValues != nullptr ? abilityValues->Ability : nullptr;
        name = ability != nullptr ? ability->Name : Korvel::Framework::Core::Localization::TextReference{};
        description =
            ability != nullptr ? ability->Description : Korvel::Framework::Core::Localization::TextReference{};
        icon = ability != nullptr ? ability->Icon : Engine::AssetLink<Engine::SpriteAsset>{};
    }
} // namespace Scripts::Runtime::Units::EffectHooks
