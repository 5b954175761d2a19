/*
 * Shows a chest's picture and switches its unlocking and completed effects, skipping whichever
 * scene reference is not set.
 */
#include "game/ChestSlots/ZelvanChest.h"

namespace Scripts::Runtime::ChestSlots
{
    void ZelvanChest::Init(const RewardChest& chest)
    {
        MonoChest::Init(chest);
        SetGraphic(chest.Graphic());
    }

    void ZelvanChest::SetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        if (Engine::UI::Image* image = ChestImage.Get())
        {
            image->SetSprite(std::move(sprite));
            // White replaces any tint the image still carried from before.
            image->SetColor(Engine::Color::White());
        }
    }

    void ZelvanChest::AnimateUnlocking(bool on)
    {
        if (Engine::SceneObject* effect = UnlockingFX.Get())
            effect->SetActive(on);
    }

    void ZelvanChest::AnimateCompleted(bool on)
    {
        if (Engine::SceneObject* effect = CompletedFX.Get())
            effect->SetActive(on);
    }
} // namespace Scripts::Runtime::ChestSlots
