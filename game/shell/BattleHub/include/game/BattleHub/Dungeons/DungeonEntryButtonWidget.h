#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::AssetDelivery
{
    class ZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::Screens
{
    // The hub's button to the dungeon hub. It waits for the game's asset delivery: pressed before
    // that service exists, it does nothing.
    class DungeonEntryButtonWidget
        : public Engine::Behaviour<DungeonEntryButtonWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DungeonEntryButtonWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        // Template field.
        Engine::ObjectRef<Engine::UI::Button> m_Button;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void OpenDungeonMainScreen();

    private:
        void TakeDeliveryService();

        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context;
        Engine::Transient<AssetDelivery::ZelvanAssetDeliveryService*> m_AssetDeliveryService;
    };
} // namespace Scripts::Runtime::Screens
