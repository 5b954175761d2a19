#pragma once

#include "engine/core/Component.h"
#include "framework/Core/IInitializable.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Popups/CampaingFinishedPopup.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;

    // The campaign-finished popup as the game builds it: once it hides, by the player's
    // "Continue" or under a popup that covers it, the campaign counts as finished.
    class CampaignFinishedPopupView
        : public Engine::Behaviour<CampaignFinishedPopupView, Screens::Popups::CampaingFinishedPopup>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CampaingFinishedPopup";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Bound to "Continue".
        void CloseClick();

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        void OnBeforeHide(bool stayOnStack, bool isOnTop) override;

    private:
        ICampaignService* m_CampaingService = nullptr;
    };
} // namespace Scripts::Runtime::Campaing
