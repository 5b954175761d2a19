#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/AdventureScreens/AdventurePerkVisual.h"

namespace Scripts::Runtime::AdventureScreens
{
    // A perk card that its animator covers, uncovers and rerolls. Each operation only sets its
    // trigger; the card's controller (animators/PerkCard) moves to the state of that name.
    class AdventurePerkVisualAnimated : public Engine::Behaviour<AdventurePerkVisualAnimated>
    {
    public:
        static constexpr const char* ControllerAddress = "animators/PerkCard";

        static const int ShowTrigger;
        static const int ReadyTrigger;
        static const int UncoverTrigger;
        static const int CoverTrigger;
        static const int RerollTrigger;
        static const int ResetTrigger;
        static const int ForceCoverTrigger;
        static const int ForceUncoverTrigger;

        Engine::ObjectRef<Engine::Animator> m_Animator;
        Engine::ObjectRef<AdventurePerkVisual> m_AdventurePerkVisual;

        void Show() { Fire(ShowTrigger); }
        void Ready() { Fire(ReadyTrigger); }
        void Uncover() { Fire(UncoverTrigger); }
        void Cover() { Fire(CoverTrigger); }
        void Reroll() { Fire(RerollTrigger); }
        void ResetAnim() { Fire(ResetTrigger); }
        void ForceCover() { Fire(ForceCoverTrigger); }
        void ForceUncover() { Fire(ForceUncoverTrigger); }

        void Setup(const Settings::Perk& perk);

    private:
        void Fire(int trigger);
    };
} // namespace Scripts::Runtime::AdventureScreens
