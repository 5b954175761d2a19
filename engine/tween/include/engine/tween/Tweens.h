#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine
{
    class Runtime;

    namespace detail
    {
        class TweenCore;
    }

    // The tween manager of one runtime: it advances every playing tween once per frame,
    // in the update phase after the routines, in the order the tweens were made. It
    // lives and dies with its runtime (tests get a fresh one with each runtime); what is
    // left when it goes is dropped without callbacks.
    class Tweens
    {
    public:
        explicit Tweens(Runtime& runtime);
        ~Tweens();
        Tweens(const Tweens&) = delete;
        Tweens& operator=(const Tweens&) = delete;

        // The manager of the current runtime; std::logic_error when none runs.
        static Tweens& Current();

        // Kills the active tweens with that target (completing them first when asked);
        // returns how many.
        static int Kill(const Object* target, bool complete = false);
        static int KillAll(bool complete = false);
        // Active tweens that play by themselves (not those inside sequences).
        static size_t ActiveCount();

        void Register(std::shared_ptr<detail::TweenCore> core);

    private:
        void Step();
        int KillMatching(const Object* target, bool any, bool complete);

        Runtime& m_Runtime;
        uint64_t m_Hook = 0;
        std::vector<std::shared_ptr<detail::TweenCore>> m_Tweens;
    };
} // namespace Engine
