#include "game/TimedEvents/Visuals/ChooseEventDifficultyPopup.h"

#include "engine/core/SceneObject.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::TimedEvents
{
    Engine::Task<> ChooseEventDifficultyPopup::OnSetupBeforeShow()
    {
        m_Chosen = Map::MapDifficulty::Undefined;
        co_return;
    }

    Engine::Task<Map::MapDifficulty> ChooseEventDifficultyPopup::WaitToFinish()
    {
        return ChosenAfter(Engine::ObjectRef<ChooseEventDifficultyPopup>(this), WaitForHide());
    }

    Engine::Task<Map::MapDifficulty> ChooseEventDifficultyPopup::ChosenAfter(
        Engine::ObjectRef<ChooseEventDifficultyPopup> popup, Engine::Task<> hidden)
    {
        co_await hidden;
        const ChooseEventDifficultyPopup* shown = popup.Get();
        co_return shown != nullptr ? shown->m_Chosen : Map::MapDifficulty::Undefined;
    }

    void ChooseEventDifficultyPopup::Choose(Map::MapDifficulty difficulty)
    {
        m_Chosen = difficulty;
        CloseScreen();
    }

    Engine::SceneObject* ChooseEventDifficultyPopup::BuildTemplate()
    {
        using namespace Scripts::Runtime::Screens;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ChooseEventDifficultyPopup");
        auto* popup = AddPopupOverCanvas<ChooseEventDifficultyPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.36f}, {0.92f, 0.64f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Choose difficulty", 32, {0, 0.72f}, {1, 0.95f})->SetColor({1, 0.85f, 0.3f, 1});
        popup->NormalButton =
            TemplateButton(panel, "Normal", "Normal", {0.06f, 0.36f}, {0.48f, 0.64f}, {0.3f, 0.55f, 0.3f, 1});
        popup->HardButton =
            TemplateButton(panel, "Hard", "Hard", {0.52f, 0.36f}, {0.94f, 0.64f}, {0.6f, 0.35f, 0.2f, 1});
        popup->CloseButton =
            TemplateButton(panel, "Close", "Not now", {0.3f, 0.06f}, {0.7f, 0.28f}, {0.6f, 0.25f, 0.22f, 1});
        popup->NormalButton.Get()->onClick.Bind(popup, &ChooseEventDifficultyPopup::NormalClick);
        popup->HardButton.Get()->onClick.Bind(popup, &ChooseEventDifficultyPopup::HardClick);
        popup->CloseButton.Get()->onClick.Bind(popup, &ChooseEventDifficultyPopup::CloseClick);
        return root;
    }
} // namespace Scripts::Runtime::TimedEvents
