#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/Settings/MapType.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::TimedEvents
{
    // Asks the player which difficulty an event is played on.
    class ChooseEventDifficultyPopup : public Korvel::Framework::Screens::ScreenView<ChooseEventDifficultyPopup>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/ChooseEventDifficultyPopup";

        Engine::ObjectRef<Engine::UI::Button> NormalButton;
        Engine::ObjectRef<Engine::UI::Button> HardButton;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        // Completes once the popup is off the stack: the difficulty picked, Undefined when the
        // player closed it without one.
        Engine::Task<Map::MapDifficulty> WaitToFinish();

        void NormalClick() { Choose(Map::MapDifficulty::Normal); }
        void HardClick() { Choose(Map::MapDifficulty::Hard); }
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        static Engine::Task<Map::MapDifficulty> ChosenAfter(Engine::ObjectRef<ChooseEventDifficultyPopup> popup,
                                                            Engine::Task<> hidden);
        void Choose(Map::MapDifficulty difficulty);

        Map::MapDifficulty m_Chosen = Map::MapDifficulty::Undefined;
    };
} // namespace Scripts::Runtime::TimedEvents
