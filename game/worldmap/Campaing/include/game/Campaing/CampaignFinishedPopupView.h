#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Popups/CampaingFinishedPopup.h"

#include <cstdint>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;

    // The campaign-finished popup as the game builds it: the campaign's text, and once the
    // player dismisses it the campaign counts as finished.
    class CampaignFinishedPopupView
        : public Engine::Behaviour<CampaignFinishedPopupView, Screens::Popups::CampaingFinishedPopup>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CampaingFinishedPopup";

        Engine::ObjectRef<Engine::UI::Text> Message;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Bound to "Continue": the campaign is finished and the popup closes.
        void CloseClick();

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(const Settings::CampaignMapSettingsCollection* campaign) override;

    private:
        ICampaignService* m_CampaignService = nullptr;
        // Kept by value: the settings may be gone when the popup is torn down.
        int32_t m_CampaignId = -1;
    };
} // namespace Scripts::Runtime::Campaing
