#include "game/AdventureScreens/PerkReceivedPopup.h"

#include "AdventureTemplateParts.h"
#include "PerkCardTemplate.h"
#include "engine/core/SceneObject.h"
#include "game/Rewards/Perk.h"

#include <utility>

namespace Scripts::Runtime::AdventureScreens
{
    Engine::Task<> PerkReceivedPopup::OnSetupBeforeShow(PerkReceivedPopupData data)
    {
        m_Perk = std::move(data.Perk);
        if (AdventurePerkVisualAnimated* card = m_PerkVisual.Get())
        {
            if (m_Perk != nullptr)
                card->Setup(*m_Perk);
            card->ForceCover();
        }
        co_return;
    }

    void PerkReceivedPopup::OnShow(bool)
    {
        if (AdventurePerkVisualAnimated* card = m_PerkVisual.Get())
            card->Uncover();
    }

    Engine::SceneObject* PerkReceivedPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("PerkReceivedPopup");
        auto* popup = Screens::AddPopupOverCanvas<PerkReceivedPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.12f, 0.3f}, {0.88f, 0.7f}, TemplateParts::PanelColor)->Owner();
        Screens::TemplateLabel(panel, "Caption", "Perk found", 34, {0, 0.84f}, {1, 0.97f})
            ->SetColor(TemplateParts::Gold);
        popup->m_PerkVisual = BuildPerkCard(panel, "Perk", {0.3f, 0.26f}, {0.7f, 0.82f});
        popup->CloseButton =
            TemplateParts::Button(panel, "Close", "Take", {0.3f, 0.05f}, {0.7f, 0.2f}, TemplateParts::Yes);
        popup->CloseButton.Get()->onClick.Bind(popup, &PerkReceivedPopup::Close);
        return root;
    }
} // namespace Scripts::Runtime::AdventureScreens
