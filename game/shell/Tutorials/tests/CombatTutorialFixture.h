#pragma once

// The tutorials over the shipped sample battle on the game's combat screen, the real combat core
// and the player's side on the touch brain; the opponent's side waits out its turns.

#include "TutorialsFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "game/BattleTesting/SampleBattle.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/CombatTesting/IdleBrain.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace TutorialsTesting
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay;
    using Scripts::Testing::SampleBattle;

    inline Json HintedStep(const char* name, const char* text)
    {
        return Json{{"StepName", name}, {"Description", Json{{"Text", text}}}};
    }

    // One tutorial of steps with hints, "Battle"; its "plain" step has no hint, its "next" step
    // a next button.
    inline Json CombatTutorialSettings()
    {
        Json settings = Settings();
        Json next = HintedStep("next", "Go on");
        next["HasNextClick"] = true;
        settings["$children"]["Battle"] =
            Definition(40, Json::array({HintedStep("unit", "Your {0} play now"), HintedStep("cell", "Move here"),
                                        Json{{"StepName", "plain"}}, std::move(next)}));
        return settings;
    }

    class CombatTutorialFixture : public TutorialsFixture
    {
    protected:
        using Description = Scripts::Runtime::PlayerSetup::BattleDescription;

        CombatTutorialFixture() : combatSettings("TutorialSettings", CombatTutorialSettings()) {}
        ~CombatTutorialFixture() override { battle.reset(); }

        // The sample battle, its armies changed by `armies`, on screen and running. The player's
        // side plays by touch, the other ends its turns at once.
        void StartBattle(const std::function<void(Description&)>& armies = {})
        {
            const auto touch = [this](int32_t side)
            {
                brain = std::make_shared<HexCore::PlayerInput::PlayerInputStateMachineBrain>();
                brain->SetPlayer(side);
                return brain;
            };
            const auto idle = [](int32_t side)
            {
                auto waiting = std::make_shared<Scripts::Testing::IdleBrain>();
                waiting->SetPlayer(side);
                return waiting;
            };
            const std::filesystem::path content = std::filesystem::path(ZELVAN_SOURCE_DIR) / "content";
            battle = std::make_unique<SampleBattle>(runtime, content, touch, idle, false, 3);
            if (armies)
            {
                armies(battle->Description);
                Scripts::Testing::CatalogueBattleContent built(content, touch, idle);
                battle->Setup = Scripts::Runtime::PlayerSetup::BattleSetupBuilder(built).Build(battle->Description);
            }
            locator.Holder = battle->Holder;
            battle->Show();
            ASSERT_TRUE(battle->StepUntilRunning());
        }

        HexCore::BattleContext& Battle() const { return *battle->Screen()->BattleContext(); }
        bool Suppressed() const { return Battle().Action != nullptr && Battle().Action->Suppressed; }

        // Steps the battle until the condition holds; false when it did not within the frames.
        bool StepUntil(const std::function<bool()>& condition, int frames = 3000)
        {
            for (int frame = 0; frame < frames; ++frame)
            {
                if (condition())
                    return true;
                battle->Step();
            }
            return condition();
        }

        // A unit of the player waits for a tap.
        bool PlayerToAct() const
        {
            const HexCore::IUnit* unit = Battle().CurrentPlayingUnit;
            return unit != nullptr && unit->PlayerNumber() == 0 && !unit->IsMoving() && brain != nullptr &&
                   brain->CanBeStopped();
        }

        static TutorialOverlay* Overlay(const Tutorial& run) { return run.TutorialOverlayInstance(); }

        // Where the main camera shows the world point.
        Engine::Vector2 ScreenPointOf(Engine::Vector3 world) const
        {
            const Engine::Vector3 screen = battle->Camera->WorldToScreenPoint(world);
            return {screen.x, screen.y};
        }
        Engine::Vector2 ScreenPointOf(const Engine::Component& component) const
        {
            return ScreenPointOf(component.Owner()->GetTransform()->Position());
        }

        // A press and a release at the screen point, a battle frame each.
        void Tap(Engine::Vector2 screenPoint)
        {
            input.PressAt(screenPoint);
            battle->Step();
            input.ReleaseMouse();
            battle->Step();
        }

        Scripts::Testing::SettingsRegistryLoad combatSettings;
        Engine::Log::ScopedCapture quiet;
        Engine::Input::InputInjector input;
        std::shared_ptr<HexCore::PlayerInput::PlayerInputStateMachineBrain> brain;
        std::unique_ptr<SampleBattle> battle;
    };
} // namespace TutorialsTesting
