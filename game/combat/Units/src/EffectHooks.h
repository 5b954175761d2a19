#pragma once

#include "game/Units/UnitStats.h"

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/async/Task.h"
#include "framework/Localization/TextReference.h"

#include <memory>
#include <vector>

// What the attacks and defenses do alike with their ability effects and abilities.
namespace Scripts::Runtime::Units::EffectHooks
{
    // Awaits `hook` on each effect in list order, one after another. The list is copied first:
    // an effect may add effects while the hooks run.
    template <typename TEffect, typename THook>
    Engine::Task<void> InOrder(std::vector<std::shared_ptr<TEffect>> effects, THook hook)
    {
        for (const auto& effect : effects)
            if (effect != nullptr)
                co_await hook(*effect);
    }

    // The ability's name, description and icon; all three empty without an ability.
    void CopyAbilityDisplay(const UnitAbilityStats* abilityValues,
                            Korvel::Framework::Core::Localization::TextReference& name,
                            Korvel::Framework::Core::Localization::TextReference& description,
                            Engine::AssetLink<Engine::SpriteAsset>& icon);
} // namespace Scripts::Runtime::Units::EffectHooks
