/*
 * Runs the tutorial steps that point at widgets on the card screen: a step looks its widget up on
 * the live screen, frames it on the shared tutorial overlay and, on a tap, carries out the
 * matching press in code and completes. Steps started through CardSelectionBase::OnStart restore
 * the overlay's dimming, wait some frames in a routine, and only then ask GetCardTarget for the
 * rectangle to frame. Some of them look their card up before that wait and read the stored pointer
 * afterwards, so OnStart has to run before GetCardTarget. A failed lookup throws; inside a routine
 * it is caught and passed to Fail, so that OnStartAsync can rethrow it to whoever awaits the step.
 */
#include "game/Tutorials/Steps/CardManagmentScreen/CardManagmentTutorialSteps.h"

#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/CardScreens/HeroCardSelector.h"
#include "game/CardScreens/HeroSpellCardPrefab.h"
#include "game/CardScreens/PlayerSpellLibraryPanel.h"
#include "game/CardScreens/UnitArmyCardPrefab.h"
#include "game/CardWidgets/HeroCardPrefab.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/Prefabs/HeroArmyCardsPanel.h"
#include "game/Prefabs/UnitArmyCardPanel.h"
#include "game/Prefabs/UnitStackCardPrefab.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials::Steps::CardManagmentScreen
{
    namespace
    {
        // Null means either that there is no object or that its transform is not a UI rectangle,
        // because the dynamic_cast fails for other transforms. Callers can't tell the two apart.
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return object != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()) : nullptr;
        }

        Engine::UI::LayoutRect* RectOf(const Engine::Component* component)
        {
            return component != nullptr ? RectOf(component->Owner()) : nullptr;
        }

        // The target's rectangle; a step that cannot find its target ends the run.
        Engine::UI::LayoutRect* Required(Engine::UI::LayoutRect* rect, const char* what)
        {
            if (rect == nullptr)
                throw std::runtime_error(std::string("The card screen has no ") + what);
            return rect;
        }

        // Same check for other pointer types; a LayoutRect* goes to the plain overload above,
        // which wins over a template on an exact match. The text in what ends the message, so "tab
        // bar" gives "The card screen has no tab bar".
        template <typename T> T* Required(T* object, const char* what)
        {
            if (object == nullptr)
                throw std::runtime_error(std::string("The card screen has no ") + what);
            return object;
        }

        Engine::Transform* TransformOf(const Engine::UI::LayoutRect* rect)
        {
            return rect != nullptr ? rect->Owner()->GetTransform() : nullptr;
        }

        // The current hero's card, with the hero tab opened when another tab is: the navigation
        // bar brings the army tab, where the hero's card and its buttons are hidden and take no
        // press.
        ::Scripts::Runtime::Screens::HeroCardPrefab* ShownHeroCard(CardScreen& screen)
        {
            // All three lookups come before the tab switch, so when one of them throws the
            // player's current tab stays as it was.
            auto* heroes = Required(screen.HeroesPanel.Get(), "hero tab");
            auto* hero = Required(heroes->PlayerHero.Get(), "current hero card");
            auto* tabs = Required(screen.CardNavigation.Get(), "tab bar");
            if (tabs->ActiveTab() != ::Scripts::Runtime::CardScreens::CardNavigationTab::Heroes)
                tabs->NavigateHeroes();
            return hero;
        }
    } // namespace

    namespace Detail
    {
        // Runs OnStart at once and then waits for one of two outcomes. An exception thrown by
        // OnStart itself leaves through this coroutine directly; one raised later, in a routine on
        // the overlay, arrives only through m_Failure.
        Engine::Task<> OverlayRoutineStep::OnStartAsync()
        {
            // Cleared before OnStart, or a failure left from an earlier run of the same step would
            // end the wait immediately and be thrown again.
            m_Failure = nullptr;
            OnStart();
            co_await Engine::WaitUntil([this] { return Completed() || m_Failure != nullptr; });
            if (m_Failure)
                std::rethrow_exception(m_Failure);
        }

        // The overlay drives the routine, not the step, so the code in it runs outside the
        // OnStartAsync call chain and has to report errors through Fail. Without an overlay the
        // routine is dropped unstarted.
        void OverlayRoutineStep::RunOnOverlay(Engine::Routine routine)
        {
            if (auto* overlay = m_TutorialOverlay.Get())
                overlay->StartRoutine(std::move(routine));
        }

        // Turns a null screen into an exception, so callers can use the reference unchecked.
        // Routines call it inside their try block for that reason.
        CardScreen& OverlayRoutineStep::Screen() const
        {
            if (triggerScreen == nullptr)
                throw std::logic_error("The card screen is not the top screen");
            return *triggerScreen;
        }
    } // namespace Detail

    // Completes without asking for a tap when the wanted tab is already open or the tab bar has no
    // button for it. Otherwise it frames the button and waits for OnTargetClick.
    void CardManagmentNavigateTo::OnStart()
    {
        // Reset first, since both early exits leave it untouched and OnTargetClick presses
        // whatever it holds.
        m_TargetButton = nullptr;
        if (triggerScreen == nullptr)
            throw std::logic_error("The card screen is not the top screen");
        auto* tabs = Required(triggerScreen->CardNavigation.Get(), "tab bar");
        if (tabs->ActiveTab() == m_Tab)
        {
            Complete();
            return;
        }
        m_TargetButton = tabs->GetButton(m_Tab);
        if (m_TargetButton == nullptr)
        {
            Complete();
            return;
        }
        SetTarget(RectOf(m_TargetButton));
        auto* overlay = m_TutorialOverlay.Get();
        if (auto* guide = overlay != nullptr ? overlay->WithClickGuide() : nullptr)
        {
            // Read after SetTarget, because the rectangle is that of the target just framed. The
            // guide goes to its origin plus the configured offset: a frame at (100, 40) with
            // offset (10, -5) puts it at (110, 35).
            const Engine::Rect frame = overlay->TargetRect();
            const Engine::Vector3 offset = Definition.FollowingObjectOffset;
            guide->WithLoacaPosition({frame.x + offset.x, frame.y + offset.y, 0}).Show();
        }
    }

    void CardManagmentNavigateTo::OnTargetClick(Engine::Vector3)
    {
        if (m_TargetButton != nullptr)
            ClickOn(m_TargetButton->Owner());
        Complete();
    }

    // Takes the dimming away for the length of the scroll; Complete puts it back. Without a
    // Description there is no position to scroll to, so the step ends at once, through the same
    // Complete.
    void CardManagmentScrollTo::OnStart()
    {
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetAlpha(0);
        if (!Definition.Description.has_value())
        {
            Complete();
            return;
        }
        RunOnOverlay(Scroll());
    }

    Engine::Routine CardManagmentScrollTo::Scroll()
    {
        // Yields DelayFrames times before touching the screen, so the scroller and its content are
        // looked up as they are after the wait, not as they were when the step started.
        for (int frame = 0; frame < CardSelectionBase::DelayFrames; ++frame)
            co_yield nullptr;
        Engine::UI::LayoutRect* content = nullptr;
        try
        {
            auto* scroller = Required(Screen().Scroller.Get(), "scroller");
            content = Required(RectOf(scroller->Content()), "scroll content");
        }
        catch (...)
        {
            // Nothing awaits this routine's exceptions, so the error is recorded for OnStartAsync
            // to rethrow. Returning here skips Complete; the step then ends by its failure alone.
            Fail(std::current_exception());
            co_return;
        }
        // Only x and y are used, as the anchored position the content ends at; z is ignored.
        const Engine::Vector3 position = Definition.Description->TargetPosition;
        Engine::Tween tween =
            Engine::Tweening::AnchorTo(content, Engine::Vector2{position.x, position.y}, ScrollSeconds);
        // Holds the routine until the tween has finished, so the step completes with the content
        // at rest and a following step measures final positions.
        co_yield tween.Completion();
        Complete();
    }

    void CardManagmentScrollTo::Complete()
    {
        // Dimmed again before the next step frames anything.
        auto* overlay = m_TutorialOverlay.Get();
        // Both normal exits pass here, the early one in OnStart and the end of Scroll. The failure
        // path does not, so it leaves the alpha at 0.
        if (overlay != nullptr && m_Tutorial != nullptr)
            overlay->SetAlpha(m_Tutorial->BackgroundAlpha());
        OverlayRoutineStep::Complete();
    }

    // Shows the rank-up mark without a mask or a click guide. The lookups come before the overlay
    // check, so a missing mark throws even when there is no overlay to draw on.
    void ShowRankStarOnHeroTutorialStep::OnStart()
    {
        if (triggerScreen == nullptr)
            throw std::logic_error("The card screen is not the top screen");
        // Opens the hero tab if needed, and so has to come before the mark is framed.
        auto* hero = ShownHeroCard(*triggerScreen);
        auto* effect = Required(RectOf(hero->RankUpEffect.Get()), "rank-up mark on the hero card");
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        overlay->SetAlpha(Alpha);
        overlay->SetTarget(effect, Engine::Vector3{0, 0, 0});
        overlay->SetMask(nullptr);
        SetHint(TransformOf(effect), "", true);
    }

    // Always asks for the tap: unlike CardManagmentNavigateTo it does not look at the active tab.
    // The guide sits at the frame's origin, with no offset from the Definition.
    void SpellNavigationClickTutorialStep::OnStart()
    {
        if (triggerScreen == nullptr)
            throw std::logic_error("The card screen is not the top screen");
        auto* tabs = Required(triggerScreen->CardNavigation.Get(), "tab bar");
        auto* button = Required(RectOf(tabs->SpellButton.Get()), "spell tab button");
        SetTarget(button);
        SetHint(TransformOf(button), "", true);
        auto* overlay = m_TutorialOverlay.Get();
        if (auto* guide = overlay != nullptr ? overlay->WithClickGuide() : nullptr)
        {
            const Engine::Rect frame = overlay->TargetRect();
            guide->WithLoacaPosition({frame.x, frame.y, 0}).Show();
        }
    }

    // Switches the tab through the tab bar instead of pressing the framed button. If the screen or
    // its tab bar is gone by now, the step still completes, so the tutorial can't hang here.
    void SpellNavigationClickTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (triggerScreen != nullptr)
            if (auto* tabs = triggerScreen->CardNavigation.Get())
                tabs->NavigateSpell();
        Complete();
    }

    // Sets the dimming again, as an earlier step may have changed the overlay's alpha, and leaves
    // the framing to a routine. Overrides that store a card do so before calling this, so their
    // lookup errors are thrown straight from OnStart.
    void CardSelectionBase::OnStart()
    {
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay != nullptr && m_Tutorial != nullptr)
            overlay->SetAlpha(m_Tutorial->BackgroundAlpha());
        RunOnOverlay(DelayedHighlight());
    }

    Engine::Routine CardSelectionBase::DelayedHighlight()
    {
        for (int frame = 0; frame < DelayFrames; ++frame)
            co_yield nullptr;
        try
        {
            // Both the screen check and the subclass's lookup run inside the try, so either
            // failure ends the step instead of being lost in the routine.
            HighlitCard(Screen());
        }
        catch (...)
        {
            Fail(std::current_exception());
        }
    }

    // The order matters: GetCardTarget may switch tabs or start a scroll and may throw, and
    // TargetRect further down is only meaningful once SetTarget has run.
    void CardSelectionBase::HighlitCard(CardScreen& screen)
    {
        Engine::UI::LayoutRect* target = GetCardTarget(screen);
        SetTarget(target);
        SetHint(TransformOf(target), "", true);
        auto* overlay = m_TutorialOverlay.Get();
        if (auto* guide = overlay != nullptr ? overlay->WithClickGuide() : nullptr)
        {
            const Engine::Rect frame = overlay->TargetRect();
            const Engine::Vector3 offset = Definition.FollowingObjectOffset;
            guide->WithLoacaPosition({frame.x + offset.x, frame.y + offset.y, 0}).Show();
        }
    }

    // Frames the target at EnlargedScale and lets the caller choose whether the guide is offset
    // and whether it follows. Without an overlay it does nothing.
    void CardSelectionBase::SetEnlargedTarget(Engine::UI::LayoutRect* target, bool guideOffset, bool guideFollows)
    {
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        overlay->SetTarget(target, Engine::Vector3{EnlargedScale, EnlargedScale, EnlargedScale});
        // A mask from the Definition wins. Otherwise the sprite of an Image found on the target or
        // below it gives the shape, and with no such image the mask is cleared.
        if (const Engine::SpriteAsset* mask = Definition.OwerideMask.Get())
            overlay->SetMask(mask->Sprite());
        else
        {
            auto* image = target != nullptr ? target->Owner()->GetComponentInChildren<Engine::UI::Image>() : nullptr;
            overlay->SetMask(image != nullptr ? image->GetSprite() : nullptr);
        }
        auto* guide = overlay->WithClickGuide();
        if (guide == nullptr)
            return;
        if (guideOffset)
            guide->WithOffset(Definition.FollowingObjectOffset);
        if (guideFollows)
            guide->WithFollowing();
        guide->Show();
    }

    // Finds the raised card before the delay and keeps it in m_Target. GetCardTarget reads that
    // pointer unchecked, which holds because Required has already refused null here.
    void HeroCardActiveButtonTutorialStep::OnStart()
    {
        m_Target = GetSpellCardPrefab(Screen());
        m_Button = nullptr;
        CardSelectionBase::OnStart();
    }

    ::Scripts::Runtime::CardScreens::HeroCardSelector* HeroCardActiveButtonTutorialStep::GetSpellCardPrefab(
        CardScreen& screen)
    {
        auto* heroes = Required(screen.HeroesPanel.Get(), "hero tab");
        return Required(heroes->HeroSelector.Get(), "raised hero card");
    }

    Engine::UI::LayoutRect* HeroCardActiveButtonTutorialStep::GetCardTarget(CardScreen&)
    {
        // The info button is taken if it exists and is switched on, otherwise the upgrade button.
        // An info button that is present but inactive therefore leads to the upgrade button. The
        // choice is kept in m_Button so that the tap presses exactly what was framed.
        Engine::SceneObject* info = m_Target->InfoButton.Get();
        m_Button = info != nullptr && info->ActiveSelf() ? info : m_Target->UpgradeButton.Get();
        return Required(RectOf(m_Button), "button on the raised hero card");
    }

    void HeroCardActiveButtonTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // Completed before the press, so whatever the button sets off already finds this step
        // finished.
        Complete();
        ClickOn(m_Button);
    }

    void HeroCardInfoTutorialStep::OnStart()
    {
        target = GetSpellCardPrefab(Screen());
        CardSelectionBase::OnStart();
    }

    ::Scripts::Runtime::CardScreens::HeroCardSelector* HeroCardInfoTutorialStep::GetSpellCardPrefab(CardScreen& screen)
    {
        auto* heroes = Required(screen.HeroesPanel.Get(), "hero tab");
        return Required(heroes->HeroSelector.Get(), "raised hero card");
    }

    // Has no fallback to another button: a raised card without an upgrade button ends the run. The
    // card itself comes from OnStart.
    Engine::UI::LayoutRect* HeroCardInfoTutorialStep::GetCardTarget(CardScreen&)
    {
        return Required(RectOf(target->UpgradeButton.Get()), "upgrade button on the raised hero card");
    }

    void HeroCardInfoTutorialStep::OnTargetClick(Engine::Vector3)
    {
        Complete();
        if (target != nullptr)
            ClickOn(target->UpgradeButton.Get());
    }

    void SelectHeroCardToRankUpTutorialStep::OnStart()
    {
        // Called only for its effect, the result being dropped: it opens the hero tab now, so the
        // frames of the delay pass with that tab showing.
        ShownHeroCard(Screen());
        CardSelectionBase::OnStart();
    }

    Engine::UI::LayoutRect* SelectHeroCardToRankUpTutorialStep::GetCardTarget(CardScreen& screen)
    {
        // Looked up again after the delay, so the pointer is fresh and the hero tab is reopened if
        // another one was chosen in the meantime.
        m_Target = ShownHeroCard(screen);
        return Required(RectOf(m_Target), "current hero card");
    }

    void SelectHeroCardToRankUpTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (m_Target != nullptr)
            m_Target->Click();
        Complete();
    }

    void SelectHeroCardTutorialStep::OnStart()
    {
        // Looked up once, before the delay, and used unchanged for framing and for the click,
        // unlike the rank-up step above.
        target = GetSpellCardPrefab(Screen());
        CardSelectionBase::OnStart();
    }

    ::Scripts::Runtime::Screens::HeroCardPrefab* SelectHeroCardTutorialStep::GetSpellCardPrefab(CardScreen& screen)
    {
        return ShownHeroCard(screen);
    }

    Engine::UI::LayoutRect* SelectHeroCardTutorialStep::GetCardTarget(CardScreen&)
    {
        return Required(RectOf(target), "current hero card");
    }

    void SelectHeroCardTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (target != nullptr)
            target->Click();
        Complete();
    }

    Engine::UI::LayoutRect* SelectUnitCardBase::GetCardTarget(CardScreen& screen)
    {
        // The unit card is found only after the delay, so an error from GetUnitCardPrefab reaches
        // the run through Fail and not straight from OnStart.
        target = GetUnitCardPrefab(screen);
        return Required(RectOf(target), "unit card");
    }

    void SelectUnitCardBase::OnTargetClick(Engine::Vector3)
    {
        // Selects through the army panel, which receives both the card's data and its widget. If
        // the card, the screen or the panel is missing, nothing is selected and the step just
        // completes.
        if (target != nullptr && triggerScreen != nullptr)
            if (auto* army = triggerScreen->ArmyPanel.Get())
                army->SelectCard(target->StackCard(), target, -1);
        Complete();
    }

    ::Scripts::UI::Prefabs::UnitStackCardPrefab* SelectNonHeroArmyUnitCardTutorialStep::GetUnitCardPrefab(
        CardScreen& screen)
    {
        auto* army = Required(screen.ArmyPanel.Get(), "army tab");
        auto* list = Required(army->UnitCards.Get(), "unit list");
        // The list may leave the hero's units in, switched off.
        for (auto* card : list->Cards())
            if (card != nullptr && card->Owner()->ActiveSelf())
                return card;
        throw std::runtime_error("The unit list shows no card");
    }

    void SelectUpgradableUnitCardTutorialStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        // The base class is initialized first, then the services are fetched. Either may be null,
        // which is dealt with on use: no army throws, no currency inventory makes an upgrade with
        // details count as unaffordable.
        SelectUnitCardBase::Initialize(context);
        m_PLayerArmy = Tutorials::Detail::ServiceOf<::Scripts::Runtime::Player::IPlayerArmy>(context);
        m_CurrencyInventory = Tutorials::Detail::ServiceOf<::Scripts::Runtime::Currencies::ICurrencyInventory>(context);
    }

    bool SelectUpgradableUnitCardTutorialStep::HaveResourcesForUpgrade(
        const ::Scripts::Runtime::Player::ArmyStackCard& unit) const
    {
        const auto* upgrade =
            unit.Card != nullptr ? dynamic_cast<const ::Scripts::Cards::ZelvanCardUpgrade*>(unit.Card->UpgradeDetails())
                                 : nullptr;
        // An upgrade without ZelvanCardUpgrade details has no price to check and so counts as
        // affordable, even when there is no inventory.
        if (upgrade == nullptr)
            return true;
        if (m_CurrencyInventory == nullptr)
            return false;
        // One price that can't be met is enough to refuse. With prices of 100 and 5 and holdings
        // of 100 and 3, the first passes, the second fails and the result is false.
        for (const auto& price : upgrade->Resources)
            if (!m_CurrencyInventory->HasEnough(price, std::nullopt))
                return false;
        return true;
    }

    ::Scripts::UI::Prefabs::UnitStackCardPrefab* SelectUpgradableUnitCardTutorialStep::GetUnitCardPrefab(
        CardScreen& screen)
    {
        if (m_PLayerArmy == nullptr)
            throw std::runtime_error("No army to find an upgradable unit in");
        const ::Scripts::Runtime::Player::ArmyStackCard* unit = nullptr;
        // Has to stay alive until the function returns, because unit points into it.
        const auto cards = m_PLayerArmy->GetCardArmy();
        // Takes the first card, in army order, that is both upgradable and affordable; later
        // candidates are not considered.
        for (const auto& card : cards)
            if (card.Card != nullptr && card.Card->IsUpgradable() && HaveResourcesForUpgrade(card))
            {
                unit = &card;
                break;
            }
        if (unit == nullptr)
            throw std::runtime_error("The army holds no unit the player can upgrade");
        auto* army = Required(screen.ArmyPanel.Get(), "army tab");
        // The hero's army slots are searched before the unit list, and widgets are matched to the
        // card by Id. A slot counts only if it is filled and has a card widget to frame.
        if (auto* slots = army->HeroArmy.Get())
            for (const auto& slotRef : slots->Slots)
            {
                auto* slot = slotRef.Get();
                if (slot != nullptr && slot->Filled && slot->card.Id == unit->Id && slot->CardFill.Get() != nullptr)
                    return slot->CardFill.Get();
            }
        if (auto* list = army->UnitCards.Get())
            for (auto* card : list->Cards())
                if (card != nullptr && card->StackCard().Id == unit->Id)
                {
                    // Brings the card towards view by moving the scroll content to the card's
                    // local y, with x at 0. The tween is only started here; the card is returned
                    // at once. Without a scroller the card is returned unscrolled.
                    if (auto* scroller = screen.Scroller.Get())
                        if (auto* content = RectOf(scroller->Content()))
                            Engine::Tweening::AnchorTo(
                                content, Engine::Vector2{0, card->Owner()->GetTransform()->LocalPosition().y},
                                ScrollSeconds);
                    return card;
                }
        throw std::runtime_error("The upgradable unit is neither in the hero's army nor in the unit list");
    }

    // Puts the unit's label in place of each {0}. While no card has been found, or its stack has
    // no template, the label is empty and the placeholders simply vanish.
    std::string SelectUpgradableUnitCardTutorialStep::HintText()
    {
        std::string text = SelectUnitCardBase::HintText();
        const auto* stack = target != nullptr ? target->StackCard().Stack.get() : nullptr;
        const auto unit = stack != nullptr ? stack->UnitTemplate() : nullptr;
        const std::string label = unit != nullptr ? unit->Label() : std::string();
        // The search resumes behind the inserted label, so a label that itself contains {0} can't
        // loop forever. In "Tap {0} now" with the label "Archer", the match is at 4 and the next
        // search starts at 10.
        for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + label.size()))
            text.replace(at, 3, label);
        return text;
    }

    void SpellCardTutorialStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        CardSelectionBase::Initialize(context);
        m_SpellBook = Tutorials::Detail::ServiceOf<::Scripts::Runtime::Player::IPlayerSpellBook>(context);
    }

    void SpellCardTutorialStep::OnStart()
    {
        target = GetSpellCardPrefab(Screen());
        CardSelectionBase::OnStart();
    }

    ::Scripts::Runtime::CardScreens::HeroSpellCardPrefab* SpellCardTutorialStep::GetSpellCardPrefab(CardScreen& screen)
    {
        // Checked here and not in Initialize, so a missing spell book only matters once the step
        // starts.
        if (m_SpellBook == nullptr)
            throw std::runtime_error("No spell book to find a spell in");
        const auto spells = m_SpellBook->PlayerSpellCards();
        // Needed before front() below, which is undefined on an empty container.
        if (spells.empty())
            throw std::runtime_error("The player holds no spell card");
        auto* panel = Required(screen.SpellsPanel.Get(), "spell tab");
        auto* list = Required(panel->SpellCards.Get(), "spell list");
        // The spell list is asked for the widget that shows the first spell, so the framed card
        // follows the spell book's order. It may have no widget for that spell, hence the check.
        return Required(list->GetPrefabInstance(spells.front()), "card of the first spell");
    }

    Engine::UI::LayoutRect* SpellCardTutorialStep::GetCardTarget(CardScreen&)
    {
        return Required(RectOf(target), "spell card");
    }

    void SpellCardTutorialStep::OnTargetClick(Engine::Vector3)
    {
        if (target != nullptr)
            target->Click();
        Complete();
    }

    Engine::UI::LayoutRect* UseSpellCardTutorialStep::GetCardTarget(CardScreen&)
    {
        // A missing card and a missing button both come out as null and give the same message, so
        // the error does not tell which one was absent.
        return Required(RectOf(target != nullptr ? target->UseButton.Get() : nullptr), "use button of the spell card");
    }

    void UseSpellCardTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // Calls the card's use action directly, not through the framed button.
        if (target != nullptr)
            target->UseClick();
        Complete();
    }

    void UnitCardInfoTutorialStep::OnStart()
    {
        // Stored before the delay. GetCardTarget and OnTargetClick read target unchecked and
        // depend on this having succeeded.
        target = GetUnitCardPrefab(Screen());
        CardSelectionBase::OnStart();
    }

    ::Scripts::Runtime::CardScreens::UnitArmyCardPrefab* UnitCardInfoTutorialStep::GetUnitCardPrefab(CardScreen& screen)
    {
        auto* army = Required(screen.ArmyPanel.Get(), "army tab");
        return Required(army->SelectDetailObject.Get(), "raised unit card");
    }

    Engine::UI::LayoutRect* UnitCardInfoTutorialStep::GetCardTarget(CardScreen&)
    {
        return Required(RectOf(target->InfoButton.Get()), "info button on the raised unit card");
    }

    void UnitCardInfoTutorialStep::OnTargetClick(Engine::Vector3)
    {
        const auto& card = target->Card().Card;
        Engine::SceneObject* upgrade = target->UpgradeButton.Get();
        // The framed button is the info button, but the press goes to the upgrade button when the
        // card is upgradable and has one. In every other case, a card without data included, the
        // info button is pressed.
        ClickOn(card != nullptr && card->IsUpgradable() && upgrade != nullptr ? upgrade : target->InfoButton.Get());
        Complete();
    }

    void UseUnitCardTutorialStep::OnStart()
    {
        // A unit card must already be raised when this step starts; otherwise Required throws
        // before anything is framed.
        target = GetUnitCardPrefab(Screen());
        CardSelectionBase::OnStart();
    }

    ::Scripts::Runtime::CardScreens::UnitArmyCardPrefab* UseUnitCardTutorialStep::GetUnitCardPrefab(CardScreen& screen)
    {
        auto* army = Required(screen.ArmyPanel.Get(), "army tab");
        return Required(army->SelectDetailObject.Get(), "raised unit card");
    }

    Engine::UI::LayoutRect* UseUnitCardTutorialStep::GetCardTarget(CardScreen&)
    {
        return Required(RectOf(target->UseButton.Get()), "use button on the raised unit card");
    }

    void UseUnitCardTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // Completed first, so the step is already over when the use button's handlers run.
        Complete();
        ClickOn(target->UseButton.Get());
    }
} // namespace Scripts::Runtime::Tutorials::Steps::CardManagmentScreen
