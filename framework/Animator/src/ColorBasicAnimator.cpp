/*
 * Turns progress into a colour or an alpha on the owner's renderer wrapper. Awake and OnEnable
 * both ask for the wrapper, which is built once, and UpdateProgress returns early without it.
 */
#include "framework/Animator/ColorBasicAnimator.h"

#include <algorithm>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
{
    void ColorBasicAnimator::EnsureWrapper()
    {
        if (*m_RendererWrapper)
            return;
        *m_RendererWrapper = std::make_unique<RendererWrapper>();
        (*m_RendererWrapper)->SetGameObject(Owner());
    }

    void ColorBasicAnimator::Awake()
    {
        EnsureWrapper();
    }

    void ColorBasicAnimator::OnEnable()
    {
        // Comes before the base call, so that a progress update made from there finds the wrapper.
        EnsureWrapper();
        TimeAnimatorEngine::OnEnable();
    }

    void ColorBasicAnimator::UpdateProgress(float progressValue, bool turnOff)
    {
        if (!*m_RendererWrapper)
            return;
        RendererWrapper& wrapper = **m_RendererWrapper;
        // Colour mode ignores turnOff and hands the gradient the unclamped progress.
        if (m_Transition == Transition::Color)
        {
            wrapper.SetColor(Color.Evaluate(progressValue));
            return;
        }
        // Starts from the current colour, so red, green and blue survive the alpha change.
        Engine::Color color = wrapper.GetColor();
        color.a = turnOff ? 0.0f : FromTo.x + std::clamp(progressValue, 0.0f, 1.0f) * (FromTo.y - FromTo.x);
        wrapper.SetColor(color);
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
