/*
 * Holds a three-state connection indicator and the designer values for its look. SetState is the
 * way in: it records the state, and a change leads to Refresh, while Update gives the lost state
 * its frame-by-frame flashing.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Boothstrap
{
    enum class ConnectivityIconState : uint8_t
    {
        Hidden = 0,
        Degraded = 1,
        Lost = 2,
    };

    // Shows a weak connection (a warning icon) or a lost one (a flashing no-internet icon).
    class ConnectivityStatusIcon : public Engine::Behaviour<ConnectivityStatusIcon>
    {
    public:
        // Refreshes only when the state changes.
        void SetState(ConnectivityIconState state);
        ConnectivityIconState State() const { return m_State; }
        void Refresh();

        // Designer fields.
        Engine::ObjectRef<Engine::UI::Image> m_Icon;
        // The description below lists neither sprite, so reading the component through it leaves
        // both as they were.
        std::shared_ptr<Engine::Render::Sprite> m_InternetWarningIcon;
        std::shared_ptr<Engine::Render::Sprite> m_NoInternetIcon;
        // At 1.5 flashes a second, one full flash lasts 1 / 1.5, about 0.67 seconds.
        float m_FlashesPerSecond = 1.5f;
        float m_FlashMinAlpha = 0.15f;

    protected:
        void Awake() override;
        void Update() override;

    private:
        void SetAlpha(float alpha);

        // Starts as Hidden, so SetState(Hidden) on a new component is no change and brings no
        // refresh.
        ConnectivityIconState m_State = ConnectivityIconState::Hidden;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::ConnectivityStatusIcon>()
{
    using T = Scripts::Runtime::Boothstrap::ConnectivityStatusIcon;
    return Record<T>("ConnectivityStatusIcon")
        .Field("m_Icon", &T::m_Icon)
        .Field("m_FlashesPerSecond", &T::m_FlashesPerSecond)
        .Field("m_FlashMinAlpha", &T::m_FlashMinAlpha);
}
