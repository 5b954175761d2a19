/*
 * Applies one rarity to a view: its colour tints images and particles, and its value decides which
 * effect objects are on.
 */
#include "game/RewardScreens/Views/RarityColouring.h"

#include "framework/Visuals/DynamicMaterial.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void RarityColouring::Apply(Engine::Color colour, int value) const
    {
        for (const auto& image : Raritycoloured)
            if (Engine::UI::Image* target = image.Get())
            {
                // A DynamicMaterial on the image's object takes the tint in place of the image's
                // own colour, so the two never combine.
                if (auto* material =
                        target->Owner()->GetComponent<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial>())
                    material->SetColor(colour);
                else
                    target->SetColor(colour);
            }
        // Also switches effects off, which matters when a view goes from a high rarity to a low
        // one.
        for (const auto& effect : RarityEffects)
            if (Engine::SceneObject* target = effect.Get())
                target->SetActive(value >= EffectsFromValue);
        for (const auto& particles : RarityParticles)
            if (Engine::Render::ParticleSystem* target = particles.Get())
                target->SetStartColor(colour);
    }
} // namespace Scripts::Runtime::Screens::Rewards
