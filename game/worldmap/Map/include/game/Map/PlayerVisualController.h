#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Map
{
    // Raises the hero's danger-zone events when he enters or leaves one.
    class PlayerVisualController : public Engine::Behaviour<PlayerVisualController>,
                                   public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PlayerVisualController, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Designer-wired in the map scenes.
        Engine::UI::UiEvent<> DangerEntered;
        Engine::UI::UiEvent<> DangerExited;

    protected:
        void OnDestroy() override;

    private:
        void OnDangerZone(bool entered);
        bool m_Subscribed = false;
    };
} // namespace Scripts::Runtime::Map
