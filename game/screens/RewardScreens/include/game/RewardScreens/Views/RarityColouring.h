#pragma once

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Scripts::Runtime::Screens::Rewards
{
    // The parts of a reward view that follow its card's rarity: images take its colour (through
    // their dynamic material when they have one), particles start in it, and the effects show
    // from rarity 4 on.
    struct RarityColouring
    {
        static constexpr int EffectsFromValue = 4;

        std::vector<Engine::ObjectRef<Engine::UI::Image>> Raritycoloured;
        std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> RarityParticles;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> RarityEffects;

        void Apply(Engine::Color colour, int value) const;
    };
} // namespace Scripts::Runtime::Screens::Rewards
