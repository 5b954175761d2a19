/*
 * Tells the player that a campaign is finished and reports this to the campaign service when the
 * popup goes away. The report hangs on the hide step and not on the button, so CloseClick needs to
 * do no more than close the screen. The template built here supplies the message, the picture and
 * the close button.
 */
#include "game/Campaing/CampaignFinishedPopupView.h"

#include "PopupTemplateParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

namespace Scripts::Runtime::Campaing
{
    void CampaignFinishedPopupView::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CampaingService = context.ServiceLocator().Get<ICampaignService>();
    }

    void CampaignFinishedPopupView::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        // The base class handles the hide first, then the campaign is finished. Without a service
        // or data the popup still hides, and nothing is reported.
        CampaingFinishedPopup::OnBeforeHide(stayOnStack, isOnTop);
        if (m_CampaingService != nullptr && Data() != nullptr)
            m_CampaingService->FinishCampaign(Data()->Id);
    }

    void CampaignFinishedPopupView::CloseClick()
    {
        CloseScreen();
    }

    Engine::SceneObject* CampaignFinishedPopupView::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampaingFinishedPopup");
        auto* popup = Screens::AddPopupOverCanvas<CampaignFinishedPopupView>(root);
        Engine::UI::Text* message = nullptr;
        Engine::SceneObject* panel =
            CaptionedPanel(root, {0.08f, 0.28f}, {0.92f, 0.72f}, message, {0.05f, 0.21f}, {0.95f, 0.47f});
        // The text and picture are left empty here; the component gets references to them so they
        // can be filled when there is data to show.
        popup->m_Text = message;
        Engine::UI::Image* picture = Screens::TemplateBox(panel, "Picture", {0.3f, 0.49f}, {0.7f, 0.94f}, {1, 1, 1, 1});
        picture->SetRaycastTarget(false);
        // The box is sized by fractions of the panel, so without this the picture would be
        // stretched to the box's shape.
        picture->SetPreserveAspect(true);
        popup->m_Image = picture;
        LabelledButton(panel, "Close", "Continue", {0.3f, 0.05f}, {0.7f, 0.2f}, {0.3f, 0.55f, 0.3f, 1})
            ->onClick.Bind(popup, &CampaignFinishedPopupView::CloseClick);
        return root;
    }

    void CampaignFinishedPopupView::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CampaignFinishedPopupView::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Campaing
