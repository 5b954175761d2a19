#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/reflect/Methods.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Animation
{
    // Plays one of its clips on its object through a clip player that it adds for the clip
    // (in the frame after the request) and destroys at the clip's natural end, so the object
    // keeps the final pose, or the first frame's pose when asked. Announces the end with
    // SIGNAL_ANIMATION_COMPLETED; pauses while disabled.
    class AnimationBasic : public Engine::Behaviour<AnimationBasic>,
                           public Engine::ReceivesAnimationEvents<AnimationBasic>
    {
    public:
        // The numbers are stored in designer data.
        enum class AutoPlayIndex
        {
            Random = 0,
            RandomOnce = 1,
            Index = 2,
            IndexOnce = 3,
            None = 4,
        };

        enum class StartTime
        {
            Random = 0,
            RandomOnce = 1,
            FromStart = 2,
            FromStartOnce = 3,
        };

        static void DescribeAnimationEvents(Engine::AnimationEvents<AnimationBasic>& events);

        std::vector<std::shared_ptr<Engine::AnimationClip>> Animations;
        // At the natural end, go back to the clip's first frame.
        bool OnComepleteAnimationDefault = false;
        // The end handling works only with the default mode.
        Engine::WrapMode m_WrapMode = Engine::WrapMode::Default;
        AutoPlayIndex m_AutoPlayIntex = AutoPlayIndex::None;
        int StartIndex = 0;
        StartTime m_StartTimeMode = StartTime::FromStartOnce;

        Engine::Event<AnimationBasic*> SIGNAL_ANIMATION_COMPLETED;

        void PlayOnIndex() { PlayOnIndex(StartIndex, false); }
        void PlayOnIndexForce() { PlayOnIndex(StartIndex, true); }
        void PlayOnIndex(int index, bool forcePlay);
        void PlayAnimation(const std::shared_ptr<Engine::AnimationClip>& clip, bool forcePlay);
        void SetStartTime();
        void StopCurrentAnimation();
        void PauseCurrentAnimation();
        void ContinueCurrentAnimation();
        void PlayOnIndexByType();
        void ResetOnceSetttings();
        void DebugAnimation();

        // Clip events.
        void StartAnimation();
        void EndAnimation();

        // What designers bind to controls and to other objects' events.
        static constexpr auto DescribeMethods()
        {
            return Engine::Reflect::Methods<AnimationBasic>()
                .Method("PlayOnIndex", static_cast<void (AnimationBasic::*)()>(&AnimationBasic::PlayOnIndex))
                .Method("PlayOnIndexForce", &AnimationBasic::PlayOnIndexForce)
                .Method("StopCurrentAnimation", &AnimationBasic::StopCurrentAnimation)
                .Method("PauseCurrentAnimation", &AnimationBasic::PauseCurrentAnimation)
                .Method("ContinueCurrentAnimation", &AnimationBasic::ContinueCurrentAnimation);
        }

        // The live clip player, or null.
        Engine::ClipPlayer* Player() const;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;
        void Update() override;

    private:
        Engine::ClipState* CurrentState() const;
        void DropPlayer();

        Engine::ObjectRef<Engine::ClipPlayer> m_Animation;
        bool m_DestoryLast = false;
        bool m_Stop = false;
        std::shared_ptr<Engine::AnimationClip> m_setDelayAnimationClip;
        float m_lastNormalizeTime = 0.0f;
        bool m_OnceIndex = false;
        bool m_OnceRandomIndex = false;
        bool m_OnceFromStart = false;
        bool m_OnceRandomOnce = false;
        bool m_SetStartTimeDelayed = false;
    };
} // namespace Korvel::Framework::Animation
