/*
 * Keeps an animator's parameter values and feeds time to its state machine. Setters and getters
 * first check that the controller declares the parameter with the right kind; otherwise they warn
 * and do nothing or return a zero value. Evaluate copies the bools and floats into the shown maps
 * before it runs the state machine, so a value set later is shown only after the next evaluation.
 * SetController starts everything over, while SwapController keeps the current state and the
 * values that still fit.
 */
#include "engine/anim/Animator.h"

#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

#include <cmath>

#include <cstdint>
#include <mutex>
#include <set>

namespace Engine
{
    namespace
    {
        // One warning per parameter name for the whole run, or a missing parameter set every
        // frame would flood the log.
        void WarnMissing(std::string_view name)
        {
            // Shared by all animators, hence the mutex. A name is remembered without its kind, so
            // after one warning it stays silent for other kinds and other controllers too.
            static std::mutex mutex;
            static std::set<std::string, std::less<>> warned;
            std::lock_guard lock(mutex);
            if (warned.contains(name))
                return;
            warned.emplace(name);
            Log::Get("Engine.Animator").Warning("Animator: the controller has no parameter '{}' of that kind.", name);
        }

        // The transparent comparison finds a string_view directly, so a std::string is built only
        // when a name is first stored.
        template <typename V> void Store(std::map<std::string, V, std::less<>>& values, std::string_view name, V value)
        {
            if (auto found = values.find(name); found != values.end())
                found->second = value;
            else
                values.emplace(std::string(name), value);
        }

        // A declared parameter that was never set has no entry and reads as 0 or false.
        template <typename V> V Read(const std::map<std::string, V, std::less<>>& values, std::string_view name)
        {
            const auto found = values.find(name);
            return found != values.end() ? found->second : V{};
        }
    } // namespace

    int Animator::StringToHash(std::string_view name)
    {
        // 32-bit FNV-1a over the UTF-8 bytes.
        uint32_t hash = 2166136261u;
        for (const char c : name)
        {
            // The cast stops a signed char from spreading its sign into the upper bits: byte 0xC3
            // mixes in as 195 on every platform.
            hash ^= static_cast<uint8_t>(c);
            hash *= 16777619u;
        }
        // Hashes above 2147483647 become negative ids; an empty name gives 2166136261, which is
        // -2128831035 as an int.
        return static_cast<int>(hash);
    }

    // Hashes the declared names one by one until one matches, so of two names with the same hash
    // the first in map order wins. The view points into the controller's map and must not outlive
    // it. An unknown id, or no controller, gives an empty view.
    std::string_view Animator::NameOf(int id) const
    {
        if (m_Controller != nullptr)
            for (const auto& [name, kind] : m_Controller->Parameters())
                if (StringToHash(name) == id)
                    return name;
        return {};
    }

    void Animator::SetInteger(std::string_view name, int value)
    {
        if (Declared(name, AnimatorParameterKind::Int))
            Store(*m_Ints, name, value);
    }

    int Animator::GetInteger(std::string_view name) const
    {
        return Declared(name, AnimatorParameterKind::Int) ? Read(*m_Ints, name) : 0;
    }

    void Animator::SetTrigger(std::string_view name)
    {
        if (Declared(name, AnimatorParameterKind::Trigger))
            Store(*m_Triggers, name, true);
    }

    void Animator::ResetTrigger(std::string_view name)
    {
        // The entry stays in the map as false, so setting the trigger again reuses it.
        if (Declared(name, AnimatorParameterKind::Trigger))
            Store(*m_Triggers, name, false);
    }

    bool Animator::IsTriggerSet(std::string_view name) const
    {
        // Asking does not consume the trigger.
        return Declared(name, AnimatorParameterKind::Trigger) && Read(*m_Triggers, name);
    }

    size_t Animator::SendEvent(const AnimationEvent& event)
    {
        if (IsDestroyed() || Owner() == nullptr)
            return 0;
        return SendAnimationEvent(*Owner(), event);
    }

    void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
    {
        // Must come first, while the old controller is still in place; the assignment below may
        // drop the last reference to it.
        ReleaseProperties();
        m_Controller = std::move(controller);
        // The state machine starts over: the next evaluation enters the default state.
        m_CurrentState->clear();
        *m_StateTime = 0.0f;
        *m_StateTimeBefore = 0.0f;
        *m_Started = false;
        // Values are dropped even when the new controller declares the same parameters, so callers
        // have to set them again.
        m_Bools->clear();
        m_Floats->clear();
        m_Ints->clear();
        m_Triggers->clear();
        m_ShownBools->clear();
        m_ShownFloats->clear();
        *m_EvaluatedTime = 0.0f;
    }

