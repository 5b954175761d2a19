/*
 * Opens a map chest once the hero has reached it; the tap and the walk come from the base step.
 * The override works out the rewards, claims them, shows them in a popup and completes the step as
 * soon as the popup is visible. Only then does it run the object's after-steps in priority order,
 * and it waits for the popup to hide before the overlay blocks raycasts again.
 */
#include "game/Tutorials/Steps/EntryTutorial/ClickToChestAndGetReward.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IOverridableGraphic.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/PickupResult.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChestRewardScreenData.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/RewardGrant.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Tutorials/CommonTutorialSteps.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    void ClickToChestAndGetReward::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        ClickToMapInetractabeBase::Initialize(context);
        m_ScreenHolderLocator = Tutorials::Detail::ServiceOf<Screens::IScreenHolderLocator>(context);
        m_RewardService = Tutorials::Detail::ServiceOf<Rewards::IZelvanRewardService>(context);
        m_RewardServiceFactory = Tutorials::Detail::ServiceOf<Rewards::IRewardAmountServiceFactory>(context);
    }

    Engine::Task<> ClickToChestAndGetReward::OnInteractableReached(Interaction::IMapInteractable* mapTarget)
    {
        Engine::SceneObject* object = mapTarget->MonoObject()->Owner();
        const auto* opening = object->GetComponent<Interaction::Behaviours::OpenChestBehaviour>();
        // The shared copy keeps the chest alive until this coroutine ends, even if the map object
        // that held it is destroyed by an after-step.
        const std::shared_ptr<Rewards::ZelvanRewardChest> chest = opening != nullptr ? opening->PickupChest : nullptr;
        // Covers both an object without the open-chest behaviour and a behaviour that has no chest
        // set.
        if (chest == nullptr)
            throw std::logic_error("The tutorial's chest step reached a map object without a chest");
        if (m_RewardService == nullptr || m_ScreenHolderLocator == nullptr)
            throw std::logic_error("The tutorial's chest step runs without the reward service or the screens");
        const auto rewards = m_RewardService->GetRewards(*chest, RewardRank, {});
        const auto* chestType = chest->Chest != nullptr ? chest->Chest->Type.Get() : nullptr;
        // The opened look is optional. It needs an object whose graphic can be replaced and a
        // chest type with an opened graphic; otherwise the picture stays as it was and the rewards
        // are still paid.
        if (auto* graphic = dynamic_cast<Interaction::IOverridableGraphic*>(mapTarget))
            if (chestType != nullptr && chestType->OpenedGraphic.Get() != nullptr)
                graphic->SetGraphic(chestType->OpenedGraphic->Sprite());
        // Lets input pass the overlay while the popup is up; the end of the method turns the
        // blocking back on.
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetBlockRaycasts(false);
        // The claim comes before the popup, so the popup only displays rewards that have already
        // been granted.
        Rewards::RewardGrant::ClaimAll(m_RewardServiceFactory, rewards);

        Screens::Popups::ChestRewardScreenData data;
        data.Rewards = rewards;
        data.RewardGraphic = chestType;
        data.DoubleRewardsAvailable = false;
        // Tells the popup about the claim made above. Clearing it would present granted rewards as
        // still to be collected.
        data.Claimed = true;
        auto* holder = m_ScreenHolderLocator->GetScreenHolder();
        if (holder == nullptr)
            throw std::logic_error("The tutorial's chest step has no screen holder to show the rewards on");
        const auto popup = holder->Show(Screens::Popups::ChestRewardPopup::ID, std::move(data), true);
        co_await popup->WaitForShow();
        // Completed here and not at the end, so the step's completion does not depend on how long
        // the after-steps or the open popup take.
        Complete();

        const Interaction::InteractionResultsCollection results(
            std::vector<std::shared_ptr<Interaction::IInteractionResult>>{
                std::make_shared<Interaction::PickupResult>()});
        // Held weakly: an after-step may destroy the object it belongs to.
        std::vector<Engine::ObjectRef<Interaction::IInteractionFinishedBehaviour>> afterSteps;
        for (auto* step : object->GetComponents<Interaction::IInteractionFinishedBehaviour>())
            afterSteps.emplace_back(step);
        // Higher priorities run first, and the stable sort keeps equal ones in the order they were
        // found: priorities 1, 5, 5 run as 5, 5, 1.
        std::stable_sort(afterSteps.begin(), afterSteps.end(),
                         [](const auto& a, const auto& b) { return a.Get()->Priority() > b.Get()->Priority(); });
        const Engine::ObjectRef<Interaction::IMapInteractable> target(mapTarget);
        // An after-step that has gone by its turn is skipped. The target is read afresh for each
        // call, so once the object is destroyed the remaining steps receive null.
        for (const auto& step : afterSteps)
            if (auto* live = step.Get())
                co_await live->OnInteractionFinished(results, target.Get());
        co_await popup->WaitForHide();
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetBlockRaycasts(true);
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
