/*
 * Drives one shop tile whose reward is claimed for free or through a rewarded ad. SetPortion
 * attaches the tile to a portion, listens to its events and loads its icon; Initialize has to come
 * first, because the reward number is worked out from the services. The portion's Expired flag
 * decides the state: true means the wait is over and a tap may claim, false means the Watched mark
 * is shown and taps are ignored. Click leads to OnClaim, directly or from the ad's callback, and
 * OnClaim claims the portion, publishes the rewards and then raises OnPortionClaim.
 */
#include "game/ShopUI/ShopVideoRewardPrefab.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/Messages.h"
#include "framework/Extensions/StringExtensions.h"
#include "framework/Localization/Terms.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CurrencyBoughtEventArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Rewards/TimedRewards/VideoRewardWithDelayPortion.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Screens/IScreenHolderLocator.h"

namespace Scripts::UI::Shop
{
    using Korvel::Framework::Core::Messages;
    using Runtime::Events::ChannelId;
    namespace Terms = Korvel::Framework::Core::Localization::Terms;

    // Takes over the references to the tile's parts and nothing else. The portion, the services
    // and the loaded icon are left out, so a copy needs its own Initialize and SetPortion, and it
    // does not release an icon that the source tile loaded.
    ShopVideoRewardPrefab::ShopVideoRewardPrefab(const ShopVideoRewardPrefab& other)
        : Behaviour(other), IconImage(other.IconImage), Caption(other.Caption), Remainig(other.Remainig),
          RewarAmountCount(other.RewarAmountCount), Watched(other.Watched), AdIndicator(other.AdIndicator)
    {
    }

