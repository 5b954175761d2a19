#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "game/Interaction/IFocusable.h"
#include "game/Interaction/IPingable.h"

namespace Korvel::Framework::Components
{
    class SoundEffect;
}

namespace Scripts::Runtime::Interaction
{
    // The highlight of a map object, and its ping: a shake, the highlight shown for a second
    // and a sound. Each part is skipped when it is not set.
    class SpriteRendererFocus : public Engine::Behaviour<SpriteRendererFocus>, public IFocusable, public IPingable
    {
    public:
        static constexpr float PunchDegrees = 15.0f;
        static constexpr float PunchSeconds = 0.5f;
        static constexpr int PunchVibrato = 10;
        static constexpr float HighlightSeconds = 1.0f;

        void SetFocus(bool focused) override;
        void Ping() override;

        Engine::ObjectRef<Engine::Transform> _focusObject;
        Engine::ObjectRef<Engine::Transform> _thingToPing;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> PingSound;

    private:
        Engine::Task<> ShowHighlightForAWhile();
    };
} // namespace Scripts::Runtime::Interaction
