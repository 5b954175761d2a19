/*
 * Shows how long the current hero's army still needs to heal and handles the ways to cut that
 * short: a rewarded video, a free refill or payment, and the auto-heal purchase. Initialize finds
 * the services and wires the buttons; OnSetupBeforeShow then picks the timer of the unit that will
 * be whole last and follows it. That timer's events drive the countdown text and fill, while
 * Refresh, run from OnUpdate, polls the same timer to choose buttons and price. Answers that
 * arrive late are checked against a cancellation token that Initialize renews.
 */
#include "game/PreFightPopup/ArmyHealingPanel.h"

#include "engine/core/DescribeException.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/Guard.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/IArmyAutoHeal.h"
#include "game/Player/IGameSessionService.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Settings/AutoHealSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/ShopScreen/ShopScreen.h"

#include <algorithm>
#include <exception>

namespace Scripts::Screens::PreFightPopup
{
    namespace
    {
        using Korvel::Framework::Core::Helpers::DateTimeHelper;
        using Korvel::Framework::Logging::LoggingConfiguration;
        using Scripts::Runtime::Player::HealthTimerUpdateParams;
        using Scripts::Runtime::Player::UnitHealingTimer;

        const Engine::Color Unaffordable{1, 0, 0, 1};

        // Refresh sets the same states on every update, so SetActive is called only on a real
        // change. A null object is skipped.
        void SetShown(Engine::SceneObject* object, bool shown)
        {
            if (object != nullptr && object->ActiveSelf() != shown)
                object->SetActive(shown);
        }

        // Overload resolution prefers this to the template below for scene object references,
        // which are switched directly rather than through an owner.
        void SetShown(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown)
        {
            SetShown(object.Get(), shown);
        }

        // Switches the whole object the view sits on, not just the component. An unset reference
        // does nothing, so a layout may leave parts out.
        template <typename T> void SetShown(const Engine::ObjectRef<T>& view, bool shown)
        {
            if (T* target = view.Get())
                SetShown(target->Owner(), shown);
        }

        void SetText(const Engine::ObjectRef<Engine::UI::Text>& label, std::string text)
        {
            if (Engine::UI::Text* target = label.Get())
                target->SetText(std::move(text));
        }

        std::string Countdown(Engine::TimeSpan left)
        {
            return DateTimeHelper::FormatTimeIntervalCountdown(left, true, false);
        }

    } // namespace

