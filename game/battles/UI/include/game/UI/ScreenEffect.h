#pragma once

#include "game/UI/IScreenEffects.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Sequence.h"
#include "framework/Animator/DynamicMaterialAnimator.h"
#include "framework/Visuals/DynamicMaterial.h"

namespace Scripts::UI
{
    // The battle's fades and the full-screen colour flash of spells. Each fade switches its
    // animator's object on, waits the animator's first delay plus duration in game time
    // (divided by the time scale when the wait begins) and switches it off again.
    class ScreenEffect : public Engine::Behaviour<ScreenEffect>, public IScreenEffects
    {
    public:
        ENGINE_DECLARE_BASES(ScreenEffect, IScreenEffects);

        using Animator = Korvel::Framework::Visuals::DynamicMaterial::Animator::DynamicMaterialAnimator;

        // The last one created, while it exists; spells read it.
        static ScreenEffect* Instance();
        static void ResetStatics();

        Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial> Image;
        Engine::ObjectRef<Animator> BattleFadeOutEffect;
        Engine::ObjectRef<Animator> BattleFadeInEffect;
        float MaxAlpha = 1.0f;

        Engine::Task<> BattleFadeInAsync(const Source& source) override;
        Engine::Task<> BattleFadeOutAsync(const Source& source) override;
        void BattleFadeIn(const Source& source) override;
        void BattleFadeOut(const Source& source) override;

        // Half the length to the colour at MaxAlpha (the colour's own alpha is ignored), half
        // back to transparent black. Nothing without an image.
        Engine::Sequence DoFade(float lenght, Engine::Color color);

    protected:
        void Awake() override;
    };
} // namespace Scripts::UI
