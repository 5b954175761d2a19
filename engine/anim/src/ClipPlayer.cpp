/*
 * Plays named clips one at a time and sends their animation events as the time passes them. Update
 * advances the playing ClipState; Advance works out the new time by the clip's wrap mode and
 * passes the crossed span to SendEvents. Receivers may call Play, Stop or SetTime, so each of
 * those raises m_Generation, shared with the states by pointer, and a send that sees it change
 * gives up. Times and flags are therefore stored before events go out.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
    // The next advance includes the new time itself, so an event placed exactly there is sent.
    // Raising the generation ends a send in progress, whose span no longer fits the time.
    void ClipState::SetTime(float time)
    {
        m_Time = time;
        m_FromInclusive = true;
        if (m_Generation != nullptr)
            ++*m_Generation;
    }

    float ClipState::NormalizedTime() const
    {
        const float length = Length();
        return length > 0.0f ? m_Time / length : 0.0f;
    }

    void ClipState::SetNormalizedTime(float normalizedTime)
    {
        SetTime(normalizedTime * Length());
    }

    // Rebuilds the states through AddClip instead of copying them, so each points at this player's
    // m_Generation and not at the other's. The clips are shared, while times, speeds and playing
    // flags start afresh.
    ClipPlayer::ClipPlayer(const ClipPlayer& other)
        : Behaviour<ClipPlayer>(other), m_Clip(other.m_Clip), m_PlayAutomatically(other.m_PlayAutomatically)
    {
        for (const auto& state : other.m_States)
            AddClip(state->m_Clip, state->m_Name);
    }

    // A null clip is refused, which lets the other methods use m_Clip without a check. A name
    // already in use gets the new clip in its existing state, so its time and playing flag carry
    // on.
    void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name)
    {
        if (!clip)
            return;
        for (auto& state : m_States)
            if (state->m_Name == name)
            {
                state->m_Clip = std::move(clip);
                return;
            }
        // Allocated one by one, so a pointer handed out by State stays valid when m_States grows.
        auto state = std::make_unique<ClipState>();
        state->m_Name = std::move(name);
        state->m_Clip = std::move(clip);
        state->m_Generation = &m_Generation;
        m_States.push_back(std::move(state));
    }

    ClipState* ClipPlayer::State(std::string_view name)
    {
        for (auto& state : m_States)
            if (state->m_Name == name)
                return state.get();
        return nullptr;
    }

    // Starts the named clip and stops the rest, which keep their times and can resume later. An
    // unknown name changes nothing and returns false.
    bool ClipPlayer::Play(std::string_view name)
    {
        ClipState* chosen = State(name);
        if (chosen == nullptr)
            return false;
        for (auto& state : m_States)
            if (state.get() != chosen)
                state->m_Playing = false;
        const WrapMode wrap = chosen->m_Clip->WrapMode;
        const bool ends = wrap == WrapMode::Default || wrap == WrapMode::Once;
        // A clip that ended rests at its length, and without this rewind the next advance would
        // end it again at once. One stopped at 1.2 of 2 seconds goes on from 1.2.
        if (ends && chosen->m_Time >= chosen->Length() && !chosen->m_Playing)
            chosen->m_Time = 0.0f;
        chosen->m_Playing = true;
        chosen->m_FromInclusive = true;
        ++m_Generation;
        return true;
    }

    bool ClipPlayer::Play()
    {
        return m_Clip ? Play(m_Clip->Name) : false;
    }

    void ClipPlayer::Stop()
    {
        for (auto& state : m_States)
        {
            state->m_Playing = false;
            state->m_Time = 0.0f;
        }
        ++m_Generation;
    }

    bool ClipPlayer::IsPlaying() const
    {
        return std::any_of(m_States.begin(), m_States.end(), [](const auto& state) { return state->m_Playing; });
    }

    void ClipPlayer::OnEnable()
    {
        if (m_PlayAutomatically)
            Play();
    }

    void ClipPlayer::Update()
    {
        if (IsDestroyPending())
            return;
        const float delta = Time::DeltaTime();
        for (auto& state : m_States)
            if (state->m_Playing)
            {
                // Play leaves at most one state playing, so the search can end here. Leaving the
                // loop also matters because a receiver may have added clips, which can invalidate
                // the iteration over m_States.
                Advance(*state, delta);
                break;
            }
    }

    // Sends the events between from and to in time order, those at equal times in the clip's own
    // order. Returns false when the caller must leave the state alone: there is no owner, a
    // receiver changed the playback, or the player is being destroyed.
    bool ClipPlayer::SendEvents(const ClipState& state, float from, float to, bool inclusive)
    {
        SceneObject* owner = Owner();
        if (owner == nullptr)
            return false;
        // Copied: a receiver may rewrite the clip's events.
        std::vector<AnimationEvent> events = state.m_Clip->Events;
        std::stable_sort(events.begin(), events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
        const uint64_t generation = m_Generation;
        // Keeps the player alive through the loop even if a receiver releases it.
        auto keep = weak_from_this().lock();
        for (const auto& event : events)
        {
            const bool after = inclusive ? event.Time >= from : event.Time > from;
            if (!after || event.Time > to)
                continue;
            SendAnimationEvent(*owner, event);
            if (generation != m_Generation || IsDestroyPending())
                return false;
        }
        return true;
    }

    void ClipPlayer::Advance(ClipState& state, float delta)
    {
        const float length = state.Length();
        const float from = state.m_Time;
        const bool inclusive = state.m_FromInclusive;
        // Cleared before any event is sent, so a receiver that calls Play or SetTime can set it
        // again for the next advance.
        state.m_FromInclusive = false;
        const float to = from + delta * state.m_Speed;
        const WrapMode wrap = state.m_Clip->WrapMode;

        // Covers a step that stays inside the clip, and every step played backwards. Going
        // backwards, to lies below from, so no event falls in the span.
        if (length <= 0.0f || to < length || state.m_Speed < 0.0f)
        {
            state.m_Time = to;
            SendEvents(state, from, to, inclusive);
            return;
        }
        switch (wrap)
        {
        case WrapMode::Loop:
        {
            // With length 2, a step from 1.8 to 2.3 leaves the time at 0.3. Events after 1.8 up to
            // 2 go first, then those from 0 to 0.3.
            state.m_Time = std::fmod(to, length);
            if (!SendEvents(state, from, length, inclusive))
                return;
            // The start of the next pass is crossed too.
            SendEvents(state, 0.0f, state.m_Time, true);
            return;
        }
        case WrapMode::PingPong:
            state.m_Time = std::fmod(to, 2.0f * length);
            SendEvents(state, from, length, inclusive);
            return;
        case WrapMode::ClampForever:
            state.m_Time = to;
            // The time runs on past the end, so once from is beyond the length there is nothing
            // left to send.
            if (from <= length)
                SendEvents(state, from, length, inclusive);
            return;
        case WrapMode::Default:
        case WrapMode::Once:
            break;
        }
        // Default and Once stop exactly at the end. If a receiver restarted the clip during the
        // send, the early return keeps it from being marked as stopped.
        state.m_Time = length;
        if (!SendEvents(state, from, length, inclusive))
            return;
        state.m_Playing = false;
    }
} // namespace Engine