    void Animator::SwapController(std::shared_ptr<const AnimatorController> controller)
    {
        m_Controller = std::move(controller);
        auto keep = [this](auto& values, AnimatorParameterKind kind)
        {
            // An entry survives only if the new controller declares its name with the same kind: a
            // float that has become an int is dropped. Without a controller everything goes.
            std::erase_if(values, [&](const auto& entry)
                          { return m_Controller == nullptr || !m_Controller->HasParameter(entry.first, kind); });
        };
        keep(*m_Bools, AnimatorParameterKind::Bool);
        keep(*m_Floats, AnimatorParameterKind::Float);
        keep(*m_Ints, AnimatorParameterKind::Int);
        keep(*m_Triggers, AnimatorParameterKind::Trigger);
        keep(*m_ShownBools, AnimatorParameterKind::Bool);
        keep(*m_ShownFloats, AnimatorParameterKind::Float);
    }

    float Animator::DeltaTime()
    {
        return Time::DeltaTime();
    }

    void Animator::Evaluate(float deltaTime)
    {
        // Copy assignment reuses the map nodes, so the per-frame evaluation does not allocate
        // once the parameters have been set.
        *m_ShownBools = *m_Bools;
        *m_ShownFloats = *m_Floats;
        // A delta that is zero, negative, infinite or NaN leaves the step at 0, yet the state
        // machine below still runs.
        float step = 0.0f;
        if (std::isfinite(deltaTime) && deltaTime > 0.0f)
        {
            step = deltaTime * speed;
            *m_EvaluatedTime += step;
        }
        // A negative speed gives a negative step and an overflow an infinite one; the state
        // machine receives 0 for both.
        RunStateMachine(std::isfinite(step) && step > 0.0f ? step : 0.0f);
    }

    // Reads the copy made by the last Evaluate and skips the declaration check, so an unknown name
    // gives false without a warning.
    bool Animator::ShownBool(std::string_view name) const
    {
        const auto found = m_ShownBools->find(name);
        return found != m_ShownBools->end() && found->second;
    }

    float Animator::ShownFloat(std::string_view name) const
    {
        const auto found = m_ShownFloats->find(name);
        return found != m_ShownFloats->end() ? found->second : 0.0f;
    }

    const std::vector<std::shared_ptr<const AnimationClip>>& Animator::Clips() const
    {
        // Static, so that the returned reference stays valid when there is no controller.
        static const std::vector<std::shared_ptr<const AnimationClip>> none;
        return m_Controller != nullptr ? m_Controller->Clips() : none;
    }

    bool Animator::Declared(std::string_view name, AnimatorParameterKind kind) const
    {
        // The kind must match as well: asking for an int that is declared as a float warns and
        // fails.
        if (m_Controller != nullptr && m_Controller->HasParameter(name, kind))
            return true;
        WarnMissing(name);
        return false;
    }

    void Animator::SetBool(std::string_view name, bool value)
    {
        if (!Declared(name, AnimatorParameterKind::Bool))
            return;
        auto& bools = *m_Bools;
        if (auto found = bools.find(name); found != bools.end())
            found->second = value;
        else
            bools.emplace(std::string(name), value);
    }

    bool Animator::GetBool(std::string_view name) const
    {
        if (!Declared(name, AnimatorParameterKind::Bool))
            return false;
        const auto found = m_Bools->find(name);
        return found != m_Bools->end() && found->second;
    }

    void Animator::SetFloat(std::string_view name, float value)
    {
        if (!Declared(name, AnimatorParameterKind::Float))
            return;
        auto& floats = *m_Floats;
        // Overwriting the existing entry means a float set every frame allocates only the first
        // time.
        if (auto found = floats.find(name); found != floats.end())
            found->second = value;
        else
            floats.emplace(std::string(name), value);
    }

    float Animator::GetFloat(std::string_view name) const
    {
        if (!Declared(name, AnimatorParameterKind::Float))
            return 0.0f;
        // Gives the value last set, which ShownFloat may not show until the next Evaluate.
        const auto found = m_Floats->find(name);
        return found != m_Floats->end() ? found->second : 0.0f;
    }
} // namespace Engine
