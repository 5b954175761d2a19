#include "game/Campaing/CampaignFinishedPopupView.h"

#include "PopupTemplateParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

#include <string>

namespace Scripts::Runtime::Campaing
{
    void CampaignFinishedPopupView::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CampaignService = context.ServiceLocator().Get<ICampaignService>();
    }

    Engine::Task<> CampaignFinishedPopupView::OnSetupBeforeShow(const Settings::CampaignMapSettingsCollection* campaign)
    {
        co_await CampaingFinishedPopup::OnSetupBeforeShow(campaign);
        m_CampaignId = campaign != nullptr ? campaign->Id : -1;
        if (Engine::UI::Text* message = Message.Get())
        {
            std::string text = campaign != nullptr ? campaign->CampaignFinishedTextID.GetTranslation() : std::string();
            message->SetText(text.empty() ? "Campaign complete!" : text);
        }
    }

    void CampaignFinishedPopupView::CloseClick()
    {
        if (m_CampaignService != nullptr && m_CampaignId != -1)
            m_CampaignService->FinishCampaign(m_CampaignId);
        m_CampaignId = -1;
        CloseScreen();
    }

    Engine::SceneObject* CampaignFinishedPopupView::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampaingFinishedPopup");
        auto* popup = Screens::AddPopupOverCanvas<CampaignFinishedPopupView>(root);
        Engine::UI::Text* message = nullptr;
        Engine::SceneObject* panel =
            CaptionedPanel(root, {0.08f, 0.35f}, {0.92f, 0.65f}, message, {0.05f, 0.4f}, {0.95f, 0.92f});
        popup->Message = message;
        LabelledButton(panel, "Close", "Continue", {0.3f, 0.08f}, {0.7f, 0.32f}, {0.3f, 0.55f, 0.3f, 1})
            ->onClick.Bind(popup, &CampaignFinishedPopupView::CloseClick);
        return root;
    }

    void CampaignFinishedPopupView::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CampaignFinishedPopupView::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Campaing
