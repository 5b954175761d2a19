/*
 * Fades a UI group's alpha with a tween sequence and adds or removes click listeners on buttons.
 * The task versions build and start the fade within the call, while the routine versions do
 * nothing until they are stepped. A button takes only plain click actions, so each asynchronous
 * handler gets a wrapper, and a static list pairs the two so that the handler alone is enough to
 * remove it later. That list has no lock, so its users must stay on one thread.
 */
#include "framework/CoreHelpers/UIExtensions.h"

#include "engine/core/ObjectRef.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "framework/CoreHelpers/VantrelExtensions.h"

#include <algorithm>
#include <vector>

namespace UIExtensions
{
    namespace
    {
        // A fade of the group's alpha from what it is when the tween starts.
        Engine::Sequence MakeFade(Engine::UI::AlphaGroup* group, float time, float endAlpha)
        {
            // Both lambdas hold the group weakly, because it may be destroyed in mid-fade. The
            // getter then returns 0 and the setter does nothing, while the tween goes on, so
            // whoever waits for it is still released.
            Engine::ObjectRef<Engine::UI::AlphaGroup> target(group);
            Engine::Tween fade = Engine::Tween::To(
                [target]
                {
                    auto* at = target.Get();
                    return at != nullptr ? at->Alpha() : 0.0f;
                },
                [target](float alpha)
                {
                    if (auto* at = target.Get())
                        at->SetAlpha(alpha);
                },
                endAlpha, time);
            fade.Ease(Engine::Ease::OutExpo);
            Engine::Sequence sequence = Engine::Sequence::Create();
            sequence.Append(fade).Unscaled();
            return sequence;
        }

        void SetStart(Engine::UI::AlphaGroup* group, float startAlpha)
        {
            if (group != nullptr && !group->IsDestroyed())
                group->SetAlpha(startAlpha);
        }

        // Takes the sequence by value: the routine's frame then keeps its own handle after the
        // caller's temporary is gone.
        Engine::Routine PlayAndYield(Engine::Sequence sequence)
        {
            sequence.Play();
            // The library's own wait: released when the sequence completes or is killed.
            Engine::Task<> completion = sequence.Completion();
            co_yield completion;
        }

        // The group is held weakly from the call on: the routine may start much later.
        Engine::Routine FadeRoutine(Engine::ObjectRef<Engine::UI::AlphaGroup> target, float time, bool fadeIn,
                                    float startAlpha, float endAlpha)
        {
            // Must come before the fade starts, since the tween reads its starting alpha from the
            // group at that point.
            if (fadeIn)
                SetStart(target.Get(), startAlpha);
            Engine::Routine fade = PlayAndYield(MakeFade(target.Get(), time, endAlpha));
            co_yield std::move(fade);
        }

        // Ties a handler to the wrapper registered for it. Key is only compared, never
        // dereferenced, so it can still identify an entry after the button is gone; the weak
        // reference tells whether the button is alive.
        struct AsyncListener
        {
            Engine::ObjectRef<Engine::UI::Button> Button;
            const Engine::UI::Button* Key;
            AsyncHandler Handler;
            ClickAction Wrapper;
        };

        std::vector<AsyncListener>& AsyncListeners()
        {
            static std::vector<AsyncListener> listeners;
            return listeners;
        }

        void ForgetGone()
        {
            std::erase_if(AsyncListeners(), [](const AsyncListener& entry) { return entry.Button.Get() == nullptr; });
        }

        void ForgetAsync(const Engine::UI::Button* button)
        {
            std::erase_if(AsyncListeners(), [button](const AsyncListener& entry) { return entry.Key == button; });
        }

        bool Usable(const Engine::UI::Button* button)
        {
            return button != nullptr && !button->IsDestroyed();
        }
    } // namespace

