#pragma once

#include "framework/Animation/TimeAnimatorEngine.h"
#include "framework/Visuals/DynamicMaterial.h"

#include "engine/anim/Gradient.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
{
    // Drives one value of the dynamic material on its own object by a time controller. It
    // writes offsets, so the designer's base values stay; switched off, the five offsets go
    // back to 0 (alpha and colour stay as they are).
    class DynamicMaterialAnimator
        : public Engine::Behaviour<DynamicMaterialAnimator, Animation::TimeControler::TimeAnimatorEngine>
    {
    public:
        enum class Transition
        {
            BrightnessMultiply = 0,
            BrightnessAdditive = 1,
            Alpha = 2,
            Color = 3,
            Saturation = 4,
            Contrast = 5,
            Hue = 6,
        };

        Transition m_Transition = Transition::BrightnessMultiply;
        Engine::Vector2 FromTo{0.0f, 0.75f};
        Engine::Gradient Color;

        void UpdateProgress(float progressValue, bool turnOff) override;

    protected:
        void Awake() override;

    private:
        Engine::ObjectRef<DynamicMaterial> m_DynamicMaterial;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
