/*
 * Shows a list of rewards, grants them, offers to double them for a watched ad and closes once the
 * reveal is complete. OnSetupBeforeShow resets the state of a showing; OnShow then passes the
 * rewards to the ChestRewardsController and calls Init, which settles the doubling offer and makes
 * the claim. The controller borrows detail panels through Get and they go back through Return.
 * Because ads and claims finish later, m_Showing and object references are used to tell whether an
 * answer still belongs to the current showing.
 */
#include "game/Popups/ChestRewardPopup.h"

#include "engine/assets/Catalog.h"
#include "engine/core/MathCs.h"
#include "framework/Interfaces/IHaveGraphic.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/IRewardAmountService.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/RewardGrant.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
    using Scripts::Runtime::Rewards::Details::RewardDetailEffects;

    namespace
    {
        // DoubleReward uses this to leave such rewards out. A reward of another kind, one without
        // a currency, or settings without a points currency all give false.
        bool IsCompetitionPoints(const IRewardAmount& reward)
        {
            const auto* currency = dynamic_cast<const CurrencyRewardAmount*>(&reward);
            if (currency == nullptr || currency->Currency.Get() == nullptr)
                return false;
            const auto* settings =
                dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
            const auto* points = settings != nullptr ? settings->CompetitionsScorePoints.Get() : nullptr;
            // Compares the currencies themselves and not their addresses, so two separate objects
            // for the same currency can match.
            return points != nullptr && *points == *currency->Currency.Get();
        }
    } // namespace

    std::string ChestRewardPopup::LineText(const IRewardAmount& reward)
    {
        return "x" + std::to_string(reward.Amount());
    }

    // Null rewards are left out, so positions may differ from m_Rewards: amounts 5, null, 3 give
    // "x5" and "x3". The amounts are read at the time of the call, so a doubled 5 reads "x10".
    std::vector<std::string> ChestRewardPopup::LineTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& reward : m_Rewards)
            if (reward != nullptr)
                texts.push_back(LineText(*reward));
        return texts;
    }

    // The result is an index into m_RewardsDetails, so the enum and the order of the panels have
    // to agree. A null reward fails all the casts and gives -1, just like an unknown kind.
    int ChestRewardPopup::DetailSlotOf(const IRewardAmount* reward)
    {
        if (dynamic_cast<const Runtime::Rewards::UnitCardRewardAmount*>(reward) != nullptr)
            return static_cast<int>(DetailSlot::UnitCard);
        if (dynamic_cast<const Runtime::Rewards::SpellCardRewardAmount*>(reward) != nullptr)
            return static_cast<int>(DetailSlot::SpellCard);
        if (dynamic_cast<const CurrencyRewardAmount*>(reward) != nullptr)
            return static_cast<int>(DetailSlot::Currency);
        if (dynamic_cast<const Runtime::Rewards::HeroRewardAmount*>(reward) != nullptr)
            return static_cast<int>(DetailSlot::Hero);
        if (dynamic_cast<const Runtime::Rewards::UpgradeCardRewardAmount*>(reward) != nullptr)
            return static_cast<int>(DetailSlot::CardUpgrade);
        return -1;
    }

    void ChestRewardPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_AdRequestorService = context.ServiceLocator().Get<Runtime::IAdEventRequest>();
        m_RewardServiceFactory = context.ServiceLocator().Get<Runtime::Rewards::IRewardAmountServiceFactory>();
        // Emptied first, so a second Initialize does not list the panels twice and shift their
        // slots.
        m_RewardsDetails.clear();
        // The order in which panels are found becomes their slot number, which makes the order of
        // the child objects part of the contract with DetailSlotOf.
        for (RewardDetailEffects* panel : Owner()->GetComponentsInChildren<RewardDetailEffects>(true))
        {
            panel->Initialize(context);
            m_RewardsDetails.emplace_back(panel);
        }
        if (Rewards::ChestRewardsController* controller = RewardControler.Get())
        {
            controller->DetailProvider = this;
            controller->SumaryPanel = SummaryPanel;
            // A bare test stack has no reward views: the reveal then runs without pictures.
            const bool filed = !RewardPrefabs.Key().empty() && Engine::Catalog::Current().Contains(RewardPrefabs.Key());
            controller->RewardPrefabService = filed ? RewardPrefabs.Get() : nullptr;
        }
    }

    void ChestRewardPopup::DeInitialize()
    {
        for (const auto& panel : m_RewardsDetails)
            if (RewardDetailEffects* held = panel.Get())
                held->DeInitialize();
        // Takes back the pointer to this popup that Initialize gave the controller, so it no
        // longer asks for panels here.
        if (Rewards::ChestRewardsController* controller = RewardControler.Get())
            controller->DetailProvider = nullptr;
        // With the ad service gone, Init makes no doubling offer and DoubbleRewardClick returns
        // early.
        m_AdRequestorService = nullptr;
        m_RewardServiceFactory = nullptr;
    }

    Engine::Task<> ChestRewardPopup::OnSetupBeforeShow(ChestRewardScreenData data)
    {
        m_ChestData = std::move(data);
        // Reset here and not in Init, so one set-up leads to at most one grant even if OnShow runs
        // again.
        m_Granted = false;
        // An ad answer from an earlier showing is dropped before it clears this flag, so the flag
        // has to be cleared here or the button would stay dead.
        m_AdPending = false;
        // Makes older ad answers stale: one requested in showing 4 is ignored once showing 5 has
        // been set up.
        ++m_Showing;
        co_return;
    }

    void ChestRewardPopup::OnShow(bool)
    {
        // Copies the list but not the rewards in it, so amounts changed by DoubleReward are also
        // seen through m_ChestData.
        m_Rewards = m_ChestData.Rewards;
        if (Rewards::RewardSummaryPanel* summary = SummaryPanel.Get())
        {
            summary->Clear();
            summary->Owner()->SetActive(false);
        }
        Rewards::ChestRewardsController* controller = RewardControler.Get();
        if (controller != nullptr)
            controller->Clear(true);
        if (const auto* chest = m_ChestData.RewardGraphic)
        {
            // Remembered for DoubbleRewardClick, which picks the ad placement by it.
            m_RewardType = chest->Name();
            if (controller != nullptr)
                controller->SetRewards(m_Rewards, *chest);
        }
        else
        {
            m_RewardType = NoChestRewardType;
            if (controller != nullptr)
                controller->SetRewards(m_Rewards);
        }
        // No chest is drawn for rewards without one, nor for a chest without a picture.
        if (Engine::UI::Image* chest = controller != nullptr ? controller->ChestImage.Get() : nullptr)
            chest->Owner()->SetActive(m_ChestData.RewardGraphic != nullptr && chest->GetSprite() != nullptr);
        // Nothing to reveal: straight to the summary, so continue can close.
        if (controller != nullptr && m_Rewards.empty())
            controller->SkipClick();
        // Also grants the rewards, so the player has them from the moment the popup opens and not
        // only after pressing continue.
        Init();
        if (Engine::UI::Text* message = Message.Get())
            message->SetText(m_ChestData.LocalisedMessage);
    }

    void ChestRewardPopup::Init()
    {
        m_Collecting = false;
        // One increasable reward is enough for an offer; an empty list never gets one.
        bool increasable = false;
        for (const auto& reward : m_Rewards)
            increasable = increasable || (reward != nullptr && reward->IsIncreasable());
        // Asked in this order, so the ad service hears nothing of a showing that cannot double.
        m_DoublingOffered = m_ChestData.DoubleRewardsAvailable && increasable && m_AdRequestorService != nullptr &&
                            m_AdRequestorService->IsRewardedReady();
        // Called for a refused offer too, which hides the button and info left over from an
        // earlier showing.
        ShowDoubling(m_DoublingOffered);
        if (Rewards::RewardSummaryPanel* summary = SummaryPanel.Get())
            summary->SetCanDoubleRewards(m_DoublingOffered);
        if (m_DoublingOffered)
            if (auto* pictures = DoubleRewardCurrency.Get())
            {
                std::vector<Korvel::Framework::Components::Panels::GenericImagePanel::SpritePtr> graphics;
                // A reward that can grow but has no graphic gets no picture here.
                for (const auto& reward : m_Rewards)
                    if (reward != nullptr && reward->IsIncreasable())
                        if (const auto* graphic =
                                dynamic_cast<const Korvel::Framework::Core::Interfaces::IHaveGraphic*>(reward.get()))
                            graphics.push_back(graphic->Graphic());
                pictures->Create(graphics);
            }
        if (!m_ChestData.Claimed && !m_Granted)
        {
            // Set before the claim, so a nested call cannot grant the same rewards again.
            m_Granted = true;
            Runtime::Rewards::RewardGrant::ClaimAll(m_RewardServiceFactory, m_Rewards);
        }
    }

    void ChestRewardPopup::ShowDoubling(bool shown)
    {
        if (Engine::UI::Button* button = DoubleRewardButton.Get())
            button->Owner()->SetActive(shown);
        if (Engine::SceneObject* info = DoubleRewardInfo.Get())
            info->SetActive(shown);
    }

    void ChestRewardPopup::OnUpdate(float, bool)
    {
        if (Rewards::ChestRewardsController* controller = RewardControler.Get())
            controller->OnUpdate();
    }

    // Has a side effect: once the answer is yes, the detail panels are cancelled and parked again.
    // Without a controller there is no reveal to wait for.
    bool ChestRewardPopup::OnCanHideScreen(bool)
    {
        if (const Rewards::ChestRewardsController* controller = RewardControler.Get();
            controller != nullptr && !controller->Completed)
            return false;
        for (const auto& panel : m_RewardsDetails)
            if (RewardDetailEffects* held = panel.Get())
                Return(held);
        return true;
    }

    void ChestRewardPopup::Continue()
    {
        // Stays set until the next set-up: a second press would queue a second close, which
        // could reach the popup's next showing.
        if (m_Collecting)
            return;
        // Tested before m_Collecting is set, so a press that comes too early is ignored and the
        // button still works afterwards.
        if (const Rewards::ChestRewardsController* controller = RewardControler.Get();
            controller != nullptr && !controller->Completed)
            return;
        m_Collecting = true;
        Collect().Forget();
    }

    Engine::Task<> ChestRewardPopup::Collect()
    {
        // The popup may be destroyed while the claim is awaited. This reference shows whether it
        // still exists, and no member may be touched after the wait until it has been checked.
        const Engine::ObjectRef<ChestRewardPopup> self(this);
        if (Rewards::ChestRewardsController* controller = RewardControler.Get())
        {
            Engine::Task<> claim = controller->Claim();
            co_await claim;
        }
        if (self.Get() == nullptr)
            co_return;
        CloseScreen();
    }

    void ChestRewardPopup::DoubbleRewardClick()
    {
        if (!m_DoublingOffered || m_AdPending || m_AdRequestorService == nullptr)
            return;
        // Set before the request, because an answer arriving inside the call would clear it first
        // and it would then stay set.
        m_AdPending = true;
        // Gives "quest_double" for rewards without a chest and "chest_double" otherwise.
        const std::string placement = std::string(m_RewardType == NoChestRewardType ? "quest" : "chest") + "_double";
        const Engine::ObjectRef<ChestRewardPopup> self(this);
        const uint32_t showing = m_Showing;
        m_AdRequestorService->ShowRewarded(
            [self, showing](bool rewarded)
            {
                ChestRewardPopup* popup = self.Get();
                if (popup == nullptr || popup->m_Showing != showing)
                    return;
                // Cleared for an unrewarded ad as well, so the offer stays up and can be tried
                // again; a rewarded one withdraws it after one doubling.
                popup->m_AdPending = false;
                if (!rewarded)
                    return;
                popup->DoubleReward();
                popup->m_DoublingOffered = false;
                popup->ShowDoubling(false);
            },
            placement);
    }

    void ChestRewardPopup::DoubleReward()
    {
        for (const auto& reward : m_Rewards)
        {
            if (reward == nullptr || !reward->IsIncreasable() || IsCompetitionPoints(*reward))
                continue;
            // Claims the old amount a second time and only then raises the figure. A reward of 50
            // is claimed for another 50 and then shows 100; raising it first would claim 100 on
            // top of the first 50.
            Runtime::Rewards::RewardGrant::ClaimAll(m_RewardServiceFactory, {reward});
            // Doubled as a floating-point number so the product cannot overflow: 1500000000
            // becomes 2147483647 instead of wrapping around.
            reward->SetAmount(Engine::MathCs::SaturatingCast<int32_t>(2.0 * reward->Amount()));
        }
        if (Rewards::ChestRewardsController* controller = RewardControler.Get())
            controller->Refresh();
    }

    // Null means there is no panel for this reward: an unknown kind, fewer panels than slots, or a
    // panel that no longer exists. Callers have to allow for that.
    RewardDetailEffects* ChestRewardPopup::Get(const std::shared_ptr<IRewardAmount>& reward)
    {
        const int slot = DetailSlotOf(reward.get());
        if (slot < 0 || static_cast<size_t>(slot) >= m_RewardsDetails.size())
            return nullptr;
        return m_RewardsDetails[static_cast<size_t>(slot)].Get();
    }

    void ChestRewardPopup::Return(RewardDetailEffects* panel)
    {
        if (panel == nullptr)
            return;
        panel->Cancel();
        // Panels go under the parent of DeatilEffects, beside it and not into it. Without that
        // parent the panel stays where it is but is still hidden.
        Engine::SceneObject* park = DeatilEffects.Get() != nullptr ? DeatilEffects->Parent() : nullptr;
        if (park != nullptr)
            panel->Owner()->SetParent(park);
        panel->Owner()->SetActive(false);
    }
} // namespace Scripts::Runtime::Screens::Popups
