/*
 * Turns a day's definition into a reward amount and puts that amount into a slot. CreateReward
 * chooses the kind of amount, CreateRewardUI clones a slot from the template, and UpdateRewardUI
 * fills a new or existing slot, with a reward view where one is found. The slot methods use only
 * the two designer links, while the services fetched in Initialize are kept for the derived
 * screens.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RewardScreens/TimedRewards/RewardSlot.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/TimedRewards/DayDefinition.h"
#include "game/Rewards/TimedRewards/IGameplayRewardService.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // What the two reward-track popups share: a day's reward as an amount, and a slot showing it.
    template <typename TScreen>
    class BaseRewardPopup : public Korvel::Framework::Screens::ScreenView<TScreen>,
                            public Boothstrap::IInitializableContext
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

        // Without this service a slot is still filled, but it gets no reward view.
        Engine::AssetLink<Views::RewardPrefabService> PrefabService;
        Engine::ObjectRef<RewardSlot> SlotPrefab;

        void Initialize(Boothstrap::IZelvanGameContext& context) override
        {
            // Both pointers are borrowed from the service locator and stay null until this runs,
            // so derived screens may use them only afterwards.
            m_GameplayRewardService = context.ServiceLocator().template Get<IGameplayRewardService>();
            m_RewardServiceFactory = context.ServiceLocator().template Get<IRewardAmountServiceFactory>();
        }
        void DeInitialize() override {}

        // The currency amount, else the card's; none for a day without either.
        static std::shared_ptr<IRewardAmount> CreateReward(const DayDefinition& day)
        {
            // Currency wins when a day has both. With Currency set and Count 50 the result is a
            // currency amount of 50, and CardReference is not looked at.
            if (day.Currency.IsSet())
            {
                auto amount = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
                amount->Currency = day.Currency;
                amount->Type = Korvel::Framework::MetaRewards::Amounts::AmountType::Amount;
                amount->SetAmount(day.Count);
                return amount;
            }
            return CardRewardAmount::CreateCardRewardAmount(day.CardReference.Asset(), day.Count);
        }

        // A new slot under parent showing the reward; none without a slot template.
        RewardSlot* CreateRewardUI(Engine::SceneObject* parent, std::shared_ptr<IRewardAmount> reward, int32_t index,
                                   float rewardAtTime)
        {
            RewardSlot* prefab = SlotPrefab.Get();
            // Callers have to handle the null result. The reward passed in is then dropped with
            // the parameter.
            if (prefab == nullptr)
                return nullptr;
            Engine::SceneObject* copy = Engine::Instantiate(prefab->Owner(), parent);
            // Activates the copy even where the template itself is kept inactive.
            copy->SetActive(true);
            return UpdateRewardUI(*copy->GetComponent<RewardSlot>(), std::move(reward), index, rewardAtTime);
        }

        // The reward must not be null when PrefabService is set, because it is dereferenced to
        // look up the view. Check the result of CreateReward first, as a day may have no reward.
        RewardSlot* UpdateRewardUI(RewardSlot& slot, std::shared_ptr<IRewardAmount> reward, int32_t index,
                                   float rewardAtTime)
        {
            // Gives the slot unit scale and no rotation, whatever the template or earlier use left
            // on it.
            slot.Owner()->GetTransform()->SetLocalScale({1, 1, 1});
            slot.Owner()->GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
            Views::RewardPrefab* view = nullptr;
            if (Views::RewardPrefabService* service = PrefabService.Get())
                if (Views::RewardPrefab* found = service->GetRewardPrefab(*reward))
                {
                    // The view is cloned under the slot, so the service's own prefab stays
                    // untouched. The lookup reads the reward before either branch below moves it
                    // away.
                    Engine::SceneObject* copy = Engine::Instantiate(found->Owner(), slot.Owner());
                    copy->SetActive(true);
                    view = copy->GetComponent<Views::RewardPrefab>();
                }
            if (view != nullptr)
                slot.SetReward(*view, std::move(reward), index, rewardAtTime);
            else
            {
                // Without a view the slot still knows what it pays.
                slot.Reward = std::move(reward);
                slot.RewardIndex = index;
                // A time of 90 is formatted as a countdown of 90 seconds. Zero or a negative time
                // gives an empty string, which clears any time text left from before.
                slot.SetTimeString(rewardAtTime > 0
                                       ? Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                                             Engine::TimeSpan::FromSeconds(rewardAtTime), true, false)
                                       : std::string());
            }
            // The address of the caller's own slot, which lets CreateRewardUI return this result
            // directly.
            return &slot;
        }

    protected:
        // Protected constructors, so this class can only be built as the base of a concrete
        // screen.
        BaseRewardPopup() = default;
        BaseRewardPopup(const BaseRewardPopup&) = default;

        IGameplayRewardService* m_GameplayRewardService = nullptr;
        IRewardAmountServiceFactory* m_RewardServiceFactory = nullptr;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
