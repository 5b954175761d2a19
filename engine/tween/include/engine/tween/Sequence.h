#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine
{
    // A timeline of tweens, intervals and callbacks, played as one tween. The sequence
    // owns what is added to it (those tweens no longer play by themselves), and
    // sequences nest. Items that start at the same time run in the order they were
    // added. Only a sequence that has not started yet can be added to or built on.
    class Sequence : public Tween
    {
    public:
        Sequence() = default;

        // A new empty sequence; it plays by itself from the next update like any tween.
        static Sequence Create();

        // At the end of the sequence so far.
        Sequence& Append(const Tween& tween);
        // At the start of the item appended (or inserted) last.
        Sequence& Join(const Tween& tween);
        // At `time` seconds from the sequence's start.
        Sequence& Insert(float time, const Tween& tween);
        // At the start; everything already there moves later by its duration.
        Sequence& Prepend(const Tween& tween);
        Sequence& AppendInterval(float seconds);
        Sequence& PrependInterval(float seconds);
        Sequence& AppendCallback(std::function<void()> callback);
        Sequence& InsertCallback(float time, std::function<void()> callback);

        // The configuration of Tween, typed for chaining.
        Sequence& Ease(Engine::Ease ease)
        {
            Tween::Ease(ease);
            return *this;
        }
        Sequence& Delay(float seconds)
        {
            Tween::Delay(seconds);
            return *this;
        }
        Sequence& Loops(int loops, LoopType type = LoopType::Restart)
        {
            Tween::Loops(loops, type);
            return *this;
        }
        Sequence& Unscaled(bool unscaled = true)
        {
            Tween::Unscaled(unscaled);
            return *this;
        }
        Sequence& TimeScale(float scale)
        {
            Tween::TimeScale(scale);
            return *this;
        }
        Sequence& Target(const Object* target)
        {
            Tween::Target(target);
            return *this;
        }
        Sequence& AutoKill(bool autoKill)
        {
            Tween::AutoKill(autoKill);
            return *this;
        }
        Sequence& OnStart(std::function<void()> callback)
        {
            Tween::OnStart(std::move(callback));
            return *this;
        }
        Sequence& OnUpdate(std::function<void()> callback)
        {
            Tween::OnUpdate(std::move(callback));
            return *this;
        }
        Sequence& OnComplete(std::function<void()> callback)
        {
            Tween::OnComplete(std::move(callback));
            return *this;
        }
        Sequence& OnKill(std::function<void()> callback)
        {
            Tween::OnKill(std::move(callback));
            return *this;
        }

    private:
        explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

        detail::SequenceCore* Edit();
    };
} // namespace Engine
