/*
 * Gives the card screen tests a shared fixture that runs the card screen over in-memory army, hero
 * and healing services. The fakes take their yes or no answers from flags a test sets beforehand,
 * and write what was asked of them into lists the test reads afterwards. The army holds its
 * healing fake and the hero service is built on that army, so changes made through the screen land
 * in one shared state. The constructor registers the services and shows the hub; a test then calls
 * Show and reaches the panel, slots and list cards through the helpers.
 */
#pragma once

#include "game/ShellTesting/ArmyScreenFixture.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/LayoutRect.h"

#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreensContent.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/Units/CardUnitStack.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CardScreensTesting
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Cards::CardsPlayerHero;
    using Scripts::Runtime::CardScreens::CardArmyPanel;
    using Scripts::Runtime::CardScreens::CardNavigationTab;
    using Scripts::Runtime::Player::ArmyStackCard;
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Units::CardUnitStack;
    using Scripts::UI::Prefabs::HeroArmyCardSlot;
    using Scripts::UI::Prefabs::UnitStackCardPrefab;

    // Healing that answers as a test sets it and writes down what it was asked to heal.
    class FakeHealing final : public Scripts::Testing::PlayerArmyHealingStub
    {
    public:
        // With false, TryToHealArmy returns before it touches a count or the log, so a refused
        // heal leaves no trace here.
        bool Pays = true;
        // One entry for each paid call that went through, holding all the stacks of that call.
        std::vector<Stacks> Healed;
        // The timers of the stacks being healed.
        std::map<Stack, std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>> Timers;

        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> GetHealingTimer(const Stack& stack) override
        {
            auto found = Timers.find(stack);
            return found != Timers.end() ? found->second : nullptr;
        }

        // What the army heals at no cost.
        std::vector<Stack> FreeHeals;
        // Fills the stack whatever Pays says and logs to FreeHeals, not to Healed, so a test can
        // tell a free heal from a paid one.
        void HealUnitStack(const Stack& stack) override
        {
            stack->SetCount(stack->MaxCount());
            FreeHeals.push_back(stack);
        }
        // Goes through TryToHealArmy as a list of one, so a single stack obeys Pays and lands in
        // Healed the same way.
        bool TryToHealUnitStack(const Stack& stack) override { return TryToHealArmy({stack}); }
        bool TryToHealArmy(const Stacks& units) override
        {
            if (!Pays)
                return false;
            for (const auto& stack : units)
                stack->SetCount(stack->MaxCount());
            Healed.push_back(units);
            return true;
        }
    };

    // The army, healing through the fake above.
    class FakeArmy final : public Scripts::Testing::InMemoryArmy
    {
    public:
        ENGINE_DECLARE_BASES(FakeArmy, Scripts::Testing::InMemoryArmy);

        // The base gets a pointer into this same object, so a test that changes army.Heal changes
        // what the screens get.
        FakeArmy() { HealingService = &Heal; }
        FakeHealing Heal;
    };

    // The current hero over the army above; every change is written down as the hero service
    // would save it.
    class FakeHeroes final : public Scripts::Testing::InMemoryHeroes
    {
    public:
        ENGINE_DECLARE_BASES(FakeHeroes, Scripts::Testing::InMemoryHeroes);

        explicit FakeHeroes(FakeArmy& army) : InMemoryHeroes(&army) {}

        // One line for each change, in call order, such as "hero 7", "add 12@3" or "remove 12".
        std::vector<std::string> Saves;
        // The rank-up and ability upgrade checks answer these.
        bool CanRankUp = false;
        // Kept apart from CanRankUp, so a test can allow a rank-up that the player can't pay, or
        // the reverse. No wallet is read for it.
        bool PaysRankUp = false;
        bool PaysAbility = false;
        std::vector<CurrencyChange> AbilityCost;

        void ChangeHero(IPlayerHero* hero) override
        {
            Saves.push_back("hero " + hero->Id());
            InMemoryHeroes::ChangeHero(hero);
        }

        bool CanUpgradeHeroRank(IPlayerHero*) const override { return CanRankUp; }
        bool HaveEnoughCurrencyForUpgrade(Korvel::Framework::MetaCards::IConcreteCard&,
                                          const std::optional<std::string>&) override
        {
            return PaysRankUp;
        }

        // Raises the rank and unlocks what it opens, as the service does.
        void UpgradeHeroRank(IPlayerHero* hero, bool freeUpdate) override
        {
            Saves.push_back(std::string("rank up") + (freeUpdate ? " free" : ""));
            auto* card = dynamic_cast<CardsPlayerHero*>(hero);
            // The rank goes up first because the loop compares with the new one: from rank 1, an
            // ability with UnlockRank 2 is unlocked by this call.
            card->SetRank(card->Rank() + 1);
            for (auto& ability : card->Abilities)
                ability.Unlocked = ability.Settings->UnlockRank <= card->Rank();
        }

        // A level may be at most one above the current one and must exist in the settings. With
        // three levels and AbilityLevel 1, level 2 passes and 3 doesn't; at AbilityLevel 3, level
        // 4 fails on the size.
        bool CanUpgradeAbility(const HeroAbility& ability, int32_t level, int32_t) const override
        {
            return ability.Unlocked && level <= ability.AbilityLevel + 1 &&
                   level <= static_cast<int32_t>(ability.Settings->AbilityLevels.size());
        }
        bool HaveAbilityUpgradeCost(const HeroAbility&, int32_t) override { return PaysAbility; }
        std::vector<CurrencyChange> GetAbilityUpgradeCost(const HeroAbility&, int32_t) const override
        {
            return AbilityCost;
        }
        // Sets the level without asking CanUpgradeAbility or taking a cost, so those checks are up
        // to the caller.
        void UpgradeAbility(HeroAbility& ability, int32_t level, bool isFree) override
        {
            Saves.push_back("ability " + std::to_string(level) + (isFree ? " free" : ""));
            ability.AbilityLevel = level;
        }

        void AddUnitToHero(int32_t unitId, int32_t slot) override
        {
            Saves.push_back("add " + std::to_string(unitId) + "@" + std::to_string(slot));
            InMemoryHeroes::AddUnitToHero(unitId, slot);
        }
        void RemoveUnitFromHero(int32_t unitId) override
        {
            Saves.push_back("remove " + std::to_string(unitId));
            InMemoryHeroes::RemoveUnitFromHero(unitId);
        }
    };

    // The card screen on the army screens' fixture, over the fake army and hero services above.
    class CardScreensFixture : public HolderTesting::ArmyScreenFixture<FakeArmy, FakeHeroes>
    {
    protected:
        // The services are registered before ShowHub, so they are in place when the hub comes up.
        // A derived fixture's constructor runs after this one and adds its own services with the
        // hub already shown.
        CardScreensFixture()
        {
            Scripts::Runtime::CardScreens::RegisterCardScreensContent();
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&army}, {&heroes}, {&power}, {&tooltips}});
            auto definition = std::make_shared<Core::Players::Hero>();
            definition->SetId(7);
            heroes.Selected = CardsPlayerHero::Create(definition, 1, 1);
            ShowHub();
        }

        // The popup's events are static and outlive the test, while handlers the tests add capture
        // locals by reference. Clearing them here keeps a later test from calling into a finished
        // one.
        ~CardScreensFixture() override { Scripts::Runtime::Screens::CardInfoPopup::ResetStaticEvents(); }

        // A bare shop screen for the popups that send the player there.
        static void RegisterShop()
        {
            Engine::TemplateRegistry::Register(
                "test/Shop",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Shop");
                    root->AddComponent<Engine::UI::LayoutRect>();
                    root->AddComponent<Scripts::Runtime::Shop::ShopScreen>();
                    return root;
                },
                true);
        }

        // Runs 30 frames so the screen has come up before Top looks for it.
        CardManagmentScreen* Show(CardNavigationTab tab = CardNavigationTab::Army)
        {
            holder->Show(CardManagmentScreen::ID, tab, true);
            runtime.RunFrames(30);
            return Top();
        }

        // Null when the stack is empty or its top is another kind of screen, such as a popup over
        // the card screen.
        CardManagmentScreen* Top() const
        {
            Korvel::Framework::Screens::IScreenView* top = nullptr;
            if (!holder->TryGetTopOnStack(top))
                return nullptr;
            return dynamic_cast<CardManagmentScreen*>(top);
        }

        // Also under a popup.
        CardArmyPanel* Panel() const
        {
            auto* screen = holder->GetOnStack<CardManagmentScreen>(false);
            return screen != nullptr ? screen->ArmyPanel.Get() : nullptr;
        }

        // The unit ids in slot order; 0 for an empty slot.
        std::vector<int> SlotIds() const { return SlotIdsOf(*Panel()->HeroArmy.Get()); }

        // The card screen must be on the stack, as Panel gives null otherwise. The same goes for
        // SlotIds and Slot.
        UnitStackCardPrefab* ListCard(const ArmyStackCard& card) const { return Panel()->UnitCards->Find(card.Id); }
        HeroArmyCardSlot* Slot(int index) const { return Panel()->HeroArmy->GetSlot(index); }
    };
} // namespace CardScreensTesting