    void ArmyHealingPanel::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        using Korvel::Framework::Core::Guard;
        auto& locator = context.ServiceLocator();
        m_PlayerArmy = locator.Get<Scripts::Runtime::Player::IPlayerArmy>();
        m_PlayerHeroes = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_GameSession = locator.Get<Scripts::Runtime::Player::IGameSessionService>();
        m_Wallet = locator.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        m_Ads = locator.Get<Scripts::Runtime::IAdEventRequest>();
        m_AutoHeal = locator.Get<Scripts::Runtime::Map::IArmyAutoHeal>();
        // A missing service stops the initialisation here, before any button is wired, so the
        // click handlers can rely on the services found above.
        Guard::ThrowIfNull(m_PlayerArmy, "IPlayerArmy", __FILE__, __LINE__);
        Guard::ThrowIfNull(m_PlayerHeroes, "IPlayerHeroes", __FILE__, __LINE__);
        Guard::ThrowIfNull(m_GameSession, "IGameSessionService", __FILE__, __LINE__);
        Guard::ThrowIfNull(m_Wallet, "ICurrencyInventory", __FILE__, __LINE__);
        Guard::ThrowIfNull(m_Ads, "IAdEventRequest", __FILE__, __LINE__);
        Guard::ThrowIfNull(m_AutoHeal, "IArmyAutoHeal", __FILE__, __LINE__);
        // Settings that are already set are kept. The cast gives null when the settings object has
        // another type, and ShowAutoHealOffer then shows the offer without product and price.
        if (m_AutoHealSettings == nullptr)
            m_AutoHealSettings = dynamic_cast<Scripts::Runtime::Settings::AutoHealSettings*>(
                Scripts::Runtime::Settings::SettingsManager::AutoHealSettings());
        // Answers to what was asked before are not for this initialisation.
        m_Initialised->Cancel();
        *m_Initialised = Engine::CancellationTokenSource();
        AttachButtons();
    }

    void ArmyHealingPanel::DeInitialize()
    {
        // Buttons and timer are released before the token is cancelled; after that, a video or
        // purchase still under way can no longer heal through this panel.
        DetachButtons();
        StopListening();
        m_Initialised->Cancel();
    }

    void ArmyHealingPanel::OnDestroy()
    {
        // The timer is shared and can outlive the panel, so the handlers bound to this object must
        // come off before it goes.
        StopListening();
        m_Initialised->Cancel();
    }

    void ArmyHealingPanel::AttachButtons()
    {
        // The flag keeps a second Initialize without a DeInitialize between from adding the
        // handlers twice, which would make one click heal or pay twice.
        if (*m_Attached)
            return;
        *m_Attached = true;
        if (auto* button = AutoHealOfferButton.Get())
            button->onClick.AddListener({this, &ArmyHealingPanel::AutoHealOfferClick});
        if (auto* button = VideoHealButton.Get())
            button->onClick.AddListener({this, &ArmyHealingPanel::ReviveClick});
        if (auto* button = CurrencyHealButton.Get())
            button->onClick.AddListener({this, &ArmyHealingPanel::HealAllClick});
    }

    void ArmyHealingPanel::DetachButtons()
    {
        if (!*m_Attached)
            return;
        *m_Attached = false;
        // Each removal has to name the same object and method pair that AttachButtons added, or
        // the handler would stay on the button.
        if (auto* button = AutoHealOfferButton.Get())
            button->onClick.RemoveListener({this, &ArmyHealingPanel::AutoHealOfferClick});
        if (auto* button = VideoHealButton.Get())
            button->onClick.RemoveListener({this, &ArmyHealingPanel::ReviveClick});
        if (auto* button = CurrencyHealButton.Get())
            button->onClick.RemoveListener({this, &ArmyHealingPanel::HealAllClick});
    }

    Engine::Task<> ArmyHealingPanel::OnSetupBeforeShow()
    {
        // Lets go of the timer from an earlier show first; otherwise the panel would follow two
        // timers at once. The two flags are cleared with it, so neither an unanswered video nor an
        // expired timer carries over into this show.
        StopListening();
        *m_HealPending = false;
        *m_ArmyWhole = false;
        // Starts from the layout of a healing army, with the plain fight button hidden. This also
        // brings back TimerLabel and HealPanel, which TimerExpired hides.
        SetShown(CurrencyHealButton, true);
        SetShown(VideoHealButton, true);
        SetShown(FightAnywayButton, true);
        SetShown(TimerLabel, true);
        SetShown(HealPanel, true);
        SetShown(FightButton, false);
        SetShown(AutoHealOfferButton, false);
        SetShown(AutoHealActiveObject, false);
        SetText(FullyHealedTimer, "");
        *m_FreeLocalization = Korvel::Framework::Core::Localization::Terms::TextOrTerm(FreeTerm);
        // Dropped before the service check, so a panel without services does not keep the timer of
        // an earlier hero.
        m_LatestHealedUnit->reset();
        if (m_PlayerArmy == nullptr)
            return Engine::Task<>::CompletedTask();
        *m_LatestHealedUnit = m_PlayerArmy->Healing().GetLastToBeHealedTimer(HeroArmy());
        // No timer means that no unit is healing: there is nothing to follow, and Refresh treats
        // the missing timer as zero time left.
        if (*m_LatestHealedUnit != nullptr)
        {
            Listen(*m_LatestHealedUnit);
            Refresh();
        }
        return Engine::Task<>::CompletedTask();
    }

    void ArmyHealingPanel::OnUpdate(float, bool)
    {
        Refresh();
    }

    void ArmyHealingPanel::OnHide(bool, bool)
    {
        // Only the event handlers come off; the next OnSetupBeforeShow looks up a timer again and
        // subscribes anew.
        StopListening();
    }

    // Looked up afresh on each call, so a heal applies to the hero who is current at that moment.
    // Without a service, hero or units the result is an empty army.
    ArmyHealingPanel::Stacks ArmyHealingPanel::HeroArmy() const
    {
        const auto* hero = m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        if (hero == nullptr || hero->Units == nullptr)
            return {};
        return hero->Units->Army();
    }

    void ArmyHealingPanel::Refresh()
    {
        if (m_PlayerArmy == nullptr || m_AutoHeal == nullptr)
            return;
        const auto& timer = *m_LatestHealedUnit;
        // A followed timer that ran out means a whole army, even when it ran out early (a heal).
        const double left =
            timer != nullptr && !*m_ArmyWhole ? std::max(0.0, timer->TimeRemaining().TotalSeconds()) : 0.0;
        // Time left is clamped at zero, so a timer at -0.5 seconds counts as done, while 0.5
        // seconds still counts as healing.
        const bool healing = left > 0;
        if (healing)
        {
            const Stacks army = HeroArmy();
            auto& healingService = m_PlayerArmy->Healing();
            const auto cost = healingService.GetArmyHealCost(army);
            const auto* currency = cost.Currency.Get();
            if (auto* icon = HealAllButtonCurrencyIcon.Get())
            {
                Engine::SpriteAsset* sprite = currency != nullptr ? currency->Icon.Get() : nullptr;
                icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
            }
            // Either reason makes the heal free, in line with HealAllClick. With one free refill
            // left, a cost of 40 is shown as the free text in white.
            const bool free = m_GameSession->Session().FreeRefils > 0 || healingService.IsHealedForFree(army);
            if (auto* price = HealAllButtonCost.Get())
            {
                if (free)
                {
                    price->SetText(*m_FreeLocalization);
                    price->SetColor(Engine::Color::White());
                }
                else
                {
                    price->SetText(Engine::Text::NumberFormat::Format(static_cast<int64_t>(cost.Value), "D",
                                                                      Engine::Text::Culture::Invariant(), 32));
                    // A cost that names no currency is shown as unaffordable without asking the
                    // wallet; HealAllClick refuses such a cost as well.
                    const bool affordable = currency != nullptr && m_Wallet->HasEnough(cost, std::nullopt);
                    price->SetColor(affordable ? Engine::Color::White() : Unaffordable);
                }
            }
        }
        // Exactly one of the two fight buttons shows: fight-anyway while units heal, fight once
        // they are done. This is the base state, which the auto-heal branches below adjust, so it
        // has to be set first.
        SetShown(HealPanel, healing);
        SetShown(CurrencyHealButton, healing);
        SetShown(VideoHealButton, healing);
        SetShown(FightAnywayButton, healing);
        SetShown(FightButton, !healing);

        // Active auto-heal is tested before the offer, so a player who already has it is not
        // offered it again.
        if (m_AutoHeal->IsAutoHealActive())
        {
            ShowAutoHealActive();
            return;
        }
        // The offer needs an army that is still healing; the service then decides from the seconds
        // left.
        if (healing && m_AutoHeal->ShouldShowOffer(left))
        {
            ShowAutoHealOffer();
            return;
        }
        SetShown(AutoHealOfferButton, false);
        SetShown(AutoHealActiveObject, false);
    }

    void ArmyHealingPanel::ShowAutoHealActive()
    {
        // Overrides what Refresh has just set: under active auto-heal the plain fight button shows
        // even while units still have time left, and the other ways to heal are hidden.
        SetShown(HealPanel, false);
        SetShown(CurrencyHealButton, false);
        SetShown(VideoHealButton, false);
        SetShown(FightAnywayButton, false);
        SetShown(FightButton, true);
        SetShown(AutoHealActiveObject, true);
        SetShown(AutoHealOfferButton, false);
        SetText(AutoHealActiveTimer, Countdown(m_AutoHeal->GetAutoHealTimeRemaining()));
    }

    void ArmyHealingPanel::ShowAutoHealOffer()
    {
        // The button appears even without settings or product; only the product display and the
        // price text depend on them.
        SetShown(AutoHealOfferButton, true);
        if (m_AutoHealSettings == nullptr)
            return;
        Korvel::Framework::Shop::ShopProduct* product = m_AutoHealSettings->InAppProduct.Get();
        if (product == nullptr)
            return;
        product->ShowProduct(OfferPlacement);
        SetText(AutoHealProductCost, product->PriceString());
    }

    // Remembers the timer in m_Listened so that StopListening detaches from the very object
    // subscribed to here, even after m_LatestHealedUnit has been reset or replaced.
    void ArmyHealingPanel::Listen(const std::shared_ptr<UnitHealingTimer>& timer)
    {
        timer->OnTimerUpdate().Add({this, &ArmyHealingPanel::TimerUpdated});
        timer->OnTimerExpired().Add({this, &ArmyHealingPanel::TimerExpired});
        *m_Listened = timer;
    }

    void ArmyHealingPanel::StopListening()
    {
        // The local copy keeps the timer alive while the handlers come off. With nothing followed
        // this is a no-op, so it can be called repeatedly.
        if (const auto timer = *m_Listened)
        {
            timer->OnTimerUpdate().Remove({this, &ArmyHealingPanel::TimerUpdated});
            timer->OnTimerExpired().Remove({this, &ArmyHealingPanel::TimerExpired});
        }
        m_Listened->reset();
    }

    void ArmyHealingPanel::TimerUpdated(UnitHealingTimer&, const HealthTimerUpdateParams& update)
    {
        SetText(FullyHealedTimer, Countdown(update.Reaminig));
        if (auto* fill = FulleHealedFill.Get())
            fill->SetFillAmount(update.FullyHealedPortion);
    }

    void ArmyHealingPanel::TimerExpired(Scripts::Runtime::Timers::ITimer&, Engine::TimeSpan)
    {
        *m_ArmyWhole = true;
        // A full bar is 1. The fill is set here because an early expiry, such as after a heal, can
        // leave the last update's portion below that. The buttons follow at the next Refresh,
        // which reads m_ArmyWhole.
        if (auto* fill = FulleHealedFill.Get())
            fill->SetFillAmount(1);
        SetText(FullyHealedTimer, Korvel::Framework::Core::Localization::Terms::TextOrTerm(ArmyFullTerm));
        SetShown(TimerLabel, false);
        SetShown(HealPanel, false);
    }

    // Shared end of the video and auto-heal paths: no payment is taken here, and OnArmyHealed is
    // raised after the heal so that listeners see the healed army.
    void ArmyHealingPanel::HealAll()
    {
        m_PlayerArmy->Healing().HealArmy(HeroArmy());
        OnArmyHealed.Invoke();
    }

    void ArmyHealingPanel::ReviveClick()
    {
        // A video or auto-heal purchase that is still unanswered blocks a second request; both
        // share m_HealPending.
        if (m_PlayerArmy == nullptr || *m_HealPending)
            return;
        // An army that heals for free needs no video, so the heal happens at once.
        if (m_PlayerArmy->Healing().IsHealedForFree(HeroArmy()))
        {
            HealAll();
            return;
        }
        *m_HealPending = true;
        // The answer may come after the panel is destroyed or initialised again. The object
        // reference covers the first case; the token, taken at the click, covers the second.
        const Engine::ObjectRef<ArmyHealingPanel> self(this);
        const Engine::CancellationToken initialised = m_Initialised->Token();
        m_Ads->ShowRewarded(
            [self, initialised](bool rewarded)
            {
                ArmyHealingPanel* panel = self.Get();
                if (panel == nullptr || initialised.IsCancellationRequested())
                    return;
                *panel->m_HealPending = false;
                // The pending flag is cleared with or without a reward, so a player who broke off
                // the video can ask for another.
                if (rewarded)
                    panel->HealAll();
            },
            HealPlacement);
    }

    void ArmyHealingPanel::HealAllClick()
    {
        if (m_PlayerArmy == nullptr)
            return;
        const Stacks army = HeroArmy();
        auto& healing = m_PlayerArmy->Healing();
        // The cheapest way comes first: a free heal, then a free refill, then the wallet. An army
        // that heals for free therefore uses up no refill.
        if (healing.IsHealedForFree(army))
        {
            healing.HealArmy(army);
            return;
        }
        auto& session = m_GameSession->Session();
        if (session.FreeRefils < 1)
        {
            const auto cost = healing.GetArmyHealCost(army);
            if (cost.Currency.Get() == nullptr)
            {
                LoggingConfiguration::GetLogger<ArmyHealingPanel>().Warning(
                    "The army heal cannot be paid for: its cost names no currency.");
                return;
            }
            // This path goes through TryToHealArmy instead of HealArmy, which the free paths use.
            // When the wallet falls short, nothing is healed and the player is taken to the shop.
            if (m_Wallet->HasEnough(cost, std::string(HealPlacement)))
                healing.TryToHealArmy(army);
            else
                GoToShopAsync(cost).Forget();
            return;
        }
        // Reached with at least one refill, so the count cannot drop below zero: 2 becomes 1, and
        // 1 becomes 0, after which the next heal has a price.
        session.FreeRefils -= 1;
        healing.HealArmy(army);
    }

    void ArmyHealingPanel::AutoHealOfferClick()
    {
        if (m_AutoHeal == nullptr || *m_HealPending)
            return;
        BuyAutoHealAsync().Forget();
    }

    Engine::Task<> ArmyHealingPanel::BuyAutoHealAsync()
    {
        *m_HealPending = true;
        // Copied before the wait, because Initialize replaces the source: reading m_Initialised
        // afterwards would give the new, uncancelled token.
        const Engine::CancellationToken initialised = m_Initialised->Token();
        bool bought = false;
        std::exception_ptr failure;
        try
        {
            bought = co_await m_AutoHeal->TryToBuyOffer();
        }
        catch (...)
        {
            // The task is started with Forget, so no caller handles a failure. It is caught here,
            // logged, and treated as not bought, since the flag stays false.
            failure = std::current_exception();
        }
        if (failure != nullptr)
            LoggingConfiguration::GetLogger<ArmyHealingPanel>().Error("The auto-heal purchase failed: {}",
                                                                      Engine::DescribeException(failure));
        // Checked before any member is touched, as the panel may have been destroyed during the
        // wait.
        if (initialised.IsCancellationRequested())
            co_return;
        *m_HealPending = false;
        if (bought)
            HealAll();
    }

    // The cost is taken by value, so the coroutine has its own copy after HealAllClick has
    // returned.
    Engine::Task<> ArmyHealingPanel::GoToShopAsync(Korvel::Framework::Currencies::CurrencyChange cost)
    {
        auto* provider = GetWidgetProvider();
        auto* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        if (holder == nullptr)
        {
            LoggingConfiguration::GetLogger<ArmyHealingPanel>().Warning(
                "The shop cannot be opened: the healing panel is not on a shown screen.");
            co_return;
        }
        const Engine::CancellationToken initialised = m_Initialised->Token();
        Scripts::Runtime::Shop::ShopScreen* shop = nullptr;
        std::exception_ptr failure;
        try
        {
            shop = co_await holder->Show(Scripts::Runtime::Shop::ShopScreen::ID, true)->WaitForShow();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (failure != nullptr)
        {
            LoggingConfiguration::GetLogger<ArmyHealingPanel>().Warning(
                "The shop could not be shown; the pre-fight popup stays: {}", Engine::DescribeException(failure));
            co_return;
        }
        // The panel was released or initialised anew while the shop was opening, so the popup is
        // neither scrolled for nor closed on its behalf.
        if (initialised.IsCancellationRequested())
            co_return;
        if (shop == nullptr)
        {
            LoggingConfiguration::GetLogger<ArmyHealingPanel>().Warning(
                "The shop could not be shown; the pre-fight popup stays.");
            co_return;
        }
        if (const auto* currency = cost.Currency.Get())
            shop->ScrollToCurrency(*currency);
        // Closing comes last: every failure above returns earlier and leaves the player on the
        // popup rather than with no screen.
        provider->CloseParentScreen();
    }
} // namespace Scripts::Screens::PreFightPopup
