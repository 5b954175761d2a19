#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/IMerchantButton.h"

#include <cstdint>

namespace Scripts::Runtime::Map
{
    class IMapService;
    class IMerchantService;
    class MapInstance;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Merchant
{
    // The map screen's way back to a met merchant: shown with the offer's remaining time while
    // the merchant of the shown map was visited, his offer runs and something is left to take; a
    // tap opens his popup.
    class MerchantButton final : public Engine::Behaviour<MerchantButton, Korvel::Framework::Screens::ScreenWidget>,
                                 public Map::IMerchantButton,
                                 public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> Button;
        Engine::ObjectRef<Engine::UI::Text> TimeText;
        // The part that is shown or hidden.
        Engine::ObjectRef<Engine::SceneObject> Content;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnShow(bool isOnTop) override;
        void OnMerchantTimer(Timers::ITimer& timer, Engine::TimeSpan time) override;

        // The map screen's map: with the remote switch off the button goes away for good.
        void Setup(int32_t mapId) override;
        // Follows the loaded map's merchant and shows or hides the button.
        void Refresh();
        // The merchant was met, his offer runs and something is left to take.
        bool IsActive() const;
        bool Shown() const;
        void OpenClick();
        // "mm:ss" of the remaining time; hours are not shown.
        void UpdateTime(Engine::TimeSpan remaining);

        static Engine::SceneObject* Build(Engine::SceneObject* parent);

    private:
        // Another map on the screen: the button follows that map's merchant.
        void OnMapLoaded(int32_t mapId, Map::MapInstance* map);
        bool MerchantEnabled() const;

        Map::IMerchantService* m_MerchantService = nullptr;
        Map::IMapService* m_MapService = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
        int32_t m_RegisteredMapId = -1;
        bool m_Registered = false;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Merchant
