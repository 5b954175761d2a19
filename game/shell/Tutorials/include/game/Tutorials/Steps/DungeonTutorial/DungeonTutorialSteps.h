#pragma once

#include "engine/async/Task.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Tutorials/CommonTutorialSteps.h"

namespace Scripts::Runtime::Tutorials::Steps::DungeonTutorial
{
    using EnterScreen = Dungeons::DungeonEnterScreen;

    // Once the dungeon's entry screen is on top: the step's text about keys, over the dimmed
    // screen with nothing framed, until any tap; then the entry screen closes.
    class IntroduceKeyOnEnterScreen final : public WaitForScreen<EnterScreen>
    {
    public:
        explicit IntroduceKeyOnEnterScreen(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr)
            : WaitForScreen(definition)
        {
        }

    protected:
        Engine::Task<> OnStartAsync() override;
    };

    // Once the entry screen is on top: its unlock button framed, and only a tap on it goes on and
    // presses it. When the screen has left (the dungeon entered, or the shop opened instead for a
    // player short of keys), the speaker says the step's text once more until a tap, and the
    // entry screen is closed should it still be up.
    class EnterDungeonStep final : public WaitForScreen<EnterScreen>
    {
    public:
        static constexpr float FramedAlpha = 0.4f;

        explicit EnterDungeonStep(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr)
            : WaitForScreen(definition)
        {
        }

    protected:
        // std::bad_cast when the overlay's hint is not the speaker's.
        Engine::Task<> OnStartAsync() override;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::DungeonTutorial
