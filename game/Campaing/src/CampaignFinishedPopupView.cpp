/*
 * Shows the message for a finished campaign and reports the campaign to the campaign service once
 * the popup leaves the stack. Initialize fetches the service, OnSetupBeforeShow fills the text,
 * and OnHide makes the report. The popup's objects are built in code by BuildTemplate, which
 * RegisterTemplate files under the popup's address.
 */
#include "game/Campaing/CampaignFinishedPopupView.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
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
        if (Engine::UI::Text* message = Message.Get())
        {
            // A null campaign and an empty translation both give an empty string, which the next
            // step replaces with the English fallback, so the popup does not show a blank message.
            std::string text = campaign != nullptr ? campaign->CampaignFinishedTextID.GetTranslation() : std::string();
            message->SetText(text.empty() ? "Campaign complete!" : text);
        }
    }

    void CampaignFinishedPopupView::OnHide(bool stayOnStack, bool isOnTop)
    {
        CampaingFinishedPopup::OnHide(stayOnStack, isOnTop);
        // A popup that stays on the stack is merely covered and will be seen again, so the
        // campaign is not reported yet. Without campaign data or a service there is nothing to
        // report, and the popup just closes.
        if (stayOnStack || Data() == nullptr || m_CampaignService == nullptr)
            return;
        m_CampaignService->FinishCampaign(Data()->Id);
    }

    Engine::SceneObject* CampaignFinishedPopupView::BuildTemplate()
    {
        using namespace Screens;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampaingFinishedPopup");
        auto* popup = AddPopupOverCanvas<CampaignFinishedPopupView>(root);
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.35f}, {0.92f, 0.65f}, {0.16f, 0.18f, 0.24f, 1})->Owner();
        popup->Message = TemplateLabel(panel, "Message", "", 30, {0.05f, 0.4f}, {0.95f, 0.92f});
        popup->Message.Get()->SetColor({1, 0.85f, 0.3f, 1});
        Engine::SceneObject* close =
            TemplateBox(panel, "Close", {0.3f, 0.08f}, {0.7f, 0.32f}, {0.3f, 0.55f, 0.3f, 1})->Owner();
        auto* button = close->AddComponent<Engine::UI::Button>();
        AddEventSound(close, TemplateClips::Tap);
        TemplateLabel(close, "Label", "Continue", 26);
        // The handler is bound to the popup component created above on the same template, so the
        // button closes the popup it belongs to.
        button->onClick.Bind(popup, &CampaignFinishedPopupView::CloseClick);
        return root;
    }

    void CampaignFinishedPopupView::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CampaignFinishedPopupView::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Campaing
