/*
 * Shows a ratio as the fill of a bar, by moving a rect's anchor or by setting an image's fill
 * amount. Setting a value draws it at once, while animating moves the stored fill along a curve,
 * one step per frame, starting from wherever it stands.
 */
#include "game/RewardScreens/Details/FillBarEffect.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Scripts::Runtime::Rewards::Details
{
    void FillBarEffect::SetValue(float value, float maxValue)
    {
        m_CurrentFill = value / maxValue;
        UpdateFill();
    }

    void FillBarEffect::UpdateFill()
    {
        switch (Method)
        {
        case FillMethod::Anchor:
            // AnchorBase is a floor for drawing only: with a base of 0.1, a fill of 0.02 is drawn
            // at 0.1 but stays 0.02 in m_CurrentFill.
            if (Engine::UI::LayoutRect* filler = FillerTransform.Get())
                filler->SetAnchorMax({std::max(m_CurrentFill, AnchorBase), 1.0f});
            break;
        case FillMethod::Image:
            if (Engine::UI::Image* image = FillerImage.Get())
                image->SetFillAmount(m_CurrentFill);
            break;
        }
    }

    void FillBarEffect::AnimateChange(float newValue, float maxValue)
    {
        AnimateChangeAsync(newValue, maxValue).Forget();
    }

    Engine::Task<> FillBarEffect::AnimateChangeAsync(float newValue, float maxValue)
    {
        return FillBarCoroutine(newValue / maxValue);
    }

    Engine::Task<> FillBarEffect::FillBarCoroutine(float fill)
    {
        const float start = m_CurrentFill;
        const float delta = fill - start;
        float elapsed = 0.0f;
        while (elapsed < AnimationTime)
        {
            m_CurrentFill = start + Curve.Evaluate(elapsed / AnimationTime) * delta;
            UpdateFill();
            Engine::Task<> frame = Engine::NextFrame();
            co_await frame;
            elapsed += Engine::Time::DeltaTime();
        }
        m_CurrentFill = fill;
    }
} // namespace Scripts::Runtime::Rewards::Details
