#include "framework/CoreHelpers/VantrelExtensions.h"

#include <memory>

namespace VantrelExtensions
{
    namespace
    {
        bool NothingToWaitFor(const Engine::Tween& t)
        {
            return !t.IsActive() || t.IsComplete();
        }

        // Arms the tween's callbacks to release the instruction.
        std::shared_ptr<WaitForCommandAction> Arm(Engine::Tween& t)
        {
            auto instruction = std::make_shared<WaitForCommandAction>();
            std::weak_ptr<WaitForCommandAction> weak = instruction;
            auto release = [weak]
            {
                if (auto held = weak.lock())
                    held->SetDone();
            };
            t.OnComplete(release);
            t.OnKill(release);
            return instruction;
        }

        Engine::Routine YieldOn(std::shared_ptr<Engine::CustomWait> instruction)
        {
            co_yield instruction;
        }

        Engine::Task<> Wait(Engine::Tween t)
        {
            if (NothingToWaitFor(t))
                co_return;
            // The instruction runs as a routine; the task ends when that routine does. The
            // task is named first: temporaries inside a co_await expression are not safe
            // with every compiler.
            Engine::Task<> released = Engine::RunRoutine(YieldOn(Arm(t)));
            co_await released;
        }

        Engine::Routine WaitRoutine(Engine::Tween t, bool play)
        {
            if (play)
                t.Play();
            if (NothingToWaitFor(t))
                co_return;
            std::shared_ptr<Engine::CustomWait> instruction = Arm(t);
            co_yield instruction;
        }
    } // namespace

    Engine::Task<> WaitForCompleteTask(Engine::Tween t)
    {
        return Wait(std::move(t));
    }

    Engine::Task<> PlayAndWaitForCompleteTask(Engine::Tween t)
    {
        t.Play();
        return Wait(std::move(t));
    }

    Engine::Routine WaitForCompleteCoroutine(Engine::Tween t)
    {
        return WaitRoutine(std::move(t), false);
    }

    Engine::Routine PlayAndWaitForCompleteCoroutine(Engine::Tween t)
    {
        return WaitRoutine(std::move(t), true);
    }
} // namespace VantrelExtensions
