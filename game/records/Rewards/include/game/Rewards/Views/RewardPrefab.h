#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "game/Rewards/Views/RewardDetail.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards::Views
{
    // The view of one reward, face up (main panel) or face down (back cover). Owners copy a
    // template under a container of theirs and call SetReward on the copy. Every part may be
    // absent on a template.
    class RewardPrefab : public Engine::Component
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
        using IRewardPreview = Korvel::Framework::MetaRewards::Interfaces::IRewardPreview;

        Engine::ObjectRef<Views::RewardDetail> RewardDetail;
        Engine::ObjectRef<Engine::SceneObject> MainPanel;
        Engine::ObjectRef<Engine::SceneObject> NewPanel;
        Engine::ObjectRef<Engine::SceneObject> BackCover;
        Engine::ObjectRef<Engine::UI::Text> AmountText;

        const std::shared_ptr<IRewardAmount>& Reward() const { return m_Reward; }

        void SetReward(std::shared_ptr<IRewardAmount> reward);
        // A preview is never new; the stored reward stays as it was.
        void SetReward(const IRewardPreview& preview);
        virtual void SetNew(bool isNew);
        virtual Engine::Task<> Claim();

        // Face down.
        void Show();
        // Face up.
        void Uncover();
        // Called by the view's own animation when the face should appear.
        void Callback();
        // Rewrites the row's value after the amount changed (a doubled reward).
        void Refresh();

        // "×3".
        static std::string AmountLabel(int32_t amount);

    protected:
        virtual void SetupDetails(const IRewardAmount& reward) = 0;
        virtual void SetupDetails(const IRewardPreview& preview) = 0;

    private:
        std::shared_ptr<IRewardAmount> m_Reward;
    };
} // namespace Scripts::Runtime::Rewards::Views
