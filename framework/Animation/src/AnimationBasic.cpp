/*
 * Plays clips one at a time through a clip player component that is built anew for each change of
 * clip. PlayAnimation drops the current player and parks the clip; a later Update adds the new
 * player, puts start and end events into the clip and plays it. Those events come back to
 * StartAnimation and EndAnimation, which drop or rewind the player depending on m_Stop,
 * m_DestoryLast and the wrap mode. Disabling pauses the clip, and enabling resumes it before the
 * automatic choice of a clip runs.
 */
#include "framework/Animation/AnimationBasic.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace Korvel::Framework::Animation
{
    namespace
    {
        bool Live(const Engine::ClipPlayer* player)
        {
            return player != nullptr && !player->IsDestroyed();
        }
    } // namespace

    void AnimationBasic::DescribeAnimationEvents(Engine::AnimationEvents<AnimationBasic>& events)
    {
        events.Receive("StartAnimation", &AnimationBasic::StartAnimation);
        events.Receive("EndAnimation", &AnimationBasic::EndAnimation);
    }

    Engine::ClipPlayer* AnimationBasic::Player() const
    {
        Engine::ClipPlayer* player = m_Animation.Get();
        return Live(player) ? player : nullptr;
    }

    Engine::ClipState* AnimationBasic::CurrentState() const
    {
        Engine::ClipPlayer* player = Player();
        if (player == nullptr || !player->Clip())
            return nullptr;
        return player->State(player->Clip()->Name);
    }

    // Clearing the reference at once makes Player and CurrentState return null from here on, even
    // while the destroyed component is still on the object.
    void AnimationBasic::DropPlayer()
    {
        if (Engine::ClipPlayer* player = m_Animation.Get(); Live(player))
            Engine::Destroy(player);
        m_Animation = {};
    }

    void AnimationBasic::PlayOnIndex(int index, bool forcePlay)
    {
        // Also catches whatever index PlayOnIndexByType draws for an empty list, so nothing plays
        // then.
        if (index < 0 || index >= static_cast<int>(Animations.size()))
            return;
        PlayAnimation(Animations[static_cast<size_t>(index)], forcePlay);
    }

    void AnimationBasic::PlayAnimation(const std::shared_ptr<Engine::AnimationClip>& clip, bool forcePlay)
    {
        if (!clip)
            return;
        // Cancels a drop that EndAnimation left pending; otherwise, under the default wrap mode,
        // the new clip's start event would remove its own player.
        m_DestoryLast = false;
        if (m_Animation.Get() == nullptr)
            m_Animation = Engine::ObjectRef<Engine::ClipPlayer>(GetComponent<Engine::ClipPlayer>());
        Engine::ClipPlayer* player = Player();
        if (player != nullptr && player->Clip() && player->Clip()->Name == clip->Name && !forcePlay)
        {
            SetStartTime();
            return;
        }
        DropPlayer();
        m_SetStartTimeDelayed = true;
        clip->Legacy = true;
        // A second call before Update has set the clip up replaces it, so the last request wins.
        m_setDelayAnimationClip = clip;
    }

    void AnimationBasic::Update()
    {
        if (!m_setDelayAnimationClip)
            return;
        // A destroyed player lingers until the end of its frame; set up once it is gone.
        if (Live(GetComponent<Engine::ClipPlayer>()))
            return;
        auto* player = Owner()->AddComponent<Engine::ClipPlayer>();
        if (player == nullptr)
            return;
        m_Animation = Engine::ObjectRef<Engine::ClipPlayer>(player);
        const std::shared_ptr<Engine::AnimationClip> clip = m_setDelayAnimationClip;

        Engine::AnimationEvent end = Engine::AnimationEvent::Named("EndAnimation");
        end.Time = clip->Length;
        Engine::AnimationEvent start = Engine::AnimationEvent::Named("StartAnimation");
        start.Time = 0.0f;
        // Assigning the list replaces the events already in the clip, so replaying a shared clip
        // does not pile up duplicates. A 2 s clip gets StartAnimation at 0 and EndAnimation at 2;
        // both names must match DescribeAnimationEvents.
        clip->Events = {end, start};
        clip->WrapMode = m_WrapMode;
        player->SetClip(clip);
        clip->Legacy = true;
        player->AddClip(clip, clip->Name);
        player->SetPlayAutomatically(false);
        // CurrentState looks the state up by the name of the player's clip, so this has to follow
        // SetClip and AddClip.
        if (m_SetStartTimeDelayed)
        {
            m_SetStartTimeDelayed = false;
            SetStartTime();
        }
        player->Play(clip->Name);
        // Left set, it would make Update build another player and replay the clip after the next
        // drop.
        m_setDelayAnimationClip.reset();
    }

    // The two once modes fall through to their plain mode the first time and afterwards leave the
    // time as it is, until ResetOnceSetttings clears the flags. In Random mode a draw of 0.25 on a
    // 4 s clip starts it at 1 s.
    void AnimationBasic::SetStartTime()
    {
        Engine::ClipState* state = CurrentState();
        if (state == nullptr)
            return;
        switch (m_StartTimeMode)
        {
        case StartTime::RandomOnce:
            if (m_OnceRandomOnce)
                return;
            m_OnceRandomOnce = true;
            [[fallthrough]];
        case StartTime::Random:
            state->SetTime(Engine::Random::Value() * state->Length());
            return;
        case StartTime::FromStartOnce:
            if (m_OnceFromStart)
                return;
            m_OnceFromStart = true;
            [[fallthrough]];
        case StartTime::FromStart:
            state->SetTime(0.0f);
            return;
        }
        DropPlayer();
    }

    void AnimationBasic::StartAnimation()
    {
        // Comes down to m_Stop, or m_DestoryLast with the default wrap mode. The second case is
        // the replay begun by EndAnimation, which is dropped here once it is back at its start.
        if ((m_DestoryLast || m_Stop) && (m_WrapMode == Engine::WrapMode::Default || m_Stop))
        {
            m_DestoryLast = false;
            m_Stop = false;
            DropPlayer();
        }
    }

    void AnimationBasic::EndAnimation()
    {
        // Under another wrap mode the end event is ignored, completion signal included, unless a
        // stop is pending.
        if (m_WrapMode != Engine::WrapMode::Default && !m_Stop)
            return;
        if (OnComepleteAnimationDefault && !m_Stop)
        {
            if (Engine::ClipState* state = CurrentState())
            {
                state->SetTime(0.0f);
                Player()->Play(state->Name());
            }
            m_DestoryLast = true;
        }
        else
        {
            m_Stop = false;
            DropPlayer();
        }
        // Raised last, so a listener can start another clip from here: PlayAnimation clears
        // m_DestoryLast, and nothing after the signal sets it again.
        SIGNAL_ANIMATION_COMPLETED.Invoke(this);
    }

    // Leaves the player in place: it moves the clip to its start or end and sets m_Stop, and the
    // next start or end event does the drop. The completion signal follows only if that is the end
    // event.
    void AnimationBasic::StopCurrentAnimation()
    {
        Engine::ClipState* state = CurrentState();
        if (state == nullptr)
            return;
        state->SetTime(OnComepleteAnimationDefault ? 0.0f : state->Length());
        m_lastNormalizeTime = 0.0f;
        m_DestoryLast = false;
        m_Stop = true;
    }

    void AnimationBasic::PauseCurrentAnimation()
    {
        if (Engine::ClipState* state = CurrentState())
        {
            state->SetSpeed(0.0f);
            m_lastNormalizeTime = state->NormalizedTime();
        }
    }

    // Counterpart of PauseCurrentAnimation. It restores the last recorded position, so calling it
    // on a clip that was not paused makes the clip jump there.
    void AnimationBasic::ContinueCurrentAnimation()
    {
        if (Engine::ClipState* state = CurrentState())
        {
            state->SetSpeed(1.0f);
            state->SetNormalizedTime(m_lastNormalizeTime);
            Player()->Play(state->Name());
        }
    }

    void AnimationBasic::PlayOnIndexByType()
    {
        int index = -1;
        switch (m_AutoPlayIntex)
        {
        case AutoPlayIndex::RandomOnce:
            if (m_OnceRandomIndex)
                return;
            m_OnceRandomIndex = true;
            [[fallthrough]];
        case AutoPlayIndex::Random:
            index = Engine::Random::Range(0, static_cast<int32_t>(Animations.size()));
            break;
        case AutoPlayIndex::IndexOnce:
            if (m_OnceIndex)
                return;
            m_OnceIndex = true;
            [[fallthrough]];
        case AutoPlayIndex::Index:
            index = StartIndex;
            break;
        case AutoPlayIndex::None:
            return;
        }
        PlayOnIndex(index, false);
    }

    void AnimationBasic::ResetOnceSetttings()
    {
        m_OnceIndex = false;
        m_OnceRandomIndex = false;
        m_OnceFromStart = false;
        m_OnceRandomOnce = false;
    }

    void AnimationBasic::DebugAnimation()
    {
        Engine::ClipPlayer* player = m_Animation.Get();
        if (player == nullptr)
        {
            player = Owner()->AddComponent<Engine::ClipPlayer>();
            m_Animation = Engine::ObjectRef<Engine::ClipPlayer>(player);
        }
        for (const auto& clip : Animations)
        {
            if (!clip)
                continue;
            clip->WrapMode = m_WrapMode;
            player->SetClip(Animations.front());
            clip->Legacy = true;
            player->AddClip(clip, clip->Name);
        }
        player->SetPlayAutomatically(true);
    }

    // The resumed position is overwritten by SetStartTime in the FromStart and Random modes; a
    // once mode that has been used keeps it. If choosing a clip dropped the player, or there was
    // none, the start time waits for the setup in Update.
    void AnimationBasic::OnEnable()
    {
        ContinueCurrentAnimation();
        PlayOnIndexByType();
        if (Player() == nullptr)
            m_SetStartTimeDelayed = true;
        else
            SetStartTime();
    }

    void AnimationBasic::OnDisable()
    {
        PauseCurrentAnimation();
    }

    void AnimationBasic::OnDestroy()
    {
        // Asks the object rather than m_Animation, so a player that the reference does not hold is
        // removed as well.
        if (Engine::ClipPlayer* player = GetComponent<Engine::ClipPlayer>(); Live(player))
            Engine::Destroy(player);
        m_Animation = {};
        m_setDelayAnimationClip.reset();
        m_DestoryLast = false;
        m_Stop = false;
    }
} // namespace Korvel::Framework::Animation
