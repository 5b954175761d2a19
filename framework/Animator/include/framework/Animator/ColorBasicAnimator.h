#pragma once

#include "framework/Animation/TimeAnimatorEngine.h"
#include "framework/Visuals/RendererWrapper.h"

#include "engine/anim/Gradient.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"

#include <memory>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
{
    // Drives the colour (from a gradient) or the alpha (between two values) of the object's
    // own renderer by a time controller. Switched off in alpha mode, the renderer is
    // transparent.
    class ColorBasicAnimator
        : public Engine::Behaviour<ColorBasicAnimator, Animation::TimeControler::TimeAnimatorEngine>
    {
    public:
        enum class Transition
        {
            Alpha = 1,
            Color = 2,
        };

        Transition m_Transition = Transition::Alpha;
        Engine::Vector2 FromTo{0.0f, 1.0f};
        Engine::Gradient Color;

        void UpdateProgress(float progressValue, bool turnOff) override;

    protected:
        void Awake() override;
        void OnEnable() override;

    private:
        void EnsureWrapper();

        Engine::Transient<std::unique_ptr<RendererWrapper>> m_RendererWrapper;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
