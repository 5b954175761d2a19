#include "game/Popups/CharacterDialogPopup.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/Popups/CharacterDialogDefinition.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    void CharacterDialogDefinition::RegisterType()
    {
        Engine::DataAssetTypes::RegisterOnce<CharacterDialogDefinition>("CharacterDialogDefinition");
    }

    Engine::Task<> CharacterDialogPopup::OnSetupBeforeShow(CharacterDialogData data)
    {
        m_Data = std::move(data);
        m_Line = 0;
        ShowLine();
        co_return;
    }

    void CharacterDialogPopup::ContinueClick()
    {
        if (m_Line < m_Data.DialogLines.size())
            ++m_Line;
        if (m_Line >= m_Data.DialogLines.size())
        {
            CloseScreen();
            return;
        }
        ShowLine();
    }

    void CharacterDialogPopup::ShowLine()
    {
        if (m_Line >= m_Data.DialogLines.size())
            return;
        const CharacterDialogLine& line = m_Data.DialogLines[m_Line];
        if (Engine::UI::Text* text = LineText.Get())
            text->SetText(line.DialogLineLoc.GetTranslation());
        if (Engine::UI::Text* name = SpeakerName.Get())
            name->SetText((line.IsPlayer ? m_Data.PlayerNameLoc : m_Data.OpponentNameLoc).GetTranslation());
        if (Engine::UI::Image* portrait = Portrait.Get())
        {
            if (!*m_PortraitSprite)
                *m_PortraitSprite = std::make_unique<AddressableImage>(portrait);
            (*m_PortraitSprite)->Set(line.IsPlayer ? m_Data.PlayerIcon : m_Data.OpponentIcon).Forget();
        }
    }

    Engine::SceneObject* CharacterDialogPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CharacterDialogPopup");
        auto* popup = AddPopupOverCanvas<CharacterDialogPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.04f, 0.06f}, {0.96f, 0.36f}, {0.16f, 0.18f, 0.24f, 1})->Owner();
        Engine::UI::Image* portrait = TemplateBox(panel, "Portrait", {0.03f, 0.28f}, {0.28f, 0.94f}, {1, 1, 1, 1});
        portrait->SetRaycastTarget(false);
        popup->Portrait = portrait;
        popup->SpeakerName = TemplateLabel(panel, "SpeakerName", "", 26, {0.32f, 0.8f}, {0.97f, 0.96f});
        popup->SpeakerName.Get()->SetColor({1, 0.85f, 0.3f, 1});
        popup->LineText = TemplateLabel(panel, "Line", "", 26, {0.32f, 0.28f}, {0.97f, 0.8f});
        Engine::SceneObject* next =
            TemplateBox(panel, "Continue", {0.62f, 0.05f}, {0.97f, 0.24f}, {0.3f, 0.55f, 0.3f, 1})->Owner();
        auto* button = next->AddComponent<Engine::UI::Button>();
        AddEventSound(next, TemplateClips::Tap);
        TemplateLabel(next, "Label", "Continue", 26);
        button->onClick.Bind(popup, &CharacterDialogPopup::ContinueClick);
        popup->ContinueButton = button;
        return root;
    }

    void CharacterDialogPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CharacterDialogPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
