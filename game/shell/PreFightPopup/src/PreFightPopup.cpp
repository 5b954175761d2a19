/*
 * Runs the popup shown before a battle: it presents both sides, lets the player change hero and
 * army, and reports whether to fight or bribe. OnSetupBeforeShow takes the battle's data and
 * passes it through the With... steps, which build on each other's results. Edits of hero and
 * slots go straight to the player heroes service, and the slots are then redrawn from it. The
 * battle flow awaits WaitForFinished, which completes when a button is accepted or the popup is
 * cleaned up or destroyed. The battle's modifications and hero faction modifiers are shared state:
 * icons, barred cards, power scores and the final check all read them.
 */
#include "game/PreFightPopup/PreFightPopup.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "framework/Core/Guard.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Heroes/Fraction.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/PreFightPopup/HeroRestriction.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/RewardsSetupCollection.h"
#include "game/Screens/ITooltipService.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/UnitConditions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace Scripts::Screens::Popups
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Scripts::Runtime::Player::ArmyStackCard;
    using Scripts::UI::Prefabs::HeroArmyCardsPanel;
    using Scripts::UI::Prefabs::UnitStackCardPrefab;
    using SlotsBase = HeroArmyCardsPanel::SlotsPanel;
    using SlotHandler = Engine::Delegate<void(SlotsBase*, PreFightPopup::ArmySlot*)>;

    namespace
    {
        using ShowEvent = Engine::Event<PreFightPopup*, const PreFightPopup::PreFightScreenData&>;

        // The event is a local static, shared by all popups and built on first use, so others can
        // subscribe before any popup exists.
        ShowEvent& Showed()
        {
            static ShowEvent event;
            return event;
        }

        ShowEvent& Hiden()
        {
            static ShowEvent event;
            return event;
        }

        // Level 1 stands in when the card or its state is missing, so that the power score can
        // still be computed.
        int CardLevel(const ArmyStackCard& card)
        {
            return card.Card != nullptr && card.Card->CurrentState() != nullptr ? card.Card->CurrentState()->Level()
                                                                                : 1;
        }

        // Gives null as soon as one link from side to player to hero is missing. The callers pass
        // that on to the restriction check, which does not bar a null hero.
        Core::Players::Hero* SideHero(const PreFightPopup::PlayerSetup* side)
        {
            if (side == nullptr || side->Player() == nullptr || side->Player()->PlayerHero() == nullptr)
                return nullptr;
            return side->Player()->PlayerHero()->Hero();
        }

        // Writes the rewards at stake into the popup's panels.
        class RewardsPanels final : public Scripts::Runtime::Rewards::ICurrencyRewardsTarget,
                                    public Scripts::Runtime::Rewards::IChestRewardsTarget,
                                    public Scripts::Runtime::Rewards::ICardRewardsTarget
        {
        public:
            // Each reward is sent to every panel in this list, so the preview and the main panel
            // show the same. With an empty list the calls do nothing.
            std::vector<Scripts::Runtime::Screens::BattleRewardsPanel*> Panels;

            void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override
            {
                for (auto* panel : Panels)
                    panel->SetCurrencyRewards(rewards);
            }
            void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                                int32_t rank) override
            {
                for (auto* panel : Panels)
                    panel->SetChestReward(chest, rank);
            }
            void SetCardRewards(
                const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& rewards) override
            {
                for (auto* panel : Panels)
                    panel->SetCardRewards(rewards);
            }
        };
    } // namespace

    void PreFightPopup::SubscribeOnShowed(ShowHandler handler)
    {
        Showed().Add(std::move(handler));
    }
    void PreFightPopup::UnsubscribeOnShowed(const ShowHandler& handler)
    {
        Showed().Remove(handler);
    }
    void PreFightPopup::SubscribeOnHiden(ShowHandler handler)
    {
        Hiden().Add(std::move(handler));
    }
    void PreFightPopup::UnsubscribeOnHiden(const ShowHandler& handler)
    {
        Hiden().Remove(handler);
    }

    // Drops the subscribers of both events for every popup at once, since the events belong to no
    // single instance.
    void PreFightPopup::ResetEvents()
    {
        Showed().Clear();
        Hiden().Clear();
    }

    // Child panels are initialized before the popup subscribes to them. The services are fetched
    // once here and kept for the popup's whole life.
    void PreFightPopup::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Tooltips = locator.Get<Scripts::Runtime::Screens::ITooltipService>();
        m_PlayerHeroes = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_PlayerArmy = locator.Get<Scripts::Runtime::Player::IPlayerArmy>();
        m_Configuration = locator.Get<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        m_Currencies = locator.Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        m_Progress = locator.Get<Scripts::Runtime::Arena::IBattleProgressService>();
        m_Power = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        m_SetupFactory = locator.Get<Scripts::Runtime::PlayerSetup::IPlayerSetupFactory>();
        // The code below uses these three without a null check, so a missing one has to fail here.
        // Power, configuration, tooltips and the setup factory are checked where they are used.
        Korvel::Framework::Core::Guard::ThrowIfNull(m_PlayerHeroes);
        Korvel::Framework::Core::Guard::ThrowIfNull(m_PlayerArmy);
        Korvel::Framework::Core::Guard::ThrowIfNull(m_Currencies);

        // Without map settings the cost keeps the value the field already holds. The label is
        // written after this, so it shows the same number that BribeClick checks.
        if (const auto* maps =
                Korvel::Framework::Settings::BaseSettingsManager::Get<Scripts::Runtime::Settings::MapsSettingsFolder>())
            m_BribeGemCost = maps->FightSkipBribeGemCost;
        if (auto* cost = m_BribeCost.Get())
            cost->SetText(std::to_string(m_BribeGemCost));

        if (auto* army = HeroArmy.Get())
            army->Initialize(context);
        if (auto* units = UnitSelector.Get())
            units->Initialize(context);
        if (auto* heroes = HeroSelector.Get())
            heroes->Initialize(context);
        Subscribe(true);
    }

    void PreFightPopup::DeInitialize()
    {
        // The popup lets go of its children's events first, so nothing they do while shutting down
        // reaches its handlers.
        Subscribe(false);
        if (auto* army = HeroArmy.Get())
            army->DeInitialize();
        if (auto* units = UnitSelector.Get())
            units->DeInitialize();
        if (auto* heroes = HeroSelector.Get())
            heroes->DeInitialize();
    }

    void PreFightPopup::Subscribe(bool subscribe)
    {
        // Calling twice with the same value changes nothing, so handlers are not added twice and
        // an unmatched DeInitialize is harmless.
        if (subscribe == m_Subscribed)
            return;
        m_Subscribed = subscribe;
        // The delegates are built anew on each call. Removal works because a delegate is matched
        // by its object and method, so both directions must name the same pair.
        const SlotHandler filled(this, &PreFightPopup::SlotFilled);
        const SlotHandler emptied(this, &PreFightPopup::SlotEmptied);
        const SlotHandler clicked(this, &PreFightPopup::SlotClicked);
        const Engine::Delegate<void(HeroCardPrefab*, IPlayerHero*)> heroClick(this, &PreFightPopup::HeroClick);
        const Engine::Delegate<void(HeroCardPrefab*, IPlayerHero*)> changeHero(this, &PreFightPopup::ChangeHero);
        if (auto* army = HeroArmy.Get())
        {
            if (subscribe)
            {
                army->OnSlotFilled.Add(filled);
                army->OnEmptied.Add(emptied);
                army->OnSlotClick.Add(clicked);
                // Filled and empty slots share one click handler, as either kind opens the unit
                // selector for that slot.
                army->OnEmptySlotClick.Add(clicked);
            }
            else
            {
                army->OnSlotFilled.Remove(filled);
                army->OnEmptied.Remove(emptied);
                army->OnSlotClick.Remove(clicked);
                army->OnEmptySlotClick.Remove(clicked);
            }
        }
        if (auto* header = HeroHeader.Get())
        {
            if (subscribe)
                header->OnCardClick.Add(heroClick);
            else
                header->OnCardClick.Remove(heroClick);
        }
        if (auto* heroes = HeroSelector.Get())
        {
            if (subscribe)
                heroes->OnCardClick.Add(changeHero);
            else
                heroes->OnCardClick.Remove(changeHero);
        }
        SubscribeHealing(subscribe);
    }

    // When no decision is pending, because the player has already chosen or the popup has closed,
    // the answer comes back at once. Otherwise the caller waits until EndWait.
    Engine::Task<Scripts::Runtime::Battle::PreFightChoice> PreFightPopup::WaitForFinished()
    {
        if (!m_WaitForPlayer)
            return Engine::Task<Scripts::Runtime::Battle::PreFightChoice>::FromResult(Choice());
        // The completion source is made on the first wait only, so further callers wait on the
        // same decision.
        if (!*m_WaitEnd)
            m_WaitEnd->emplace();
        return ChoiceAfter(Engine::ObjectRef<PreFightPopup>(this), (*m_WaitEnd)->GetTask());
    }

    // A static-style coroutine given a reference to the popup rather than relying on it to live:
    // the popup may be destroyed while the caller is still waiting.
    Engine::Task<Scripts::Runtime::Battle::PreFightChoice> PreFightPopup::ChoiceAfter(
        Engine::ObjectRef<PreFightPopup> popup, Engine::Task<> decided)
    {
        const int64_t began = Engine::Time::FrameCount();
        co_await decided;
        // The battle flow goes on at the update phase, not inside the button or the clean-up.
        co_await Engine::NextUpdateAfter(began);
        // Looked up only after both waits. If the popup is gone by then, the caller gets a default
        // choice instead of a read from a dead object.
        const PreFightPopup* shown = popup.Get();
        co_return shown != nullptr ? shown->Choice() : Scripts::Runtime::Battle::PreFightChoice{};
    }

    // Both flags are false when the popup was closed without an accepted button, which tells the
    // caller that neither a fight nor a bribe was chosen.
    Scripts::Runtime::Battle::PreFightChoice PreFightPopup::Choice() const
    {
        Scripts::Runtime::Battle::PreFightChoice choice;
        choice.GoToFight = m_GoToFight;
        choice.Bribe = m_Bribe;
        return choice;
    }

    // Set the choice flags before calling this, because the waiting side reads them once it is
    // released.
    void PreFightPopup::EndWait()
    {
        m_WaitForPlayer = false;
        // The source is taken out of the field before it is completed. A second call, such as the
        // clean-up after a fight click, then finds nothing and does no harm, and code resumed by
        // the completion does not meet the old source.
        if (auto end = std::exchange(*m_WaitEnd, std::nullopt))
            end->TrySetResult();
    }

    Engine::Task<> PreFightPopup::OnSetupBeforeShow(PreFightScreenData data)
    {
        // Checked before any field or widget is touched, so a bad call leaves the popup as it was.
        if (data.BattleSetup == nullptr)
            throw std::invalid_argument("The pre-fight popup needs the battle's environment.");
        m_ScreenData = data;
        if (auto* opponent = OpponentPanel.Get())
            opponent->SetActive(false);
        // WithRewards leaves the panels alone when there are no rewards, so those of the battle
        // before have to be cleared here.
        for (auto* panel : {BattleRewards.Get(), BattleRewardsPreview.Get()})
            if (panel != nullptr)
                panel->Clear();
        // Worked out before WithPlayer, whose slots take these modifications for their power and
        // icons. The hero modifiers are emptied at the same time, so that no rule of the battle
        // before is applied while the new one is being set up.
        m_CombatModifications = Core::BattleEnvironmentModifications::GetModificators(*data.BattleSetup);
        m_HeroFactionModifiers = nullptr;

        WithPlayer(data.Player);
        WithOpponent(data.Opponent, data.ShowArmy);
        WithCaption(data.Caption);
        WithBattleSetup(data.BattleSetup);
        WithRewards(data.Rewards);
        // The bribe stays offered by other means only.
        if (auto* bribe = m_BribeButton.Get())
            bribe->SetActive(false);
        // Opens the decision for this showing. Until EndWait sets it back, WaitForFinished makes
        // its caller wait.
        m_WaitForPlayer = true;
        co_return;
    }

    // Also resets the choice, so a popup shown again does not report the fight or bribe of the
    // time before.
    PreFightPopup& PreFightPopup::WithPlayer(std::shared_ptr<PlayerSetup> player)
    {
        m_PlayerSetup = std::move(player);
        m_GoToFight = false;
        m_Bribe = false;
        ShowPlayerHero();
        FillArmySlots();
        return *this;
    }

    // Must run before WithBattleSetup, which adds its icons to the stacks created here. With
    // showArmy false, the hero and army are not just covered: the header gets no hero and the army
    // panel no stacks.
    PreFightPopup& PreFightPopup::WithOpponent(std::shared_ptr<PlayerSetup> opponentPlayer, bool showArmy)
    {
        if (auto* panel = OpponentPanel.Get())
            panel->SetActive(true);
        Core::IGamePlayHero* hero = opponentPlayer != nullptr && opponentPlayer->Player() != nullptr
                                        ? opponentPlayer->Player()->PlayerHero()
                                        : nullptr;
        // A hero whose id is 0 counts as no hero, so the header is hidden for it as well.
        const bool heroShown = showArmy && hero != nullptr && hero->Hero() != nullptr && hero->Hero()->Id() != 0;
        if (auto* header = OpponentHeader.Get())
        {
            header->SetHeroCard(heroShown ? hero : nullptr);
            header->Owner()->SetActive(heroShown);
        }
        if (auto* army = OpponentArmy.Get())
        {
            army->Create(showArmy && opponentPlayer != nullptr
                             ? opponentPlayer->GetArmy()
                             : std::vector<Scripts::Runtime::Screens::ArmyPanel::Stack>{});
            army->Owner()->SetActive(showArmy);
        }
        if (auto* cover = HiddenArmyOverlay.Get())
            cover->SetActive(!showArmy);
        return *this;
    }

    PreFightPopup& PreFightPopup::WithCaption(const std::string& caption)
    {
        if (auto* label = Caption.Get())
            label->SetText(caption);
        return *this;
    }

    // Recomputes the modifications itself, so it can also be called outside the setup, and then
    // hands them to the selector, the player's slots, the opponent's stacks and the hero panel.
    PreFightPopup& PreFightPopup::WithBattleSetup(std::shared_ptr<Core::BattleEnvironmentSetup> environment)
    {
        if (environment == nullptr)
            throw std::invalid_argument("The pre-fight popup needs the battle's environment.");
        m_CombatModifications = Core::BattleEnvironmentModifications::GetModificators(*environment);
        if (auto* units = UnitSelector.Get())
            units->SetModificators(m_CombatModifications);
        RefreshSlotModifiers();
        if (auto* army = OpponentArmy.Get())
        {
            const auto& stacks = army->Stacks();
            for (size_t i = 0; i < stacks.size(); ++i)
            {
                // A stack without a unit is skipped, but i still counts it, because
                // AddCombatModificator finds the stack by its place in the panel.
                const auto* unit = stacks[i] != nullptr ? stacks[i]->UnitTemplate().get() : nullptr;
                if (unit == nullptr)
                    continue;
                for (const auto& modification : m_CombatModifications)
                    if (auto* condition = dynamic_cast<Core::IPlayerUnitTemplateCondition*>(modification.get()))
                        if (condition->IsConditionMet(unit, 1))
                            army->AddCombatModificator(i, modification);
            }
        }
        // Set before the hero panel is drawn, because both the buffs and the restriction are read
        // from this field.
        m_HeroFactionModifiers = environment->HeroFactionModifiers;
        ShowHeroFactionModifications();
        return *this;
    }

    // The target lives only for this call. FillRewardsTarget calls back into it, and it passes
    // each reward on to the panels that exist.
    PreFightPopup& PreFightPopup::WithRewards(
        std::shared_ptr<const Scripts::Runtime::Rewards::RewardsSetupCollection> rewards)
    {
        if (rewards == nullptr)
            return *this;
        RewardsPanels target;
        for (auto* panel : {BattleRewards.Get(), BattleRewardsPreview.Get()})
            if (panel != nullptr)
                target.Panels.push_back(panel);
        rewards->FillRewardsTarget(target);
        return *this;
    }

    void PreFightPopup::ShowPlayerHero()
    {
        if (auto* header = HeroHeader.Get())
        {
            Core::IGamePlayHero* hero = m_PlayerSetup != nullptr && m_PlayerSetup->Player() != nullptr
                                            ? m_PlayerSetup->Player()->PlayerHero()
                                            : nullptr;
            header->SetHeroCard(hero);
            // The portrait is the hero's avatar; without one it keeps its plain colour.
            auto* portrait = HeroIcon.Get();
            if (auto* image = portrait != nullptr ? portrait->GetComponent<Engine::UI::Image>() : nullptr)
            {
                const Core::Players::Hero* definition = hero != nullptr ? hero->Hero() : nullptr;
                const Engine::SpriteAsset* avatar = definition != nullptr ? definition->Avatar.Get() : nullptr;
                if (avatar != nullptr && avatar->Sprite() != nullptr)
                {
                    image->SetSprite(avatar->Sprite());
                    image->SetColor(Engine::Color::White());
                    image->SetPreserveAspect(true);
                }
            }
        }
    }

    // Places the hero's cards in two passes. Cards with a usable stored place go first, and the
    // rest take what is free, so a card without a place cannot push out one that has its own. If
    // two cards are both stored at 2, the first in army order gets slot 2 and the other gets a
    // free slot.
    void PreFightPopup::FillArmySlots()
    {
        HeroArmyCardsPanel* panel = HeroArmy.Get();
        if (panel == nullptr)
            return;
        const int unlocked = m_PlayerHeroes->HeroUnitSlots();
        const auto* heroConfig = m_Configuration != nullptr ? m_Configuration->HeroConfig() : nullptr;
        // The rank at which a slot unlocks is asked for by index; without a hero configuration it
        // is 0.
        panel->Init(unlocked, [heroConfig](int index)
                    { return heroConfig != nullptr ? heroConfig->GetUnitSlotUnlockRank(index) : 0; });
        // Emptied before the placing starts, because the search for free slots goes by the Filled
        // marks, which must not be left over from the army before.
        panel->Clear();
        // Every slot, also one the unit picker fills later, shows power under this battle's rules.
        for (const auto& entry : panel->Slots)
            if (ArmySlot* slot = entry.Get())
            {
                slot->Power = m_Power;
                slot->CombatModifications = m_CombatModifications;
            }

        std::vector<ArmyStackCard> unplaced;
        std::vector<std::pair<ArmySlot*, ArmyStackCard>> placed;
        // Holds the indices handed out in this pass, so that two cards stored at the same place do
        // not overwrite each other.
        std::set<int> taken;
        const auto* hero = m_PlayerHeroes->PlayerHero();
        for (auto& card : m_PlayerHeroes->GetHeroCardArmy())
        {
            ArmySlot* slot = nullptr;
            if (hero != nullptr)
            {
                const auto& positions = hero->StackPositions();
                if (auto found = positions.find(card.Id); found != positions.end())
                {
                    // A stored place outside the slots, locked or already taken is no place.
                    ArmySlot* stored = panel->GetSlot(found->second);
                    if (stored != nullptr && !stored->Locked && taken.count(found->second) == 0)
                        slot = stored;
                }
            }
            if (slot == nullptr)
            {
                unplaced.push_back(std::move(card));
                continue;
            }
            taken.insert(slot->Index());
            placed.emplace_back(slot, std::move(card));
            // Marks the slot as taken for the free-slot search below.
            slot->Filled = true;
        }
        // Runs only after all stored places are taken. A card left over when no slot is free stays
        // in the hero's army and is only missing on screen, hence the warning.
        for (auto& card : unplaced)
        {
            ArmySlot* slot = panel->GetFreeSlot();
            if (slot == nullptr)
            {
                LoggingConfiguration::GetLogger<PreFightPopup>().Warning(
                    "The army card {0} has no free slot left of {1} open ones: it is not shown.", card.Id, unlocked);
                continue;
            }
            slot->Filled = true;
            placed.emplace_back(slot, std::move(card));
        }
        // The views are filled last, once each card's place is settled. Timer and icons go on
        // after SetCard, which draws the card they belong to.
        for (auto& [slot, card] : placed)
        {
            slot->SetCard(std::move(card));
            ShowHealingTimer(slot);
            ApplyModifiers(slot->CardFill.Get());
        }
    }

    // A slot whose card has no stack gets a null timer, so a timer left on the view from another
    // card is taken off.
    void PreFightPopup::ShowHealingTimer(ArmySlot* slot) const
    {
        UnitStackCardPrefab* view = slot != nullptr ? slot->CardFill.Get() : nullptr;
        if (view == nullptr)
            return;
        const auto& stack = slot->card.Stack;
        view->SetHealingTimer(stack != nullptr ? m_PlayerArmy->Healing().GetHealingTimer(stack) : nullptr);
    }

    // Only adds icons and only ever switches the card to disabled, so it needs a freshly drawn
    // view. Running it twice on the same drawing would repeat the icons.
    void PreFightPopup::ApplyModifiers(UnitStackCardPrefab* card) const
    {
        if (card == nullptr || card->StackCard().Stack == nullptr)
            return;
        const auto* unit = card->StackCard().Stack->UnitTemplate().get();
        if (unit == nullptr)
            return;
        for (const auto& modification : m_CombatModifications)
        {
            // The two tests are independent: a modification that is both a condition and a
            // constraint adds its icon and disables the card.
            if (auto* condition = dynamic_cast<Core::IPlayerUnitTemplateCondition*>(modification.get()))
                if (condition->IsConditionMet(unit, 0))
                    card->AddCombatModificator(modification);
            if (auto* barred = dynamic_cast<Scripts::Runtime::Units::UnitTemplateConstrain*>(modification.get()))
                if (barred->IsConditionMet(unit))
                    card->SetDisabled(true);
        }
    }

    // Hands the current modifications to every slot, also the empty ones, since a card placed
    // later computes its power from them. Only filled slots are redrawn.
    void PreFightPopup::RefreshSlotModifiers()
    {
        HeroArmyCardsPanel* panel = HeroArmy.Get();
        if (panel == nullptr)
            return;
        for (const auto& entry : panel->Slots)
            if (ArmySlot* slot = entry.Get())
            {
                slot->Power = m_Power;
                slot->CombatModifications = m_CombatModifications;
                if (UnitStackCardPrefab* view = slot->Filled ? slot->CardFill.Get() : nullptr)
                {
                    // Redrawn from scratch so that icons do not pile up.
                    auto timer = view->HealingTimer();
                    slot->SetCard(slot->card);
                    view->SetHealingTimer(timer);
                    ApplyModifiers(view);
                }
            }
    }

    // The slot's index is saved along with the card, and FillArmySlots looks for such a stored
    // place when it lays out the army again.
    void PreFightPopup::SlotFilled(SlotsBase*, ArmySlot* slot)
    {
        if (slot == nullptr)
            return;
        m_PlayerHeroes->AddUnitToHero(slot->card.Id, slot->Index());
        ShowHealingTimer(slot);
        ApplyModifiers(slot->CardFill.Get());
    }

    void PreFightPopup::SlotEmptied(SlotsBase*, ArmySlot* slot)
    {
        // Relies on the slot still holding the card that was taken out when the event is raised,
        // since the id is read from it.
        if (slot != nullptr)
            m_PlayerHeroes->RemoveUnitFromHero(slot->card.Id);
    }

    void PreFightPopup::SlotClicked(SlotsBase*, ArmySlot* slot)
    {
        auto* units = UnitSelector.Get();
        if (slot == nullptr || slot->Locked || units == nullptr)
            return;
        // The callback lets the selector mark its cards by the same rules as the slots, so a unit
        // barred in this battle looks barred before it is picked.
        units->ShowSelectorFor(
            slot, [this](UnitStackCardPrefab* card) { ApplyModifiers(card); }, m_CombatModifications);
    }

    // Replaces the hero's army with the strongest cards the player owns. The old army is removed
    // first, so that its cards compete on equal terms and its slots are free. With 3 slots and
    // scores 5, 9, 7 and 2, the cards scoring 9, 7 and 5 go to slots 0, 1 and 2.
    void PreFightPopup::AutofillArmy()
    {
        for (const auto& card : m_PlayerHeroes->GetHeroCardArmy())
            m_PlayerHeroes->RemoveUnitFromHero(card.Id);

        struct Scored
        {
            ArmyStackCard Card;
            float Score = 0;
        };
        std::vector<Scored> cards;
        for (auto& card : m_PlayerArmy->GetCardArmy())
        {
            // A card without a stack, or any card when there is no power service, scores 0. It is
            // still a candidate and fills a slot if nothing better is left.
            float score = 0;
            if (m_Power != nullptr && card.Stack != nullptr)
                score = m_Power->ComputeUnitScore(card.Stack->UnitTemplate().get(), card.Stack->MaxCount(),
                                                  CardLevel(card), &m_CombatModifications);
            cards.push_back({std::move(card), score});
        }
        // Stable, so cards with equal scores keep the army's order and the same army gives the
        // same result each time.
        std::stable_sort(cards.begin(), cards.end(),
                         [](const Scored& left, const Scored& right) { return left.Score > right.Score; });
        // A negative slot count is raised to 0 before the cast, as it would otherwise become a
        // huge unsigned number and let every card through.
        const size_t slots = static_cast<size_t>(std::max(0, m_PlayerHeroes->HeroUnitSlots()));
        const size_t count = std::min(slots, cards.size());
        for (size_t i = 0; i < count; ++i)
            m_PlayerHeroes->AddUnitToHero(cards[i].Card.Id, static_cast<int32_t>(i));

        // The service now holds the new army, so slots, icons and the selector's filled marks are
        // all brought in line with it.
        FillArmySlots();
        RefreshSlotModifiers();
        if (auto* units = UnitSelector.Get())
            units->RefreshFilled();
    }

    void PreFightPopup::HeroClick(HeroCardPrefab*, IPlayerHero*)
    {
        if (auto* heroes = HeroSelector.Get())
            heroes->ShowSelector(m_HeroFactionModifiers);
    }

    // The service is told first, because everything after it reads the current hero back from
    // there: the side's units, the slots and the stored places.
    void PreFightPopup::ChangeHero(HeroCardPrefab*, IPlayerHero* hero)
    {
        if (hero == nullptr)
            return;
        LoggingConfiguration::GetLogger<PreFightPopup>().Debug(
            "Selceted {0}", hero->Hero() != nullptr ? hero->Hero()->DisplayName() : hero->Id());
        m_PlayerHeroes->ChangeHero(hero);
        if (m_SetupFactory == nullptr)
            throw std::logic_error("No battle sides factory to give the side the new hero.");
        // The battle side must follow the switch too, as the fight check and the hero panel take
        // the hero from it. Its units become the new hero's stacks, or an empty list when the hero
        // has none.
        if (m_PlayerSetup != nullptr)
        {
            m_PlayerSetup->ChangePlayer(m_SetupFactory->ConstructDefaultZelvanPlayer(0));
            const auto* current = m_PlayerHeroes->PlayerHero();
            m_PlayerSetup->Units = current != nullptr && current->Units != nullptr
                                       ? current->Units->SharedStacks()
                                       : std::make_shared<PlayerSetup::StackList>();
        }
        // Slots before portrait and modifiers: they show the new hero's army, and the final
        // refresh redraws each filled card once more under this battle's rules.
        FillArmySlots();
        ShowPlayerHero();
        ShowHeroFactionModifications();
        RefreshSlotModifiers();
    }

    bool PreFightPopup::IsHeroRestricted(const Hero* hero) const
    {
        // Written out from the global namespace, because here the plain name PreFightPopup means
        // this class and not the namespace of the same name.
        return ::Scripts::Screens::PreFightPopup::IsHeroRestricted(m_HeroFactionModifiers.get(), hero);
    }

    void PreFightPopup::ShowHeroFactionModifications()
    {
        auto* panel = HeroCombatModifiersPanel.Get();
        if (panel == nullptr || m_HeroFactionModifiers == nullptr)
            return;
        const auto& modifiers = *m_HeroFactionModifiers;
        // Cleared before anything is added, so the icons of the hero before do not mix with those
        // of the new one.
        panel->Create({});
        const Hero* hero = SideHero(m_PlayerSetup.get());
        if (hero != nullptr && modifiers.BonusFractions.has_value() && modifiers.FactionBuffs.has_value())
        {
            const auto* faction = hero->GetFraction();
            // Faction 0 stands for none, the same convention as in the restriction check.
            const int32_t factionId = faction != nullptr ? faction->Id() : 0;
            const bool bonus =
                std::any_of(modifiers.BonusFractions->begin(), modifiers.BonusFractions->end(),
                            [factionId](const auto& listed) { return listed && listed->Id() == factionId; });
            if (bonus)
                for (const auto& buff : *modifiers.FactionBuffs)
                    if (buff != nullptr)
                        panel->Add(buff);
        }
        auto* icon = HeroIcon.Get();
        // The reason icon comes in addition to any buffs, so a hero of a bonus faction who is also
        // barred shows both. The else branch restores the colours after a switch to an allowed
        // hero.
        if (IsHeroRestricted(hero))
        {
            if (auto restriction =
                    ::Scripts::Screens::PreFightPopup::GetFirstHeroRestriction(m_HeroFactionModifiers.get()))
                panel->Add(restriction);
            if (icon != nullptr)
                icon->SetSaturation(-1);
        }
        else if (icon != nullptr)
            icon->SetSaturation(0);
    }

    // Three things stop the fight: an empty army, a single card whose unit a constraint bars, or a
    // barred hero. Cards without a stack or unit are passed over by the constraint test but still
    // count as army.
    bool PreFightPopup::CanFightWithArmy() const
    {
        const auto army = m_PlayerHeroes->GetHeroCardArmy();
        if (army.empty())
            return false;
        for (const auto& modification : m_CombatModifications)
            if (auto* barred = dynamic_cast<Scripts::Runtime::Units::UnitTemplateConstrain*>(modification.get()))
                for (const auto& card : army)
                    if (card.Stack != nullptr && card.Stack->UnitTemplate() != nullptr &&
                        barred->IsConditionMet(card.Stack->UnitTemplate().get()))
                        return false;
        // The hero comes from the battle side, while the army above comes from the service, which
        // is why ChangeHero has to update both.
        return !IsHeroRestricted(SideHero(m_PlayerSetup.get()));
    }

    // A refused fight only shows the tooltip. The wait goes on, so the player can change the army
    // and press again.
    void PreFightPopup::FightClick()
    {
        if (!CanFightWithArmy())
        {
            if (m_Tooltips != nullptr)
                m_Tooltips->Show(m_ArmyNotPlayableTooltipLocalization.GetTranslation(),
                                 HeroArmy.Get() != nullptr ? HeroArmy.Get()->Owner()->GetTransform() : nullptr, false,
                                 false);
            return;
        }
        // Set before EndWait, which releases the side that reads it.
        m_GoToFight = true;
        EndWait();
    }

    // The popup's own gems link is preferred, with the currency settings as fallback. If neither
    // gives a currency, the error is logged and the popup stays open.
    void PreFightPopup::BribeClick()
    {
        const Korvel::Framework::Currencies::GameCurrency* gems = m_GemsCurrency.Get();
        if (gems == nullptr)
        {
            const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
                Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
            gems = currencies != nullptr ? currencies->Gems.Get() : nullptr;
        }
        if (gems == nullptr)
        {
            LoggingConfiguration::GetLogger<PreFightPopup>().Error(
                "No gems currency in the settings: the fight cannot be skipped.");
            return;
        }
        // A shortfall is reported by the wallet itself.
        if (!m_Currencies->HasEnough(*gems, m_BribeGemCost, std::string("battle_bribe")))
            return;
        m_Bribe = true;
        EndWait();
    }

    // Asks the healing service anew for each filled slot, so cards whose units are healed no
    // longer show the old timer.
    void PreFightPopup::ArmyHealed()
    {
        if (auto* panel = HeroArmy.Get())
            for (const auto& entry : panel->Slots)
                if (ArmySlot* slot = entry.Get(); slot != nullptr && slot->Filled)
                    ShowHealingTimer(slot);
    }

    void PreFightPopup::SubscribeHealing(bool subscribe)
    {
        auto* healing = ArmyHealing.Get();
        if (healing == nullptr)
            return;
        const Engine::Delegate<void()> healed(this, &PreFightPopup::ArmyHealed);
        if (subscribe)
            healing->OnArmyHealed.Add(healed);
        else
            healing->OnArmyHealed.Remove(healed);
    }

    // The base class runs first, so subscribers meet a popup that is already shown. They get the
    // data stored by OnSetupBeforeShow.
    void PreFightPopup::OnShow(bool isOnTop)
    {
        ScreenView::OnShow(isOnTop);
        if (!Showed().Empty())
            Showed().Invoke(this, m_ScreenData);
    }

    void PreFightPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenView::OnHide(stayOnStack, isOnTop);
        // Passes the same data as the show event, so a subscriber can match the two.
        Hiden().Invoke(this, m_ScreenData);
    }

    void PreFightPopup::OnCleanUp()
    {
        ScreenView::OnCleanUp();
        // Closing without a button must still release the waiting battle flow, which then reads
        // the flags as they stand.
        EndWait();
    }

    // Closes both selectors along with the popup, so neither is still open when it is shown the
    // next time.
    void PreFightPopup::OnDisable()
    {
        if (auto* units = UnitSelector.Get())
            units->Hide();
        if (auto* heroes = HeroSelector.Get())
            heroes->Hide();
    }

    void PreFightPopup::OnDestroy()
    {
        // A popup destroyed without a clean-up would leave its caller waiting forever. After a
        // normal clean-up this finds no source and does nothing.
        EndWait();
    }
} // namespace Scripts::Screens::Popups
