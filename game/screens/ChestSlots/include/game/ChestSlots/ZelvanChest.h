#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ChestSlots/MonoChest.h"

#include <memory>

namespace Scripts::Runtime::ChestSlots
{
    // The chest picture inside a chest slot, with its unlocking and completed effects.
    class ZelvanChest : public Engine::Behaviour<ZelvanChest, MonoChest>
    {
    public:
        // Designer fields; each may be absent.
        Engine::ObjectRef<Engine::UI::Image> ChestImage;
        Engine::ObjectRef<Engine::SceneObject> UnlockingFX;
        Engine::ObjectRef<Engine::SceneObject> CompletedFX;
        // Seconds the drop of a new chest lasts.
        float dropWait = 1;

        // Shows the kind's icon.
        void Init(const RewardChest& chest) override;
        void SetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite);
        void AnimateUnlocking(bool on);
        void AnimateCompleted(bool on);
    };
} // namespace Scripts::Runtime::ChestSlots
