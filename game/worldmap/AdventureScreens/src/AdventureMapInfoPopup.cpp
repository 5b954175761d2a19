/*
 * Runs the popup that shows the current adventure, the button that opens it and a widget that
 * counts down the adventure's time. Before the popup is shown, Build lays out the run's perks,
 * waits for the map details, then adds the playable factions and the highest arena; OnCleanUp
 * destroys the cards and icons made on the way. Cards and icons are copies of hidden templates
 * that BuildTemplate puts on the panel. The timer widget subscribes to the adventure's timer when
 * shown and unsubscribes when hidden.
 */
#include "game/AdventureScreens/AdventureMapInfoPopup.h"

#include "AdventureTemplateParts.h"
#include "PerkCardTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Adventure/IPerksService.h"
#include "game/AdventureScreens/AdventureMapDetails.h"
#include "game/AdventureScreens/AdventurePerkVisual.h"
#include "game/AdventureScreens/AdventurePerkVisualAnimated.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/Perk.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Timers/ITimer.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/UnitBuffTemplate.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace Scripts::Runtime::AdventureScreens
{
    namespace
    {
        // A perk without a fraction counts as 0, so it sorts ahead of perks with positive ids.
        int32_t FractionOf(const Settings::Perk& perk)
        {
            return perk.Fraction != nullptr ? perk.Fraction->Id() : 0;
        }

        // A perk without a rarity counts as 0, so it sorts behind those with a positive rarity in
        // the same fraction.
        int32_t RarityOf(const Settings::Perk& perk)
        {
            return perk.Rarity != nullptr ? perk.Rarity->Value : 0;
        }

        // Looks just at which stat the buff changes, not at the size or sign of the change. A perk
        // without a buff template gives false.
        bool RaisesDamage(const Settings::Perk& perk)
        {
            return perk.BuffTemplate != nullptr && perk.BuffTemplate->ModifyStatType == Units::UnitStatType::Damage;
        }
    } // namespace

    // Orders by fraction id ascending, then by rarity descending, then puts damage perks first;
    // perks equal in all three keep their given order because the sort is stable. For example,
    // (fraction 2, rarity 3), (1, 1), (1, 4) becomes (1, 4), (1, 1), (2, 3). The comparison
    // dereferences both perks, so the list must hold no null; Setup filters them out beforehand.
    InfoPerksPanel::PerkList InfoPerksPanel::Sorted(PerkList perks)
    {
        std::stable_sort(perks.begin(), perks.end(),
                         [](const std::shared_ptr<Settings::Perk>& a, const std::shared_ptr<Settings::Perk>& b)
                         {
                             if (FractionOf(*a) != FractionOf(*b))
                                 return FractionOf(*a) < FractionOf(*b);
                             if (RarityOf(*a) != RarityOf(*b))
                                 return RarityOf(*a) > RarityOf(*b);
                             return RaisesDamage(*a) && !RaisesDamage(*b);
                         });
        return perks;
    }

    // Adds one card per perk to the cards already there. CleanUp has to run between two calls, or
    // the earlier cards stay in the row beside the new ones.
    void InfoPerksPanel::Setup(const PerkList& perks)
    {
        PerkList shown;
        for (const auto& perk : perks)
            if (perk != nullptr)
                shown.push_back(perk);
        for (const auto& perk : Sorted(std::move(shown)))
        {
            AdventurePerkVisual* view = Engine::Instantiate(m_PerkVisualPrefab.Get(), m_Container.Get());
            if (view == nullptr)
                continue;
            // The template card is inactive, so its copy has to be switched on.
            view->Owner()->SetActive(true);
            view->Setup(*perk);
            // The run's perks are known: their cards lie face up.
            if (auto* animated = view->Owner()->GetComponent<AdventurePerkVisualAnimated>())
                animated->ForceUncover();
            m_PerkVisuals->emplace_back(view);
        }
    }

    // Destroys the cards made by Setup and forgets them. A card that is already gone gives null
    // from Get and is skipped.
    void InfoPerksPanel::CleanUp()
    {
        for (const auto& view : *m_PerkVisuals)
            if (AdventurePerkVisual* visual = view.Get())
                Engine::Destroy(visual->Owner());
        m_PerkVisuals->clear();
    }

    // Fetches the services that the later steps read. OnSetupBeforeShow insists on the perks and
    // adventure services, while the other two may be absent: without the card service no faction
    // counts as owned, and without the battle progress service the arena reads 0.
    void AdventureMapInfoPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& services = context.ServiceLocator();
        m_PerksService = services.Get<Adventure::IPerksService>();
        m_AdventureService = services.Get<Adventure::IAdventureService>();
        m_ZelvanUnitCardService = services.Get<Cards::Units::IZelvanUnitCardService>();
        m_BattleProgressService = services.Get<Arena::IBattleProgressService>();
    }

    // This is a plain function that returns Build's task, not a coroutine, so the exception
    // reaches the caller at the call itself and not through the task.
    Engine::Task<> AdventureMapInfoPopup::OnSetupBeforeShow()
    {
        if (m_PerksService == nullptr || m_AdventureService == nullptr)
            throw std::logic_error("AdventureMapInfoPopup is not initialized");
        return Build(this);
    }

    // Takes a reference object in place of using this, because the popup can be destroyed while
    // the coroutine waits.
    Engine::Task<> AdventureMapInfoPopup::Build(Engine::ObjectRef<AdventureMapInfoPopup> self)
    {
        AdventureMapInfoPopup* popup = self.Get();
        if (InfoPerksPanel* perks = popup->m_InfoPerksPanel.Get())
            perks->Setup(popup->m_PerksService->GetCurrentPerks());
        if (AdventureMapDetails* details = popup->m_AdventureMapDetails.Get())
            co_await details->UpdateDetails(*popup->m_AdventureService);
        // The pointer from before the wait may be stale by now, so it is fetched again, and a
        // popup that is gone ends the work quietly.
        popup = self.Get();
        if (popup == nullptr)
            co_return;
        popup->ShowPlayableFractions();
        if (Engine::UI::Text* arena = popup->m_ArenaNumberText.Get(); arena != nullptr)
            arena->SetText(std::to_string(
                popup->m_BattleProgressService != nullptr ? popup->m_BattleProgressService->MaxArenaReached() : 0));
    }

    // Shows an icon for each fraction in the perk settings that the player has an unlocked card of
    // and that the adventure does not restrict. With settings 1, 2, 3, 4, owned 1, 2, 3 and
    // restricted 2, the icons are 1 and 3, in the order of the settings.
    void AdventureMapInfoPopup::ShowPlayableFractions()
    {
        // Several cards can share a fraction; the set keeps each id once.
        std::set<int32_t> owned;
        if (m_ZelvanUnitCardService != nullptr)
            for (const auto& card : m_ZelvanUnitCardService->GetUnlockedCards())
                owned.insert(card.FractionId());
        std::set<int32_t> restricted;
        for (const auto& fraction : m_AdventureService->GetRestrictedFractions())
            if (fraction != nullptr)
                restricted.insert(fraction->Id());
        Engine::UI::Image* prefab = m_PlayableFractionPrefab.Get();
        if (prefab == nullptr)
            return;
        // The template itself must stay out of sight; each copy is switched on separately below.
        prefab->Owner()->SetActive(false);
        // The cast also gives null when there are no settings, and then no icons are made.
        const auto* perks = dynamic_cast<const Settings::PerksSettings*>(Settings::SettingsManager::PerksSettings());
        if (perks == nullptr)
            return;
        for (const auto& fraction : perks->PerkFractions)
        {
            if (!fraction || owned.count(fraction->Id()) == 0 || restricted.count(fraction->Id()) != 0)
                continue;
            Engine::UI::Image* icon = Engine::Instantiate(prefab, m_PlayableFractionsContainer.Get());
            icon->Owner()->SetActive(true);
            icon->SetSprite(fraction->Icon());
            // Remembered so that OnCleanUp can destroy it; otherwise the next showing would add a
            // second set of icons.
            m_PlayableFractionImages->emplace_back(icon->Owner());
        }
    }

    // Undoes what Build created, so that the popup can be set up again from empty rows. The base
    // class cleans up last, after the popup's own objects are gone.
    void AdventureMapInfoPopup::OnCleanUp()
    {
        if (InfoPerksPanel* perks = m_InfoPerksPanel.Get())
            perks->CleanUp();
        for (const auto& image : *m_PlayableFractionImages)
            if (Engine::SceneObject* object = image.Get())
                Engine::DestroyNow(object);
        m_PlayableFractionImages->clear();
        ScreenView::OnCleanUp();
    }

    Engine::SceneObject* AdventureMapInfoPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("AdventureMapInfoPopup");
        auto* popup = Screens::AddPopupOverCanvas<AdventureMapInfoPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.04f, 0.1f}, {0.96f, 0.9f}, TemplateParts::PanelColor)->Owner();
        Screens::TemplateLabel(panel, "Caption", "Adventure", 36, {0, 0.91f}, {1, 0.99f})
            ->SetColor(TemplateParts::Gold);
        popup->m_AdventureMapDetails = TemplateParts::MapDetails(panel, {0.04f, 0.62f}, {0.96f, 0.9f});

        Screens::TemplateLabel(panel, "PerksCaption", "Your perks", 24, {0.04f, 0.55f}, {0.96f, 0.61f});
        Engine::SceneObject* perks = Engine::SceneObject::Create("Perks", panel);
        Screens::Stretch(perks, {0.04f, 0.33f}, {0.96f, 0.55f});
        auto* row = perks->AddComponent<Engine::UI::HorizontalLayout>();
        row->SetSpacing(8);
        row->SetChildControlWidth(true);
        row->SetChildControlHeight(true);
        // Without forced expansion the cards keep their preferred width and stand together in the
        // centre, even when there are few of them.
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(true);
        row->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
        auto* perksPanel = perks->AddComponent<InfoPerksPanel>();
        perksPanel->m_Container = perks;
        // The template card hangs on the panel and not in the row, so the layout does not reserve
        // a place for it. Its anchors matter little, as the row sizes the copies.
        AdventurePerkVisualAnimated* card = BuildPerkCard(panel, "PerkCard", {0, 0}, {0.2f, 0.2f});
        // The row sizes the cards: each as wide as this, as high as the row.
        card->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(150);
        card->Owner()->SetActive(false);
        // The prefab is the card's AdventurePerkVisual, the type that InfoPerksPanel::Setup copies
        // and fills; the animated part is found again on the copy through GetComponent.
        perksPanel->m_PerkVisualPrefab = card->m_AdventurePerkVisual.Get();
        popup->m_InfoPerksPanel = perksPanel;

        Screens::TemplateLabel(panel, "FactionsCaption", "Playable factions", 24, {0.04f, 0.26f}, {0.96f, 0.32f});
        Engine::SceneObject* factions = Engine::SceneObject::Create("PlayableFactions", panel);
        Screens::Stretch(factions, {0.1f, 0.18f}, {0.9f, 0.26f});
        auto* factionRow = factions->AddComponent<Engine::UI::HorizontalLayout>();
        factionRow->SetSpacing(8);
        factionRow->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
        // The row sets the icons' height but leaves their width alone, unlike the perk row, which
        // controls both.
        factionRow->SetChildControlWidth(false);
        factionRow->SetChildControlHeight(true);
        popup->m_PlayableFractionsContainer = factions;
        Engine::UI::Image* faction =
            Screens::TemplateBox(panel, "FactionIcon", {0, 0}, {0.1f, 0.07f}, Engine::Color::White());
        faction->SetPreserveAspect(true);
        faction->SetRaycastTarget(false);
        faction->Owner()->SetActive(false);
        popup->m_PlayableFractionPrefab = faction;

        Screens::TemplateLabel(panel, "ArenaCaption", "Highest arena", 24, {0.04f, 0.11f}, {0.6f, 0.17f});
        popup->m_ArenaNumberText = Screens::TemplateLabel(panel, "Arena", "", 28, {0.6f, 0.11f}, {0.96f, 0.17f});
        popup->m_ArenaNumberText->SetColor(TemplateParts::Gold);
        Engine::UI::Button* close =
            TemplateParts::Button(panel, "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.09f}, TemplateParts::Accent);
        close->onClick.Bind(popup, &AdventureMapInfoPopup::CloseClick);
        popup->CloseButton = close;
        return root;
    }

    // Reaches the screen holder through the widget provider. If either is missing the button
    // cannot open anything, and it throws instead of ignoring the click.
    void AdventureMapInfoButton::OnClicked()
    {
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        Korvel::Framework::Screens::IScreenHolder* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("AdventureMapInfoButton is on no screen");
        holder->Show(AdventureMapInfoPopup::ID, true);
    }

    void AdventureTimerWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_AdventureService = context.ServiceLocator().Get<Adventure::IAdventureService>();
    }

    // Adds or removes the three handlers on the timer held at the moment, and does nothing when
    // there is none. The delegates are built anew on each call, so removal relies on two delegates
    // with the same object and method being equal.
    void AdventureTimerWidget::Listen(bool on)
    {
        Timers::ITimer* timer = m_Timer->get();
        if (timer == nullptr)
            return;
        const Engine::Delegate<void(Timers::ITimer&, Engine::TimeSpan)> updated(this, &AdventureTimerWidget::OnUpdated);
        const Engine::Delegate<void(Timers::ITimer&, Engine::TimeSpan)> expired(this, &AdventureTimerWidget::OnExpired);
        const Engine::Delegate<void(Timers::ITimer&)> canceled(this, &AdventureTimerWidget::OnCanceled);
        if (on)
        {
            timer->OnRemainingTimeUpdate().Add(updated);
            timer->OnTimerExpired().Add(expired);
            timer->OnTimerCanceled().Add(canceled);
            return;
        }
        timer->OnRemainingTimeUpdate().Remove(updated);
        timer->OnTimerExpired().Remove(expired);
        timer->OnTimerCanceled().Remove(canceled);
    }

    // Picks up the current timer on each showing, since the service may hand out another one than
    // last time. Without a service the timer part is skipped, but the base class is still told.
    void AdventureTimerWidget::OnShow(bool isOnTop)
    {
        if (Adventure::IAdventureService* adventure = *m_AdventureService)
        {
            // Handlers come off the old timer before it is replaced, because Listen knows just the
            // one in m_Timer. This also keeps a second OnShow without an OnHide from subscribing
            // twice.
            Listen(false);
            *m_Timer = adventure->GetAdventureTimer();
            Listen(true);
            if (Timers::ITimer* timer = m_Timer->get())
            {
                // Sets the state at once, so the widget does not show an old time until the
                // timer's next update.
                const Engine::TimeSpan remaining = timer->TimeRemaining();
                UpdateTimerActive(timer->Running() && remaining.Ticks() > 0);
                UpdateTime(remaining);
            }
        }
        ScreenWidget::OnShow(isOnTop);
    }

    void AdventureTimerWidget::OnHide(bool stayOnStack, bool isOnTop)
    {
        Listen(false);
        ScreenWidget::OnHide(stayOnStack, isOnTop);
    }

    void AdventureTimerWidget::OnUpdated(Timers::ITimer& timer, Engine::TimeSpan remaining)
    {
        // A timer that still runs but has no time left hides the widget here, without waiting for
        // the expiry event.
        UpdateTimerActive(timer.Running() && remaining.Ticks() > 0);
        UpdateTime(remaining);
    }

    void AdventureTimerWidget::OnExpired(Timers::ITimer& timer, Engine::TimeSpan remaining)
    {
        (void)timer;
        (void)remaining;
        UpdateTimerActive(false);
    }

    void AdventureTimerWidget::OnCanceled(Timers::ITimer& timer)
    {
        (void)timer;
        UpdateTimerActive(false);
    }

    // Switches the widget's whole object, not just the text.
    void AdventureTimerWidget::UpdateTimerActive(bool active)
    {
        Owner()->SetActive(active);
    }

    void AdventureTimerWidget::UpdateTime(Engine::TimeSpan remaining)
    {
        if (Engine::UI::Text* text = m_RemainingTimeText.Get())
            text->SetText(Format(remaining, m_FormatWithColons));
    }

    // Without colons the text comes from the shared countdown helper. With colons each part has at
    // least two digits, so 5 minutes and 7 seconds give 00:05:07, and for more than a day the
    // number of days goes in front: 1 day, 2 hours, 3 minutes and 4 seconds give 1d 02:03:04.
    std::string AdventureTimerWidget::Format(Engine::TimeSpan remaining, bool withColons)
    {
        if (!withColons)
            return Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(remaining, true,
                                                                                                 false);
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(),
                      remaining.Seconds());
        if (remaining.Ticks() > Engine::TimeSpan::TicksPerDay)
            return std::to_string(remaining.Days()) + "d " + clock;
        return clock;
    }
} // namespace Scripts::Runtime::AdventureScreens
