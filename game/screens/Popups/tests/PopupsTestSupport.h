// Steps the popups' tests share on a test screen stack.
#pragma once

#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/FoundationTesting/TestScreenStack.h"

#include <utility>

namespace PopupsTesting
{
    // Shows the popup on the test stack, with its data when given, and waits for the show; the
    // popup on the stack, null when it is not there.
    template <typename TPopup, typename... TData>
    TPopup* ShowAndAwait(Scripts::Testing::TestScreenStack& stack, Engine::Testing::HeadlessRuntime& runtime,
                         TData&&... data)
    {
        runtime.Await(stack.holder->Show(TPopup::ID, std::forward<TData>(data)..., true)->WaitForShow());
        return stack.holder->template GetOnStack<TPopup>(true);
    }

    // The back key pressed and let go, with frames for the stack to close what it answers.
    inline void PressBackKey(Engine::Testing::HeadlessRuntime& runtime, Engine::Input::InputInjector& keys)
    {
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        keys.ReleaseKey(Engine::Input::Key::Escape);
        runtime.RunFrames(10);
    }
} // namespace PopupsTesting
