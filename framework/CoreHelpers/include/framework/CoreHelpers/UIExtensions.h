#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Delegate.h"

namespace Engine::UI
{
    class AlphaGroup;
    class Button;
} // namespace Engine::UI

// Alpha fades of a UI alpha group and click-listener helpers for buttons. The fades run
// on unscaled time, so they finish while the game is paused, and ease exponentially
// out (1 - 2^(-10 e / time), exactly 1 at the end).
namespace UIExtensions
{
    using ClickAction = Engine::Delegate<void()>;
    // A click handler that runs asynchronously.
    using AsyncHandler = Engine::Delegate<Engine::Task<>()>;

    // Sets the alpha to startAlpha at once, then fades to endAlpha over `time` seconds.
    Engine::Task<> FadeInAlpha_Task(Engine::UI::AlphaGroup* group, float time, float startAlpha = 0.0f,
                                    float endAlpha = 1.0f);
    // Fades from the current alpha to endAlpha over `time` seconds.
    Engine::Task<> FadeOutAlpha_Task(Engine::UI::AlphaGroup* group, float time, float endAlpha = 0.0f);
    Engine::Routine FadeInAlpha_Coroutine(Engine::UI::AlphaGroup* group, float time, float startAlpha = 0.0f,
                                          float endAlpha = 1.0f);
    Engine::Routine FadeOutAlpha_Coroutine(Engine::UI::AlphaGroup* group, float time, float endAlpha = 0.0f);

    void AddListener(Engine::UI::Button* button, ClickAction uAction);
    // Adds a click listener that starts the handler and lets it run unobserved.
    void AddListener(Engine::UI::Button* button, AsyncHandler handler);
    // First removes every listener code added to the click (template-bound ones stay).
    void AddClearListener(Engine::UI::Button* button, ClickAction uAction);
    void AddClearListener(Engine::UI::Button* button, AsyncHandler handler);
    void RemoveListener(Engine::UI::Button* button, const ClickAction& uAction);
    // Removes the listener that AddListener made for this button and handler (the last
    // one when it was added more than once).
    void RemoveListener(Engine::UI::Button* button, const AsyncHandler& handler);

    // Forgets the listeners made for asynchronous handlers (test fixtures).
    void Reset();
} // namespace UIExtensions
