/*
 * Fills the detail panel of one unit: stats, power, abilities, creature count, healing and
 * upgrade. SetCard either takes an army stack, kept in m_Card for the later clicks and count
 * updates, or a bare unit card, which clears m_Card and so turns those clicks into no-ops.
 * RefreshCard redraws what depends on the card's level, while a healing watch keeps count and heal
 * cost current. Clicks are passed on through OnHealClick and OnUpgradeClick, and UpgradeEffect
 * animates a raised level before redrawing. Initialize supplies the services that power, promotion
 * place and affordability rely on.
 */
#include "game/CardScreens/HeroArmyUnitInfoPanel.h"

#include "engine/text/NumberFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRect.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardUpgradePurchase.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Units/CardUnitStack.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        using Scripts::Runtime::Cards::Units::CreateUnitAbilityDescriptor;

        void SetText(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (auto* label = text.Get())
                label->SetText(value);
        }

        // A scene object is switched directly, while a component is shown or hidden through the
        // object that owns it. The choice is made at compile time, so the branch not taken need
        // not compile for T.
        template <typename T> void SetShown(const Engine::ObjectRef<T>& target, bool shown)
        {
            if (auto* present = target.Get())
            {
                if constexpr (std::is_same_v<T, Engine::SceneObject>)
                    present->SetActive(shown);
                else
                    present->Owner()->SetActive(shown);
            }
        }

        // A card without state counts as level 1, which keeps the level usable for lookups in the
        // attribute table.
        int32_t LevelOf(const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card)
        {
            return card.CurrentStats() != nullptr ? card.CurrentStats()->Level() : 1;
        }

        // A card read from a file always has levels; one made without them has no numbers to show.
        bool HasLevels(const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card)
        {
            return card.Card() != nullptr && card.Card()->Levels() > 0;
        }
    } // namespace

    void HeroArmyUnitInfoPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        // Later uses test these pointers: without the calculator power is 0, without the promotion
        // service the location is empty, and without the inventory CanPay is false.
        m_PowerCalculator = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        m_MapPromotionService = locator.Get<Scripts::Cards::IMapPromotionService>();
        m_CurrencyInventory = locator.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (auto* upgrade = UpgradeDetails.Get())
            upgrade->Initialize(context);
    }

    void HeroArmyUnitInfoPanel::Start()
    {
        if (auto* upgrade = UpgradeDetails.Get())
            if (auto* button = upgrade->UpgradeButton.Get())
                button->onClick.Bind(this, &HeroArmyUnitInfoPanel::UpgradeClick);
    }

    void HeroArmyUnitInfoPanel::SetCard(const ArmyStackCard& card,
                                        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> healingTimer)
    {
        // Stored before SetupHealing and UpdateCount, since both read the stack from m_Card rather
        // than from the argument.
        m_Card = card;
        RefreshCard(card, true);
        SetupHealing(std::move(healingTimer));
        UpdateCount();
        if (auto* header = FractionHeader.Get())
            header->SetFraction(card.Stack != nullptr && card.Stack->UnitTemplate() != nullptr
                                    ? card.Stack->UnitTemplate()->UnitFraction()
                                    : nullptr);
        // Turned on again because the other SetCard overload hides it.
        SetShown(HealthPanel, true);
        // Only a stack short of creatures has something to heal.
        SetShown(HealButton, card.Stack != nullptr && card.Stack->Count() < card.Stack->MaxCount());
    }

    // Shows a unit that is not a stack in the army, so there is no count, healing or upgrade to
    // offer and the count reads as a dash.
    void HeroArmyUnitInfoPanel::SetCard(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unitTemplate,
                                        const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card)
    {
        // Cleared first, so that clicks and count updates no longer act on the stack shown before.
        m_Card.reset();
        SetupHealing(nullptr);
        if (auto* stats = UnitStats.Get(); stats != nullptr && HasLevels(card))
            stats->SetStats(card.Card()->GetLevelAttributes(1), nullptr, false);
        SetText(CountText, "-");
        SetShown(HealButton, false);
        SetShown(HealthPanel, false);
        SetShown(UpgradeDetails, false);
        if (auto* abilities = AbilitiesPanel.Get())
            abilities->CreateAbilities(PopulateUnitCardAbilities(card));
        if (auto* header = FractionHeader.Get())
            header->SetFraction(unitTemplate.UnitFraction());
    }

    // Without a card definition everything on the panel stays as it was. The count and healing
    // parts are not touched here; SetCard handles them.
    void HeroArmyUnitInfoPanel::RefreshCard(const ArmyStackCard& card, bool scrollAbilities)
    {
        if (card.Card == nullptr || card.Card->Card() == nullptr)
            return;
        const auto& unit = *card.Card;
        const int32_t level = LevelOf(unit);
        if (HasLevels(unit))
        {
            const auto* upgrade = unit.UpgradeDetails();
            // Reaching the needed number is enough: if the next level takes 20 cards, 20 make the
            // card upgradable and 19 do not. A card without state is not upgradable, whatever its
            // upgrade details say.
            const bool upgradable = upgrade != nullptr && unit.CurrentStats() != nullptr &&
                                    unit.CurrentStats()->Count() >= upgrade->CardsNeededForNextLevel();
            if (auto* stats = UnitStats.Get())
            {
                // Next-level attributes are passed only for an upgradable card and are null
                // otherwise.
                stats->SetStats(unit.Card()->GetLevelAttributes(level),
                                upgradable ? &unit.Card()->GetLevelAttributes(level + 1) : nullptr, false);
                // A next power of -1 goes with the null attributes above, for a card that has no
                // upgrade ready.
                stats->SetPower(PowerAt(card, level), upgradable ? PowerAt(card, level + 1) : -1.0f);
            }
        }
        if (auto* abilities = AbilitiesPanel.Get())
            abilities->CreateAbilities(PopulateUnitCardAbilities(unit));
        const bool promoted = unit.Card()->IsVariant();
        if (auto* details = UpgradeDetails.Get())
        {
            details->Owner()->SetActive(true);
            details->SetUnit(unit, promoted);
        }
        const std::string location =
            m_MapPromotionService != nullptr ? m_MapPromotionService->GetPromotionLocation(*unit.Card()) : "";
        // A card no map or dungeon promotes has no place to name: the row would end in nothing.
        SetShown(PromotionLockedObject, !promoted && !location.empty());
        SetText(PromotionLocation, location);
        // Counts just the abilities of the current level, not the locked ones listed after them:
        // three do not scroll, four do.
        if (scrollAbilities && HasLevels(unit) && unit.Card()->GetLevelAttributes(level).Abilities.size() > 3)
            ScrollToAbilitiesEnd();
    }

    // Abilities of the current level come first, followed by those of later levels in order of
    // unlocking. A card without levels gives an empty list, which leaves CreateAbilities with no
    // rows to build.
    std::vector<HeroArmyUnitInfoPanel::UnitAbility> HeroArmyUnitInfoPanel::PopulateUnitCardAbilities(
        const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card)
    {
        std::vector<UnitAbility> rows;
        if (!HasLevels(card))
            return rows;
        // A card not owned has no state: it is shown at its first level.
        const int32_t level = LevelOf(card);
        for (const auto& ability : card.Card()->GetLevelAttributes(level).Abilities)
            rows.push_back(CreateUnitAbilityDescriptor(ability, level, level));
        // Without upgrade details the top level handed on is 0.
        const int32_t top = card.UpgradeDetails() != nullptr ? card.UpgradeDetails()->MaxLevel() : 0;
        auto future = Scripts::Runtime::Cards::Units::GetFutureAbilities(*card.Card(), level, top);
        // Orders the locked abilities by level and, being stable, keeps the given order within a
        // level: unlock levels 7, 3, 7 become 3, 7, 7 with the two sevens as they were.
        std::stable_sort(future.begin(), future.end(),
                         [](const auto& a, const auto& b) { return a.UnlockLevel < b.UnlockLevel; });
        for (const auto& ability : future)
            rows.push_back(CreateUnitAbilityDescriptor(ability.AbilityStats, ability.UnlockLevel, level));
        return rows;
    }

    void HeroArmyUnitInfoPanel::ScrollToAbilitiesEnd()
    {
        auto* scroll = ScrollRect.Get();
        if (scroll == nullptr)
            return;
        // A scroll still running is stopped first, otherwise two tweens would set the position of
        // the same view.
        if (m_Scroll->IsActive())
            m_Scroll->Kill();
        // The tween callbacks hold an object reference instead of the raw pointer, as the view may
        // be destroyed during the delay or the movement. They then read 0 and write nothing.
        Engine::ObjectRef<Engine::UI::ScrollView> target(scroll);
        Engine::Tween move =
            Engine::Tween::To(std::function<float()>(
                                  [target]
                                  {
                                      auto* view = target.Get();
                                      return view != nullptr ? view->HorizontalNormalizedPosition() : 0.0f;
                                  }),
                              std::function<void(float)>(
                                  [target](float value)
                                  {
                                      if (auto* view = target.Get())
                                          view->SetHorizontalNormalizedPosition(value);
                                  }),
                              ScrollLocation, ScrollDuration);
        move.Ease(Engine::Ease::InOutQuad);
        *m_Scroll = Engine::Sequence::Create();
        // The delay comes before the movement, so the view rests for ScrollDelay seconds before it
        // starts to move.
        m_Scroll->AppendInterval(ScrollDelay).Append(move);
    }

    // Null both before a watch has been created and when the watch itself has no timer.
    std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> HeroArmyUnitInfoPanel::HealingTimer() const
    {
        return *m_HealingTimer != nullptr ? (*m_HealingTimer)->Timer() : nullptr;
    }

    // A null timer stops the current watch but keeps the object, which the next stack reuses. With
    // a timer, m_Card must already hold the matching stack.
    void HeroArmyUnitInfoPanel::SetupHealing(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer)
    {
        if (timer == nullptr)
        {
            if (*m_HealingTimer != nullptr)
                (*m_HealingTimer)->Stop();
            return;
        }
        if (*m_HealingTimer == nullptr)
            *m_HealingTimer = std::make_unique<Scripts::UI::Prefabs::HealingTimerWatch>();
        auto stack = m_Card.has_value() ? m_Card->Stack : nullptr;
        // The callback uses this raw pointer to reach the watch that calls it. The panel owns the
        // watch and creates it only when there is none, so later calls do not replace it.
        Scripts::UI::Prefabs::HealingTimerWatch* watch = m_HealingTimer->get();
        (*m_HealingTimer)
            ->Follow(
                std::move(timer), std::move(stack),
                [this, watch](const Scripts::Runtime::Player::HealthTimerUpdateParams& update)
                {
                    // The cost is read again on every update, because it belongs to the timer's
                    // present state; without a timer it is shown as 0.
                    UpdateCountAndCost(watch->Timer() != nullptr ? watch->Timer()->HealCost() : 0);
                    if (auto* health = HealthPanel.Get())
                        health->UpdateHealthTimer(update.OneCountTimerPortion);
                },
                [this] { UpdateCountAndCost(0); });
    }

    void HeroArmyUnitInfoPanel::UpdateCount()
    {
        if (!m_Card.has_value() || m_Card->Stack == nullptr)
            return;
        const auto& stack = *m_Card->Stack;
        // The maximum is set in a smaller size after the count: 12 of 20 gives
        // "12<size=65>/20</size>".
        SetText(CountText, Engine::Text::Format("{0}<size=65>/{1}</size>", {stack.Count(), stack.MaxCount()}));
        if (auto* health = HealthPanel.Get())
            health->SetUnit(stack.Count(), stack.MaxCount());
    }

    void HeroArmyUnitInfoPanel::UpdateCountAndCost(int cost)
    {
        UpdateCount();
        SetText(HealCostCost, std::to_string(cost));
    }

    void HeroArmyUnitInfoPanel::HealClick()
    {
        if (!m_Card.has_value())
            return;
        // A copy, because handlers may give the panel another card, or none, while the event is
        // still running.
        const ArmyStackCard card = *m_Card;
        OnHealClick.Invoke(this, card);
        // The watch is stopped only after the handlers have run, so during the event HealingTimer
        // can still return the timer.
        SetupHealing(nullptr);
    }

    // Prices the card afresh on each call, so a changed balance or level counts at once. Without a
    // card or an inventory the answer is no.
    bool HeroArmyUnitInfoPanel::CanPay() const
    {
        if (!m_Card.has_value() || m_Card->Card == nullptr || m_CurrencyInventory == nullptr)
            return false;
        return CardUpgradePurchase::CanPay(CardUpgradePurchase::PriceOf(*m_Card->Card, CardUpgradePurchase::Gold()),
                                           *m_CurrencyInventory, UpgradeCheckSource);
    }

    // Affordability decides only whether the button is hidden and the effect played.
    // OnUpgradeClick is raised in both cases, so its handlers also hear of upgrades the player
    // cannot pay for and must handle them.
    void HeroArmyUnitInfoPanel::UpgradeClick()
    {
        if (!m_Card.has_value())
            return;
        if (CanPay())
        {
            if (auto* details = UpgradeDetails.Get())
                if (auto* button = details->UpgradeButton.Get())
                    button->Owner()->SetActive(false);
            if (auto* effect = LevelUpFx.Get())
                effect->Play();
        }
        // Copied for the same reason as in HealClick: UpgradeEffect, for one, assigns m_Card.
        const ArmyStackCard card = *m_Card;
        OnUpgradeClick.Invoke(this, card);
    }

    // The level is given separately from the stack, which lets RefreshCard ask for the power one
    // level above the current one.
    float HeroArmyUnitInfoPanel::PowerAt(const ArmyStackCard& card, int level) const
    {
        if (m_PowerCalculator == nullptr || card.Stack == nullptr)
            return 0;
        return m_PowerCalculator->ComputeUnitScore(card.Stack.get(), level);
    }

    // Expects a card whose stats already hold the new level, while the icons on screen still show
    // the old one. The caller gets the stats animation with the redraw at its end; the unlocking
    // of an icon runs in m_Unlock, apart from the returned sequence.
    Engine::Sequence HeroArmyUnitInfoPanel::UpgradeEffect(const ArmyStackCard& card)
    {
        m_Card = card;
        if (auto* sound = UpgradeSound.Get())
            sound->Play();
        Engine::Sequence sequence = Engine::Sequence::Create();
        // Without levels there is nothing to animate, so an empty sequence is returned and no
        // redraw is added.
        if (card.Card == nullptr || !HasLevels(*card.Card))
            return sequence;
        const int32_t level = LevelOf(*card.Card);
        if (auto* stats = UnitStats.Get())
            sequence = stats->UpgradeEffect(card.Card->Card()->GetLevelAttributes(level), PowerAt(card, level));

        // The ability the new level opens is the one that was locked until that level.
        Scripts::Runtime::Screens::AbilityPrefab* unlocked = nullptr;
        if (auto* abilities = AbilitiesPanel.Get())
            for (auto* icon : abilities->Icons())
                if (icon->Ability().UnlockLevel == level && icon->Locked())
                {
                    unlocked = icon;
                    break;
                }
        if (unlocked != nullptr)
        {
            // The page is redrawn at once, which rebuilds the icons: each step skips an icon gone.
            Engine::ObjectRef<Scripts::Runtime::Screens::AbilityPrefab> icon(unlocked);
            Engine::ObjectRef<Engine::Render::ParticleSystem> effect = AbilitiesEffectPrefab;
            // An unlock still running from an earlier upgrade is ended before its sequence is
            // replaced.
            if (m_Unlock->IsActive())
                m_Unlock->Kill();
            *m_Unlock = Engine::Sequence::Create();
            m_Unlock->AppendInterval(UnlockDelaySeconds)
                .AppendCallback(
                    [icon, effect]
                    {
                        auto* target = icon.Get();
                        auto* prefab = effect.Get();
                        if (target == nullptr || prefab == nullptr)
                            return;
                        // The copy is parented to the icon's object and centred on it, then
                        // activated before it is played, as the prefab may be stored inactive.
                        auto* played = Engine::Instantiate(prefab, target->Owner());
                        if (auto* rect = played->Owner()->GetComponent<Engine::UI::LayoutRect>())
                            rect->SetAnchoredPosition({0, 0});
                        played->Owner()->SetActive(true);
                        played->Play();
                    })
                .AppendInterval(Scripts::Runtime::Screens::UnitStatsPanel::StepSeconds)
                .AppendCallback(
                    [icon]
                    {
                        // The lock is lifted one step after the particles start, so that the
                        // effect is already playing when the icon changes.
                        if (auto* target = icon.Get())
                            target->SetLocked(false);
                    })
                .AppendInterval(Scripts::Runtime::Screens::UnitStatsPanel::StepSeconds);
        }

        // The sequence can outlive the panel, so the callback holds a reference and checks it, and
        // carries its own copy of the card.
        Engine::ObjectRef<HeroArmyUnitInfoPanel> self(this);
        // The redraw asks for scrolling only if an ability was unlocked, and RefreshCard still
        // applies its own limit on the number of abilities.
        const bool scroll = unlocked != nullptr;
        sequence.AppendCallback(
            [self, card, scroll]
            {
                if (auto* panel = self.Get())
                    panel->RefreshCard(card, scroll);
            });
        return sequence;
    }
} // namespace Scripts::Runtime::CardScreens
