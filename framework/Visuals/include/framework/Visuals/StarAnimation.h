#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace Korvel::Framework::Visuals
{
    // The pulse state of one star, counted in frames.
    struct DelayTime
    {
        int delay = 0;
        int currentDelay = 0;
        int time = 0;
        int currentTime = 0;
        Engine::ObjectRef<Engine::Render::SpriteRenderer> spriteRenderer;
    };

    // Reveals a row of stars one after another with a flash, then lets each star pulse.
    class StarAnimation : public Engine::Behaviour<StarAnimation>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> sprites;
        int speed = 5;
        float m_StartDelay = 0;
        float m_DefaultScale = 1;
        float m_OffsetScale = 0.25f;

        void Show();
        void Hide();
        void Reset();

        const std::vector<DelayTime>& DelayTimes() const { return delayTimes; }

    protected:
        void Start() override { Show(); }
        void OnEnable() override { Show(); }
        void Update() override;

    private:
        std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>> spritesToAnimate;
        std::vector<DelayTime> delayTimes;
        int m_currentSpeed = 0;
        int m_currentIndex = 0;
        bool m_show = false;
        float m_CurrentDelay = 0;
    };
} // namespace Korvel::Framework::Visuals
