/*
 * Shows the connection state as one icon: hidden, a steady warning, or a flashing sign while the
 * connection is lost. SetState stores a new state and Refresh applies it to the sprite and the
 * object; Update then drives only the flashing, through the image's alpha.
 */
#include "game/Boothstrap/ConnectivityStatusIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Scripts::Runtime::Boothstrap
{
    void ConnectivityStatusIcon::Awake()
    {
        Refresh();
    }

    void ConnectivityStatusIcon::SetState(ConnectivityIconState state)
    {
        if (state == m_State)
            return;
        m_State = state;
        Refresh();
    }

    void ConnectivityStatusIcon::SetAlpha(float alpha)
    {
        if (Engine::UI::Image* image = m_Icon.Get())
        {
            Engine::Color color = image->GetColor();
            color.a = alpha;
            image->SetColor(color);
        }
    }

    void ConnectivityStatusIcon::Refresh()
    {
        if (Engine::UI::Image* image = m_Icon.Get())
        {
            switch (m_State)
            {
            case ConnectivityIconState::Lost:
                // No alpha is set here, because Update writes it for as long as the state is Lost.
                image->SetSprite(m_NoInternetIcon);
                break;
            case ConnectivityIconState::Degraded:
                image->SetSprite(m_InternetWarningIcon);
                // The flashing can have stopped at a low alpha, and the steady icon has to be
                // opaque again.
                SetAlpha(1);
                break;
            case ConnectivityIconState::Hidden:
                SetAlpha(1);
                break;
            }
        }
        if (Owner() != nullptr)
            Owner()->SetActive(m_State != ConnectivityIconState::Hidden);
    }

    void ConnectivityStatusIcon::Update()
    {
        if (m_State != ConnectivityIconState::Lost || m_Icon.Get() == nullptr)
            return;
        const double t = Engine::Time::RealtimeAsDouble();
        // Moves the sine from -1..1 to 0..1. With a minimum alpha of 0.25, a wave of 0.5 gives
        // 0.25 + 0.75 * 0.5 = 0.625.
        const double wave = (std::sin(t * m_FlashesPerSecond * 2.0 * std::numbers::pi) + 1.0) * 0.5;
        const float pulse = static_cast<float>(std::clamp(wave, 0.0, 1.0));
        SetAlpha(m_FlashMinAlpha + (1.0f - m_FlashMinAlpha) * pulse);
    }
} // namespace Scripts::Runtime::Boothstrap
