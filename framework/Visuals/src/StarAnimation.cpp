/*
 * Reveals a row of stars one after another and then makes them pulse. Show arms the start delay
 * and Reset hides the stars and rebuilds the per-star state; Update does the rest. The start delay
 * runs on delta time, but the reveal and pulse counters advance once per Update call, so their
 * pace follows the frame rate.
 */
#include "framework/Visuals/StarAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"

#include <cmath>

namespace Korvel::Framework::Visuals
{
    namespace
    {
        // The star's own material (made from its shared one on first use), or none.
        std::shared_ptr<Engine::Render::Material> MaterialOf(Engine::Render::SpriteRenderer& star)
        {
            return star.GetMaterial();
        }
    } // namespace

    void StarAnimation::Show()
    {
        m_currentSpeed = 0;
        m_currentIndex = 0;
        m_show = true;
        m_CurrentDelay = m_StartDelay;
        Reset();
    }

    void StarAnimation::Hide()
    {
        m_show = false;
        Reset();
    }

    // Both lists are sized to match sprites, because Update uses the same index for sprites and
    // spritesToAnimate.
    void StarAnimation::Reset()
    {
        spritesToAnimate.assign(sprites.size(), {});
        delayTimes.assign(sprites.size(), {});
        for (size_t i = 0; i < sprites.size(); ++i)
        {
            if (auto* star = sprites[i].Get())
                star->SetEnabled(false);
            // Apart from the sprite, just the second value differs between stars: 30, 40 and 50
            // for the first three. It is what sets their pulses apart.
            delayTimes[i] = DelayTime{100, 30 + 10 * static_cast<int>(i), 20, 0, sprites[i]};
        }
    }

    void StarAnimation::Update()
    {
        m_CurrentDelay -= Engine::Time::DeltaTime();
        if (!m_show || m_CurrentDelay >= 0)
            return;
        // With a speed of 3, three calls count up and the fourth reveals a star, so a reveal takes
        // speed + 1 calls.
        if (m_currentIndex < static_cast<int>(sprites.size()) && m_currentSpeed == speed)
        {
            if (auto* star = sprites[static_cast<size_t>(m_currentIndex)].Get())
            {
                star->SetEnabled(true);
                if (auto material = MaterialOf(*star))
                    material->SetColor("_Color", Engine::Color(1, 1, 1, 2.5f));
            }
            spritesToAnimate[static_cast<size_t>(m_currentIndex)] = sprites[static_cast<size_t>(m_currentIndex)];
            m_currentSpeed = 0;
            m_currentIndex += 1;
        }
        else
            m_currentSpeed += 1;

        // Halves the distance to alpha 1 per call. A new star starts at 2.5 and is already at 1.75
        // after its first call, then 1.375. Slots not yet revealed are empty and skipped.
        for (const auto& revealed : spritesToAnimate)
            if (auto* star = revealed.Get())
                if (auto material = MaterialOf(*star))
                {
                    const float alpha = material->GetColor("_Color").a;
                    material->SetColor("_Color", Engine::Color(1, 1, 1, alpha + (1 - alpha) * 0.5f));
                }

        // Runs after the fade, so during a pulse its alpha overwrites the one just written. A
        // waiting star keeps the faded value.
        for (DelayTime& pulse : delayTimes)
        {
            if (pulse.currentDelay >= 1)
            {
                pulse.currentDelay -= 1;
                continue;
            }
            float p = 0;
            if (pulse.currentTime == pulse.time)
            {
                p = 1;
                pulse.currentTime = 0;
                pulse.currentDelay = pulse.delay;
            }
            else
                p = static_cast<float>(pulse.currentTime) / static_cast<float>(pulse.time);
            // Rises from 0 to about 1 at half time and back to nearly 0. Halfway, the scale is
            // m_DefaultScale + m_OffsetScale and the alpha about 2.
            const float s = std::sin(3.14f * p);
            if (auto* star = pulse.spriteRenderer.Get())
            {
                if (star->Owner() != nullptr)
                {
                    const float scale = m_DefaultScale + s * m_OffsetScale;
                    star->Owner()->GetTransform()->SetLocalScale({scale, scale, 0});
                }
                if (auto material = MaterialOf(*star))
                    material->SetColor("_Color", Engine::Color(1, 1, 1, 1 + s));
            }
            pulse.currentTime += 1;
        }
    }
} // namespace Korvel::Framework::Visuals
