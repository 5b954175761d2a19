#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/Settings/MapType.h"

#include <optional>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    // Asks the player which difficulty an event is played on, Normal or Nightmare, each with its
    // cost; the pick counts once confirmed.
    class ChooseEventDifficultyPopup : public Korvel::Framework::Screens::ScreenView<ChooseEventDifficultyPopup>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/ChooseEventDifficultyPopup";

        Engine::ObjectRef<Engine::UI::Button> m_ButtonDifficulty1;
        Engine::ObjectRef<Engine::UI::Button> m_ButtonDifficulty4;
        Engine::ObjectRef<Engine::UI::Button> m_ConfirmButton;
        Engine::ObjectRef<Engine::SceneObject> m_ConfirmButtonHighlight;
        // By the chosen difficulty's value: the Nightmare one is entry 3.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_ChosenDifficultyIndicators;
        // Normal's cost, then Nightmare's.
        std::vector<Engine::ObjectRef<Engine::UI::Text>> m_CostTexts;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        // Completes once the popup is closed: the confirmed difficulty, or Undefined.
        Engine::Task<Map::MapDifficulty> DifficultyChosen();

        void ChooseNormal() { Choose(Map::MapDifficulty::Normal); }
        void ChooseNightmare() { Choose(Map::MapDifficulty::Nightmare); }
        void OnConfirm();
        void CloseClick() { CloseScreen(); }
        Map::MapDifficulty ChosenDifficulty() const { return m_ChosenDifficulty; }

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void Choose(Map::MapDifficulty difficulty);
        void SetChosen();
        void WriteCosts();

        bool m_IsDifficultyChosen = false;
        bool m_IsDifficultyConfirmed = false;
        Map::MapDifficulty m_ChosenDifficulty = Map::MapDifficulty::Undefined;
        Engine::Transient<std::optional<Engine::TaskCompletionSource<Map::MapDifficulty>>> m_Chosen;
    };
} // namespace Scripts::Runtime::TimedEvents
