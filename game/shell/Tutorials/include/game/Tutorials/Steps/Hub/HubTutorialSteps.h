#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/BattleHub/BattleScreen.h"

#include <memory>

namespace Scripts::Runtime::UI::Navigation
{
    class CompetitionsScreenNavigation;
}

namespace Scripts::Runtime::Tutorials::Steps::Hub
{
    using HubStep = Korvel::Framework::TutorialManager::TutorialStep<Screens::BattleScreen>;
    using HubStepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;
    using HubButton = Engine::ObjectRef<Engine::UI::Button> Screens::BattleScreen::*;

    // One of the hub's buttons framed under its own dimming with the click guide at its centre; a
    // tap inside raises the button's click, completes the step and then presses the button too
    // (what the hub's buttons open is shown once, so the second press changes nothing).
    class HubButtonClickStep : public HubStep
    {
    public:
        HubButtonClickStep(HubButton button, float alpha, const HubStepDefinition* definition)
            : HubStep(definition), m_Button(button), m_Alpha(alpha)
        {
        }

    protected:
        // std::logic_error for a hub without the button.
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;
        Engine::UI::Button* Button() const;
        // What the tap presses once the step is complete.
        virtual Engine::SceneObject* PressedObject(Engine::UI::Button& button) const { return button.Owner(); }

    private:
        HubButton m_Button;
        float m_Alpha;
    };

    class QuestClickTutorialStep final : public HubButtonClickStep
    {
    public:
        explicit QuestClickTutorialStep(const HubStepDefinition* definition = nullptr)
            : HubButtonClickStep(&Screens::BattleScreen::QuestButton, 0.5f, definition)
        {
        }
    };

    class ArenaBattleClickTutorialStep final : public HubButtonClickStep
    {
    public:
        explicit ArenaBattleClickTutorialStep(const HubStepDefinition* definition = nullptr)
            : HubButtonClickStep(&Screens::BattleScreen::BattleButton, 0.5f, definition)
        {
        }
    };

    class AdventureClickTutorialStep final : public HubButtonClickStep
    {
    public:
        static constexpr float FramedAlpha = 0.4f;

        explicit AdventureClickTutorialStep(const HubStepDefinition* definition = nullptr)
            : HubButtonClickStep(&Screens::BattleScreen::AdventureButton, FramedAlpha, definition)
        {
        }
    };

    // The fight button without a hint, under the run's dimming; the press goes to the panel two
    // levels up that carries the button.
    class BattleButtonGuideTutorialStep final : public HubButtonClickStep
    {
    public:
        BattleButtonGuideTutorialStep();

    protected:
        Engine::SceneObject* PressedObject(Engine::UI::Button& button) const override;
    };

    // The first chest slot, framed 0.15 s of game time after the step starts (the slot settles
    // first) with the hint over the whole bar; the click guide is placed but stays hidden. A tap
    // inside presses the slot's chest.
    class ChestClickTutorialStep final : public HubStep
    {
    public:
        static constexpr double SetUpDelay = 0.15;

        explicit ChestClickTutorialStep(const HubStepDefinition* definition = nullptr);
        ~ChestClickTutorialStep() override;

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;

    private:
        void FrameFirstSlot();

        // Cleared when the step goes, so a set-up still waiting on the hub does nothing.
        std::shared_ptr<ChestClickTutorialStep*> m_Self;
    };

    // The navigation bar's competitions tab, with the overlay's tap hand on it when the overlay
    // has one, else the click guide. A hub without the tab logs an error and the step ends.
    class CompetitionsClickTutorialStep final : public HubStep
    {
    public:
        static constexpr float FramedAlpha = 0.4f;
        static constexpr const char* TapHandName = "TapHand";

        explicit CompetitionsClickTutorialStep(const HubStepDefinition* definition = nullptr) : HubStep(definition) {}

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;

    private:
        UI::Navigation::CompetitionsScreenNavigation* FindTab() const;
        Engine::SceneObject* TapHand() const;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::Hub
