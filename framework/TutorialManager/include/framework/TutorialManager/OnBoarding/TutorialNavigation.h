#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"

#include <functional>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // The next and previous buttons of the overlay; either may be absent.
    class TutorialNavigation : public Engine::Behaviour<TutorialNavigation>
    {
    public:
        using Action = std::function<void()>;

        Engine::ObjectRef<Engine::UI::Button> NextButton;
        Engine::ObjectRef<Engine::UI::Button> PreviousButton;

        // Hides both buttons and forgets both actions.
        virtual void Reset();
        virtual void ShowNext(bool show);
        virtual void ShowPrevious(bool show);
        // Shows the button and keeps the action it runs.
        TutorialNavigation& WithNext(Action action);
        TutorialNavigation& WithPrevious(Action action);

        void NextClick();
        void PreviousClick();

    protected:
        void Awake() override;

        Engine::Transient<Action> m_NextClick;
        Engine::Transient<Action> m_PreviousClick;
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
