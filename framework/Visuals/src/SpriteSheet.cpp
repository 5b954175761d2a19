/*
 * Plays a list of sprites as an animation on whatever component RendererWrapper finds on the
 * owner. TryInit creates the wrapper, SetExactFrame shows a frame, and OnUpdate advances a clock
 * that counts frames, not seconds. SetFrame, GotoAndPlay and GotoAndPlayRandom restart that clock
 * and clear the completed flag. Until TryInit has run, frames are not drawn, though the clock can
 * already be set.
 */
#include "framework/Visuals/SpriteSheet.h"

#include "framework/Visuals/DynamicMaterial.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"

#include <cmath>

namespace Korvel::Framework::Visuals
{
    void SpriteSheet::Start()
    {
        // Has to come first, since SetExactFrame returns at once without a wrapper.
        TryInit();
        SetExactFrame(m_StartFrame);
    }

    void SpriteSheet::TryInit()
    {
        if (*m_renderer)
            return;
        *m_renderer = std::make_unique<RendererWrapper>();
        (*m_renderer)->SetGameObject(Owner());
        m_DynamicMaterial = Engine::ObjectRef<DynamicMaterial::DynamicMaterial>(
            Owner() != nullptr ? Owner()->GetComponent<DynamicMaterial::DynamicMaterial>() : nullptr);
    }

    bool SpriteSheet::IsSpriteRendererReady() const
    {
        return *m_renderer && !m_Sprites.empty() && (*m_renderer)->IsRendererSupport();
    }

    void SpriteSheet::SetExactFrame(int frame)
    {
        // Any negative frame (−1 and, guarded, below) shows nothing new.
        if (frame < 0 || m_Sprites.empty() || frame >= static_cast<int>(m_Sprites.size()) || !*m_renderer ||
            !(*m_renderer)->IsRendererSupport())
            return;
        (*m_renderer)->SetSprite(m_Sprites[static_cast<size_t>(frame)]);
        // A DynamicMaterial that is disabled or inactive leaves the renderer's current material
        // untouched.
        if (DynamicMaterial::DynamicMaterial* material = m_DynamicMaterial.Get();
            material != nullptr && material->IsActiveAndEnabled())
            (*m_renderer)->SetMaterial(material->GetMaterial());
    }

    // A negative start frame stands for a random one.
    void SpriteSheet::SetFrame()
    {
        if (m_StartFrame >= 0)
        {
            m_CurrentTime = static_cast<float>(m_StartFrame);
            m_Completed = false;
            SetExactFrame(m_StartFrame);
        }
        else
            GotoAndPlayRandom();
    }

    void SpriteSheet::GotoAndPlay(int frame)
    {
        m_CurrentTime = static_cast<float>(frame);
        m_Completed = false;
        SetExactFrame(frame);
    }

    void SpriteSheet::GotoAndPlayRandom()
    {
        // With no sprites, the clock and the completed flag keep their values.
        if (m_Sprites.empty())
            return;
        GotoAndPlay(Engine::Random::Range(0, static_cast<int32_t>(m_Sprites.size())));
    }

    void SpriteSheet::OnEnable()
    {
        UpdateInEditorCore::OnEnable();
        if (AutoStart)
            SetFrame();
    }

    // Rewinds on disable too, so a sprite cleared at the end of a run is replaced by a start
    // frame.
    void SpriteSheet::OnDisable()
    {
        UpdateInEditorCore::OnDisable();
        if (AutoStart)
            SetFrame();
    }

    void SpriteSheet::OnUpdate()
    {
        if (m_Completed || !IsSpriteRendererReady())
            return;
        // At 12 frames per second, a step of 0.05 seconds adds 0.6 to the clock.
        m_CurrentTime += GetDeltaTime() * static_cast<float>(m_Fps);
        int frame = std::isfinite(m_CurrentTime) ? Engine::MathCs::TruncToInt(m_CurrentTime) : 0;
        const int count = static_cast<int>(m_Sprites.size());
        if (m_Loop)
        {
            // The overshoot is dropped: with 4 sprites, a clock of 5.2 restarts at 0, not at 1.2.
            if (frame >= count)
            {
                frame = 0;
                m_CurrentTime = 0;
            }
        }
        else if (frame >= count)
        {
            m_Completed = true;
            if (m_EndFrameSetActiveFalse && Owner() != nullptr)
                Owner()->SetActive(false);
            if (m_EndFrameDisable)
            {
                (*m_renderer)->SetSprite(nullptr);
                return;
            }
            // A finished run rests on its last sprite, index 3 of 4, unless the branch above has
            // cleared it.
            frame = count - 1;
        }
        // Skips the sprite and material calls while the clock is still within the same frame.
        if (frame != m_lastIndex)
        {
            SetExactFrame(frame);
            m_lastIndex = frame;
        }
    }
} // namespace Korvel::Framework::Visuals
