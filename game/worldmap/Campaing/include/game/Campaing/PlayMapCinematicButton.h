/*
 * Holds what a campaign view's cinematic button works with: the button, a map id and two pointers
 * obtained through SetData. The campaign popup calls SetData once the view has loaded, so both
 * pointers are null until then.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::AssetDelivery
{
    class IZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::Campaing
{
    // A campaign view's button that plays the cinematic of a designer-set map (none at -1).
    class PlayMapCinematicButton final : public Engine::Behaviour<PlayMapCinematicButton>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> m_PlayButton;
        int32_t m_MapCinematicId = -1;

        void SetData(Korvel::Framework::Screens::IScreenHolder* screenHolder, Boothstrap::IZelvanGameContext& context);
        void OnPlayButtonClicked();

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        // Both are plain pointers to objects owned elsewhere, which must stay alive for as long as
        // the button can use them.
        Korvel::Framework::Screens::IScreenHolder* m_ScreenHolder = nullptr;
        AssetDelivery::IZelvanAssetDeliveryService* m_AssetDeliveryService = nullptr;
    };
} // namespace Scripts::Runtime::Campaing
