#pragma once

#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    class IRewardAmountServiceFactory;
    class IZelvanRewardService;
} // namespace Scripts::Runtime::Rewards
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Walks the hero to a chest and opens it on the tutorial's terms: rank-1 rewards, claimed
    // at once and shown as already claimed, then the chest's after-steps; the step lasts until
    // the player has closed the reward popup. The chest's own interaction does not run.
    class ClickToChestAndGetReward final : public ClickToMapInetractabeBase
    {
    public:
        static constexpr int32_t RewardRank = 1;

        ClickToChestAndGetReward(int32_t interactableId,
                                 const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : ClickToMapInetractabeBase(definition), m_InteractableId(interactableId)
        {
        }

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

        int32_t InteractableId() const override { return m_InteractableId; }

    protected:
        // std::logic_error when the object carries no chest or a service is missing.
        Engine::Task<> OnInteractableReached(Interaction::IMapInteractable* mapTarget) override;

    private:
        int32_t m_InteractableId;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Rewards::IRewardAmountServiceFactory* m_RewardServiceFactory = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
