#pragma once

#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;

    // The map screen's world button: it opens the current campaign's maps, unlocking nothing.
    // Initializing it binds the first button on its object or below.
    class MapPortalButton final : public Engine::Behaviour<MapPortalButton, Korvel::Framework::Screens::ScreenWidget>,
                                  public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnClicekd();

        // Puts the widget on the button's object (once); the screen initializes it.
        static MapPortalButton* Attach(Engine::SceneObject* button);

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        ICampaignService* m_CampaignService = nullptr;
    };
} // namespace Scripts::Runtime::Campaing