    // Each service is checked for null where it is used, so a missing one drops its share of the
    // work instead of stopping the tile: without battle progress, for example, the rank is taken
    // as 0.
    void ShopVideoRewardPrefab::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BattleProgress = locator.Get<Runtime::Arena::IBattleProgressService>();
        m_RewardService = locator.Get<Runtime::Rewards::IZelvanRewardService>();
        m_ScreenHolderLocator = locator.Get<Runtime::Screens::IScreenHolderLocator>();
        m_CompetitionsService = locator.Get<Runtime::Competitions::ICompetitionsService>();
        m_VideoRewardManager = locator.Get<Runtime::Rewards::TimedRewards::IVideoRewardsService>();
        m_AdsService = locator.Get<Runtime::IAdEventRequest>();
        m_ZelvanRemoteConfigService = locator.Get<Runtime::RemoteConfig::IZelvanRemoteConfigService>();
    }

    // The portion is not owned by the tile and may outlast it, so the handlers are removed to keep
    // it from calling a tile that is gone.
    void ShopVideoRewardPrefab::DeInitialize()
    {
        if (portion != nullptr)
        {
            portion->OnRemainingTimeUpdate.Remove({this, &ShopVideoRewardPrefab::RemainingTime});
            portion->OnPortionExpired.Remove({this, &ShopVideoRewardPrefab::PortionExpired});
        }
        ReleaseSprite();
    }

    void ShopVideoRewardPrefab::SetPortion(Portion* shown, std::string source)
    {
        // The old portion has to be left before the pointer is replaced. Otherwise the tile would
        // go on showing the countdown of both portions, and setting the same one twice would
        // subscribe it twice.
        if (portion != nullptr)
        {
            portion->OnRemainingTimeUpdate.Remove({this, &ShopVideoRewardPrefab::RemainingTime});
            portion->OnPortionExpired.Remove({this, &ShopVideoRewardPrefab::PortionExpired});
        }
        portion = shown;
        m_Source = std::move(source);
        if (portion == nullptr || portion->Definition == nullptr)
            return;
        const auto& definition = *portion->Definition;
        m_IsFree = definition.IsFree;
        portion->OnRemainingTimeUpdate.Add({this, &ShopVideoRewardPrefab::RemainingTime});
        portion->OnPortionExpired.Add({this, &ShopVideoRewardPrefab::PortionExpired});

        // The held reference is what releases the previous icon, so this must happen before the
        // member is overwritten below.
        ReleaseSprite();
        if (!definition.IconReference.Key().empty())
        {
            // The tile loads through its own copy of the reference, so releasing it later does not
            // go through the definition's reference.
            auto reference = std::make_unique<Engine::AssetRef>(definition.IconReference);
            // The tile is drawn with its icon from the first frame on.
            std::shared_ptr<Engine::SpriteAsset> sprite =
                reference->LoadAssetAsync<Engine::SpriteAsset>().WaitForCompletion();
            *m_LoadedSpriteReference = std::move(reference);
            // A load that yields no sprite clears the image, so the previous portion's icon does
            // not remain.
            if (Engine::UI::Image* icon = IconImage.Get())
                icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        // For a chest the number stays hidden, as RefreshValue returns early; for the rest
        // RefreshValue decides again from the previews.
        if (Engine::UI::Text* amount = RewarAmountCount.Get())
            amount->Owner()->SetActive(!definition.ShowAsChest);
        if (Engine::SceneObject* marker = AdIndicator.Get())
            marker->SetActive(!m_IsFree);
        RefreshValue();
        SetExpired(portion->Expired);
    }

    void ShopVideoRewardPrefab::RefreshValue()
    {
        if (portion == nullptr || portion->Definition == nullptr)
            return;
        const auto& definition = *portion->Definition;
        if (Engine::UI::Text* caption = Caption.Get())
            caption->SetText(definition.LocalizedName());
        Engine::UI::Text* amount = RewarAmountCount.Get();
        if (amount == nullptr || definition.ShowAsChest)
            return;
        // The list stays empty if the chest, its rewards for this rank or the reward service is
        // missing, and an empty list hides the number.
        Runtime::Rewards::IZelvanRewardService::PreviewList previews;
        if (std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> chest = definition.Rewards())
        {
            // OnClaim takes its rank from the same call, so the preview and the reward given are
            // based on the same arena.
            const int32_t rank = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
            const auto* remote =
                m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
            if (auto* rankRewards =
                    Runtime::Rewards::GetRankRewards(chest->GetRankRewardsDefinitions(), rank,
                                                     remote != nullptr ? remote->ChestRewardScalingVariant : 0))
                if (m_RewardService != nullptr)
                    previews = m_RewardService->GetRewardTypeCount(*rankRewards);
        }
        // A chest that previews nothing leaves no number to show.
        amount->Owner()->SetActive(!previews.empty());
        // Just the first preview is shown; a chest with several kinds of reward still gets a
        // single entry here.
        if (!previews.empty())
            amount->SetText(Korvel::Framework::Core::Extensions::StringExtensions::AsText(
                previews.front()->PossibleAmounts(), "-"));
    }

    // Rereads the Expired flag alone; caption, number and icon stay as they are.
    void ShopVideoRewardPrefab::Refresh()
    {
        if (portion != nullptr)
            SetExpired(portion->Expired);
    }

    void ShopVideoRewardPrefab::SetExpired(bool expired)
    {
        if (Engine::UI::LayoutRect* watched = Watched.Get())
            watched->Owner()->SetActive(!expired);
    }

    // Tries three ways in turn: a free portion is claimed at once, a ready ad is shown and claims
    // from its callback, and failing both a popup says that there is no video.
    void ShopVideoRewardPrefab::Click()
    {
        if (portion == nullptr || !portion->Expired || portion->Definition == nullptr)
            return;
        if (m_IsFree)
        {
            OnClaim(true);
            return;
        }
        if (m_AdsService != nullptr && m_AdsService->IsRewardedReady())
        {
            // The ad can end after the tile has been destroyed, so the callback holds an ObjectRef
            // and looks the tile up again instead of capturing this.
            Engine::ObjectRef<ShopVideoRewardPrefab> self(this);
            m_AdsService->ShowRewarded(
                [self](bool showed)
                {
                    if (ShopVideoRewardPrefab* tile = self.Get())
                        tile->OnClaim(showed);
                },
                m_Source + portion->Definition->Placement(), {});
            return;
        }
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            return;
        Runtime::Screens::GenericZelvanScreenData data;
        data.Type = Korvel::Framework::Screens::GenericPopupType::Ok;
        data.Caption = Terms::TextOrTerm(NoVideoCaptionTerm);
        data.Description = Terms::TextOrTerm(NoVideoDescriptionTerm);
        if (!portion->Definition->IconReference.Key().empty())
            data.Icon = portion->Definition->IconReference;
        holder->Show(Runtime::Screens::GenericZelvanPopup::ID, std::move(data), true);
    }

    void ShopVideoRewardPrefab::OnClaim(bool)
    {
        if (portion == nullptr || portion->Definition == nullptr)
            return;
        // Kept in a local so that the steps after ClaimPortion go on using the definition that was
        // claimed.
        const auto definition = portion->Definition;
        if (m_VideoRewardManager != nullptr)
            m_VideoRewardManager->ClaimPortion(*portion);
        // The claim can change Expired, so the Watched mark is brought up to date before the
        // rewards go out.
        Refresh();
        std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> chest = definition->Rewards();
        // The claim has already been made here, so without a chest or a reward service the method
        // ends with no messages and no OnPortionClaim.
        if (chest == nullptr || m_RewardService == nullptr)
            return;
        const int32_t rank = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
        auto rewards = m_RewardService->GetRewards(*chest, rank);
        // The competition's extra reward joins the list before it is examined and moved, so it
        // travels in the same REWARDS_ACQUIRED message.
        if (definition->ShowAsChest && m_CompetitionsService != nullptr)
            if (auto extra = m_CompetitionsService->GetRewardForChestOpened(chest->Chest.get(),
                                                                            ::Scripts::Events::ChestSource::Shop))
                rewards.push_back(std::move(extra));
        // The first reward alone decides whether a currency purchase is reported: a currency
        // amount of 50 followed by a card reports 50, while the card first reports none.
        auto* firstCurrency =
            rewards.empty()
                ? nullptr
                : dynamic_cast<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount*>(rewards.front().get());
        std::optional<Korvel::Framework::Currencies::CurrencyChange> bought;
        if (firstCurrency != nullptr)
        {
            // Currency and amount are copied out now, because the list is moved into the event
            // arguments below.
            bought.emplace();
            bought->Currency = firstCurrency->Currency;
            bought->Value = firstCurrency->Amount();
        }
        auto acquired = ::Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards),
            definition->ShowAsChest ? ::Scripts::Events::RewardSource::Chest : ::Scripts::Events::RewardSource::Video,
            chest->Id(), definition->Name(), "");
        // The arguments live in this call's stack frame, so a subscriber that needs the rewards
        // later must not just keep the pointer.
        Messages::Publish(ChannelId::REWARDS_ACQUIRED, &acquired);
        if (definition->ShowAsChest)
            Messages::Publish(ChannelId::CHEST_OPENED, chest->Chest.get(), ::Scripts::Events::ChestSource::Shop);
        if (bought)
        {
            Runtime::Events::CurrencyBoughtEventArgs args;
            args.ProductId = definition->Name();
            args.ProductCount = 1;
            // Points into the local optional, so it is valid no longer than this call.
            args.Reward = &*bought;
            args.ProductCurrencyPrice = nullptr;
            args.ProductPriceType = m_IsFree ? Runtime::Events::CurrencyBoughtEventArgs::PriceType::Free
                                             : Runtime::Events::CurrencyBoughtEventArgs::PriceType::Ad;
            Messages::Publish(ChannelId::Shop::CURRENCY_BOUGHT, &args);
        }
        // Raised last, so its listeners run after the rewards have been published.
        OnPortionClaim->Invoke(this, *portion);
    }

    void ShopVideoRewardPrefab::RemainingTime(Runtime::Timers::ITimer&, Engine::TimeSpan remaining)
    {
        if (Engine::UI::Text* text = Remainig.Get())
            text->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                static_cast<float>(remaining.TotalSeconds())));
    }

    void ShopVideoRewardPrefab::PortionExpired(const void*, Portion& expired)
    {
        SetExpired(expired.Expired);
    }

    void ShopVideoRewardPrefab::ReleaseSprite()
    {
        // Bound by reference to the member itself, so the reset empties it and a second call does
        // nothing. SetPortion and DeInitialize can therefore call this whether or not an icon was
        // loaded.
        if (auto& held = *m_LoadedSpriteReference)
        {
            held->ReleaseAsset();
            held.reset();
        }
    }
} // namespace Scripts::UI::Shop
