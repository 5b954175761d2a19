#pragma once

#include "engine/async/Routine.h"
#include "engine/core/ObjectRef.h"

#include <memory>

namespace Scripts::Runtime::CardScreens
{
    // A short animation a screen plays after the player changed something on it.
    class IScreenReaction
    {
    public:
        virtual ~IScreenReaction() = default;
        virtual void Execute() = 0;
        virtual void Cancel() = 0;
    };

    // A screen that plays one reaction at a time: a new one cancels the running one.
    class IReactableScreen
    {
    public:
        virtual ~IReactableScreen() = default;
        virtual void DoReact(std::shared_ptr<IScreenReaction> reaction) = 0;
        // Forgets the reaction when it is the running one.
        virtual void FinishReaction(IScreenReaction* reaction) = 0;
    };

    // A reaction whose steps run as a routine on the screen's component, in game time. The
    // screen is held weakly: a reaction outliving its screen does nothing more.
    template <typename T> class BaseScreenReaction : public IScreenReaction
    {
    public:
        explicit BaseScreenReaction(T* screen) : m_Screen(screen) {}

        void Execute() override
        {
            m_IsCancellation = false;
            OnExecute();
        }

        void Cancel() override
        {
            if (T* screen = m_Screen.Get(); screen != nullptr && m_Routine.IsRunning())
                screen->StopRoutine(m_Routine);
            m_Routine = {};
            m_IsCancellation = true;
            OnCancelled();
        }

        bool IsCancellation() const { return m_IsCancellation; }
        bool IsRunning() const { return m_Routine.IsRunning(); }

    protected:
        virtual void OnExecute() = 0;
        virtual void OnCancelled() {}

        void StartCoroutine(Engine::Routine routine)
        {
            if (T* screen = m_Screen.Get())
                m_Routine = screen->StartRoutine(std::move(routine));
        }

        Engine::ObjectRef<T> m_Screen;
        Engine::RoutineHandle m_Routine;
        bool m_IsCancellation = false;
    };
} // namespace Scripts::Runtime::CardScreens
