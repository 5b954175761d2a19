#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    class ClipPlayer;

    // The play state of one clip in a ClipPlayer.
    class ClipState
    {
    public:
        const std::string& Name() const { return m_Name; }
        const std::shared_ptr<AnimationClip>& Clip() const { return m_Clip; }
        float Length() const { return m_Clip ? m_Clip->Length : 0.0f; }
        float Time() const { return m_Time; }
        // Events at the new time are sent by the next advance.
        void SetTime(float time);
        float Speed() const { return m_Speed; }
        void SetSpeed(float speed) { m_Speed = speed; }
        // Time over length (0 for a clip without length).
        float NormalizedTime() const;
        void SetNormalizedTime(float normalizedTime);
        bool IsPlaying() const { return m_Playing; }

    private:
        friend class ClipPlayer;

        std::string m_Name;
        std::shared_ptr<AnimationClip> m_Clip;
        float m_Time = 0.0f;
        float m_Speed = 1.0f;
        bool m_Playing = false;
        // The next advance sends events at its start time too.
        bool m_FromInclusive = true;
        uint64_t* m_Generation = nullptr;
    };

    // The legacy named-clip component: clips added under names, a default clip, play by name
    // (or automatically when enabled), and per-clip state. It advances in the update phase
    // and sends the events a frame crosses, in time order, to the object's components
    // (AnimationEvents). Default and Once stop at the end, Loop wraps, PingPong runs back,
    // ClampForever holds the end.
    class ClipPlayer : public Behaviour<ClipPlayer>
    {
    public:
        ClipPlayer() = default;
        ClipPlayer(const ClipPlayer& other);

        const std::shared_ptr<AnimationClip>& Clip() const { return m_Clip; }
        void SetClip(std::shared_ptr<AnimationClip> clip) { m_Clip = std::move(clip); }
        bool PlayAutomatically() const { return m_PlayAutomatically; }
        void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }

        // Replaces a clip of the same name.
        void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
        // Plays the named clip (from its start when it had finished); false when unknown.
        bool Play(std::string_view name);
        // The default clip.
        bool Play();
        void Stop();
        bool IsPlaying() const;
        ClipState* State(std::string_view name);
        size_t ClipCount() const { return m_States.size(); }

    protected:
        void OnEnable() override;
        void Update() override;

    private:
        void Advance(ClipState& state, float delta);
        // Sends the events in [from, to] (or (from, to]); false when a receiver restarted
        // or moved a clip, or destroyed the player.
        bool SendEvents(const ClipState& state, float from, float to, bool inclusive);

        std::shared_ptr<AnimationClip> m_Clip;
        bool m_PlayAutomatically = true;
        std::vector<std::unique_ptr<ClipState>> m_States;
        uint64_t m_Generation = 0;
    };
} // namespace Engine
