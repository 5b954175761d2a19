#pragma once

#include "AppTestSupport.h"
#include "game/Popups/ChestRewardPopup.h"

#include <string>

namespace AppTests
{
    // Runs the chest reward popup until its first reward has come out and turned face up, which a
    // reveal without a chest does by itself; false when none came out.
    inline bool WaitForTheFirstReward(Engine::Testing::HeadlessRuntime& runtime,
                                      Scripts::Runtime::Screens::Popups::ChestRewardPopup& popup)
    {
        auto* controller = popup.RewardControler.Get();
        if (controller == nullptr ||
            !runtime.RunUntil([controller] { return !controller->RewardViews().empty(); }, std::chrono::seconds(5)))
            return false;
        // Past the turn face up.
        runtime.RunFrames(30);
        return true;
    }

    // Taps the chest reward popup's reveal on, as a player would, until the summary is up; the
    // summary's continue button then, or null when the reveal never completed.
    inline Engine::SceneObject* TapThroughTheReveal(Engine::Testing::HeadlessRuntime& runtime,
                                                    Engine::Input::InputInjector& input,
                                                    Scripts::Runtime::Screens::Popups::ChestRewardPopup& popup)
    {
        auto* controller = popup.RewardControler.Get();
        if (controller == nullptr)
            return nullptr;
        Engine::SceneObject* tapArea = nullptr;
        for (auto* button : controller->Owner()->GetComponentsInChildren<Engine::UI::Button>(true))
            if (button->Owner()->Name() == "TapArea")
                tapArea = button->Owner();
        for (int tap = 0; tap < 100 && tapArea != nullptr && !controller->Completed; ++tap)
        {
            Click(runtime, input, tapArea);
            // Past the taps ignored after each accepted one.
            runtime.RunFrames(40);
        }
        if (!controller->Completed)
            return nullptr;
        for (auto* button : popup.Owner()->GetComponentsInChildren<Engine::UI::Button>())
            if (button->Owner()->Name() == "Continue")
                return button->Owner();
        return nullptr;
    }
} // namespace AppTests