    Engine::Task<> FadeInAlpha_Task(Engine::UI::AlphaGroup* group, float time, float startAlpha, float endAlpha)
    {
        // Takes effect before the function returns, so the group does not show its old alpha while
        // the task waits.
        SetStart(group, startAlpha);
        return VantrelExtensions::PlayAndWaitForCompleteTask(MakeFade(group, time, endAlpha));
    }

    Engine::Task<> FadeOutAlpha_Task(Engine::UI::AlphaGroup* group, float time, float endAlpha)
    {
        return VantrelExtensions::PlayAndWaitForCompleteTask(MakeFade(group, time, endAlpha));
    }

    Engine::Routine FadeInAlpha_Coroutine(Engine::UI::AlphaGroup* group, float time, float startAlpha, float endAlpha)
    {
        return FadeRoutine(Engine::ObjectRef<Engine::UI::AlphaGroup>(group), time, true, startAlpha, endAlpha);
    }

    Engine::Routine FadeOutAlpha_Coroutine(Engine::UI::AlphaGroup* group, float time, float endAlpha)
    {
        // The start alpha is a filler here; it is read only when fading in.
        return FadeRoutine(Engine::ObjectRef<Engine::UI::AlphaGroup>(group), time, false, 0.0f, endAlpha);
    }

    void AddListener(Engine::UI::Button* button, ClickAction uAction)
    {
        if (Usable(button))
            button->onClick.AddListener(std::move(uAction));
    }

    void AddListener(Engine::UI::Button* button, AsyncHandler handler)
    {
        if (!Usable(button))
            return;
        // Copies the handler, because the original is moved into the list below. With an empty
        // handler the click does nothing.
        ClickAction wrapper(
            [handler]
            {
                if (handler)
                    handler().Forget();
            });
        button->onClick.AddListener(wrapper);
        // Dropping entries of destroyed buttons on each add keeps the list from growing as screens
        // come and go.
        ForgetGone();
        // Stores the same wrapper the button received. One built anew from the handler would be a
        // different delegate and could not be used to remove the first.
        AsyncListeners().push_back(AsyncListener{Engine::ObjectRef<Engine::UI::Button>(button), button,
                                                 std::move(handler), std::move(wrapper)});
    }

    void AddClearListener(Engine::UI::Button* button, ClickAction uAction)
    {
        if (!Usable(button))
            return;
        button->onClick.RemoveAllListeners();
        ForgetAsync(button);
        AddListener(button, std::move(uAction));
    }

    void AddClearListener(Engine::UI::Button* button, AsyncHandler handler)
    {
        if (!Usable(button))
            return;
        button->onClick.RemoveAllListeners();
        // Has to run before the add below, which records a new entry under the same key. In the
        // reverse order that entry would be lost, and RemoveListener could no longer find the
        // handler.
        ForgetAsync(button);
        AddListener(button, std::move(handler));
    }

    void RemoveListener(Engine::UI::Button* button, const ClickAction& uAction)
    {
        if (Usable(button))
            button->onClick.RemoveListener(uAction);
    }

    void RemoveListener(Engine::UI::Button* button, const AsyncHandler& handler)
    {
        if (!Usable(button))
            return;
        auto& listeners = AsyncListeners();
        // Searches from the back, so a handler added twice loses its newer wrapper first. The weak
        // reference is checked besides the key because a new button may get the address of a
        // destroyed one.
        auto found =
            std::find_if(listeners.rbegin(), listeners.rend(),
                         [&](const AsyncListener& entry)
                         { return entry.Key == button && entry.Button.Get() == button && entry.Handler == handler; });
        if (found == listeners.rend())
            return;
        button->onClick.RemoveListener(found->Wrapper);
        // The base of a reverse iterator points one past its element, so it is advanced once to
        // erase the entry found. The wrapper is read before this, as erasing invalidates it.
        listeners.erase(std::next(found).base());
    }

    // Clears only the list. Wrappers already on a button stay there and still react to clicks, but
    // RemoveListener no longer finds them by handler.
    void Reset()
    {
        AsyncListeners().clear();
    }
} // namespace UIExtensions
