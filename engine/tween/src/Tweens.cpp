/*
 * Keeps the list of running tweens and moves them on once per frame from an update hook. Step and
 * KillMatching walk a copy of the list, so callbacks may register or kill tweens meanwhile, and
 * both then drop entries that are dead or have joined a sequence. Kill, KillAll and ActiveCount
 * reach the list through Current, which throws when there is no current runtime.
 */
#include "engine/tween/Tweens.h"

#include "TweenCore.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
    Tweens::Tweens(Runtime& runtime) : m_Runtime(runtime)
    {
        m_Hook = m_Runtime.AddPhaseHook(
            FramePhase::Update, [this] { Step(); }, PhaseOrder::Tweens);
    }

    Tweens::~Tweens()
    {
        // The hook's lambda captures this, so it is removed before the list is taken apart.
        m_Runtime.RemovePhaseHook(m_Hook);
        // Whatever is left is dropped without callbacks; its waits can never end.
        auto tweens = std::move(m_Tweens);
        m_Tweens.clear();
        for (auto& core : tweens)
        {
            core->StartCallback = nullptr;
            core->UpdateCallback = nullptr;
            core->CompleteCallback = nullptr;
            core->KillCallback = nullptr;
            core->EndWaiters.clear();
            // Callbacks and waits are already cleared, so this only marks the core dead and takes
            // a sequence's children with it.
            core->KillNow(true);
        }
    }

    Tweens& Tweens::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("Tweens need a running runtime.");
        return runtime->Extension<Tweens>();
    }

    void Tweens::Register(std::shared_ptr<detail::TweenCore> core)
    {
        if (!core)
            return;
        // Step skips a core until the frame count has passed this number: a tween made in frame 10
        // first moves in frame 11.
        core->BornFrame = m_Runtime.FrameCount();
        m_Tweens.push_back(std::move(core));
    }

    void Tweens::Step()
    {
        const uint64_t frame = m_Runtime.FrameCount();
        const double scaled = m_Runtime.DeltaTime();
        const double unscaled = m_Runtime.UnscaledDeltaTime();

        // Tweens made or killed by callbacks during the walk wait for the next frame.
        const auto snapshot = m_Tweens;
        for (const auto& core : snapshot)
        {
            if (!core->Active || core->Nested || core->BornFrame >= frame)
                continue;
            if (core->TargetGone())
            {
                // Killed before Advance, so no setter runs for a target that is gone.
                core->KillNow(true);
                continue;
            }
            core->Advance(core->IsUnscaled ? unscaled : scaled);
        }

        std::erase_if(m_Tweens, [](const auto& core) { return !core->Active || core->Nested; });
    }

    int Tweens::KillMatching(const Object* target, bool any, bool complete)
    {
        const auto snapshot = m_Tweens;
        int killed = 0;
        for (const auto& core : snapshot)
        {
            if (!core->Active || core->Nested)
                continue;
            if (!any && !(core->HasTarget && core->TargetPointer == target))
                continue;
            // CompleteNow may already have killed the core; KillNow then does nothing, and the
            // core still counts as killed.
            if (complete)
                core->CompleteNow();
            core->KillNow(false);
            ++killed;
        }
        std::erase_if(m_Tweens, [](const auto& core) { return !core->Active || core->Nested; });
        return killed;
    }

    int Tweens::Kill(const Object* target, bool complete)
    {
        // Null matches nothing, not even tweens without a target, and returns before a runtime is
        // needed.
        if (target == nullptr)
            return 0;
        return Current().KillMatching(target, false, complete);
    }

    int Tweens::KillAll(bool complete)
    {
        return Current().KillMatching(nullptr, true, complete);
    }

    size_t Tweens::ActiveCount()
    {
        const auto& tweens = Current().m_Tweens;
        return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(),
                                                 [](const auto& core) { return core->Active && !core->Nested; }));
    }
} // namespace Engine
