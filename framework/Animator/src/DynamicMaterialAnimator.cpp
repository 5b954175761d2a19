/*
 * Maps progress to one value of the DynamicMaterial that Awake finds on the object. Switching off
 * takes a separate path that clears the offsets and never reaches the transition switch.
 */
#include "framework/Animator/DynamicMaterialAnimator.h"

#include <algorithm>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
{
    void DynamicMaterialAnimator::Awake()
    {
        // Looked up once, so a material added to the object later is not picked up, and
        // UpdateProgress does nothing on a null reference.
        m_DynamicMaterial = Engine::ObjectRef<DynamicMaterial>(GetComponent<DynamicMaterial>());
    }

    void DynamicMaterialAnimator::UpdateProgress(float progressValue, bool turnOff)
    {
        DynamicMaterial* material = m_DynamicMaterial.Get();
        if (material == nullptr)
            return;
        // Clears the offsets whichever transition is selected, so one left by an earlier
        // transition goes too.
        if (turnOff)
        {
            material->SetBrightnessMultiply(0.0f, true);
            material->SetBrightnessAddictive(0.0f, true);
            material->SetSaturation(0.0f, true);
            material->SetHue(0.0f, true);
            material->SetContrast(0.0f, true);
            return;
        }
        // FromTo may run downwards: from 0 to -1, progress 0.5 gives 0 + 0.5 * (-1 - 0) = -0.5.
        const float value = FromTo.x + std::clamp(progressValue, 0.0f, 1.0f) * (FromTo.y - FromTo.x);
        switch (m_Transition)
        {
        case Transition::BrightnessMultiply:
            material->SetBrightnessMultiply(value, true);
            break;
        case Transition::BrightnessAdditive:
            material->SetBrightnessAddictive(value, true);
            break;
        // Written without the offset flag, so it replaces the alpha in the material's own colour.
        case Transition::Alpha:
            material->SetAlpha(value);
            break;
        case Transition::Color:
            material->SetColor(Color.Evaluate(progressValue));
            break;
        case Transition::Saturation:
            material->SetSaturation(value, true);
            break;
        case Transition::Contrast:
            material->SetContrast(value, true);
            break;
        case Transition::Hue:
            material->SetHue(value, true);
            break;
        }
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
