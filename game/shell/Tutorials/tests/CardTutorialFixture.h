#pragma once

// The card tutorials' steps on the real card screen and card popups over a fake profile: an army
// of units the test makes, a current hero with stat points and two abilities, an empty wallet,
// and a run of a small tutorial whose overlay the steps work in.

#include "game/ShellTesting/ArmyScreenFixture.h"

#include "engine/assets/AssetLink.h"
#include "engine/ui/Button.h"
#include "framework/Localization/TextReference.h"
#include "framework/TutorialManager/Tutorial.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreensContent.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/Tutorials/TutorialContext.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CardTutorialTesting
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::TutorialManager::Tutorial;
    using Korvel::Framework::TutorialManager::TutorialStepDefinition;
    using Scripts::Cards::CardsPlayerHero;
    using Scripts::Runtime::CardScreens::CardNavigationTab;
    using Scripts::Runtime::Player::ArmyStackCard;
    using Scripts::Runtime::Screens::CardInfoPopup;
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Screens::HeroCardInfoPopup;

    // The hero service as the popups use it: the rank-up is on offer but not paid for, no ability
    // upgrade is paid for, and every change is written down.
    class Heroes final : public Scripts::Testing::InMemoryHeroes
    {
    public:
        ENGINE_DECLARE_BASES(Heroes, Scripts::Testing::InMemoryHeroes);

        explicit Heroes(Scripts::Testing::InMemoryArmy& army) : InMemoryHeroes(&army) {}

        std::vector<std::string> Saves;

        bool CanUpgradeHeroRank(IPlayerHero*) const override { return true; }
        bool HaveEnoughCurrencyForUpgrade(Korvel::Framework::MetaCards::IConcreteCard&,
                                          const std::optional<std::string>&) override
        {
            return false;
        }
        void UpgradeHeroRank(IPlayerHero* hero, bool free) override
        {
            Saves.push_back(std::string("rank up") + (free ? " free" : ""));
            auto* card = dynamic_cast<CardsPlayerHero*>(hero);
            card->SetRank(card->Rank() + 1);
        }
        bool CanUpgradeAbility(const HeroAbility& ability, int32_t level, int32_t) const override
        {
            return ability.Unlocked && level <= ability.AbilityLevel + 1 &&
                   level <= static_cast<int32_t>(ability.Settings->AbilityLevels.size());
        }
        bool HaveAbilityUpgradeCost(const HeroAbility&, int32_t) override { return false; }
        void UpgradeAbility(HeroAbility& ability, int32_t level, bool isFree) override
        {
            Saves.push_back("ability " + std::to_string(ability.Settings->HeroAbilityId) + " to " +
                            std::to_string(level) + (isFree ? " free" : ""));
            ability.AbilityLevel = level;
        }
        void AddUnitToHero(int32_t unitId, int32_t slot) override
        {
            Saves.push_back("add " + std::to_string(unitId) + "@" + std::to_string(slot));
            InMemoryHeroes::AddUnitToHero(unitId, slot);
        }
    };

    inline std::shared_ptr<Core::Players::HeroAbilitySetup> AbilitySetup(int32_t id, int levels)
    {
        auto setup = std::make_shared<Core::Players::HeroAbilitySetup>();
        setup->HeroAbilityId = id;
        setup->UnlockRank = 1;
        for (int level = 1; level <= levels; ++level)
            setup->AbilityLevels.push_back({level, 1, {}});
        return setup;
    }

    inline TutorialStepDefinition StepRecord(const std::string& name, const std::string& text = "",
                                             Engine::Vector3 position = {}, Engine::Vector3 offset = {})
    {
        TutorialStepDefinition step;
        step.StepName = name;
        if (!text.empty())
            step.Description = Korvel::Framework::TutorialManager::StepDescription{
                Korvel::Framework::Core::Localization::TextReference::Create(text), false, position};
        step.FollowingObjectOffset = offset;
        return step;
    }

    class CardTutorialFixture : public HolderTesting::ArmyScreenFixture<Scripts::Testing::InMemoryArmy, Heroes>
    {
    protected:
        static constexpr float BackgroundAlpha = 0.6f;

        CardTutorialFixture()
        {
            Scripts::Runtime::CardScreens::RegisterCardScreensContent();
            Scripts::Runtime::Tutorials::RegisterTutorialContent();
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&army}, {&heroes}, {&power}, {&tooltips}, {&wallet}, {&unitCards}, {&tutorials}});
            gold->SetId(1);
            // Level 2 of rank 1 with two stat points and two open abilities at level 1 of 5.
            auto definition = std::make_shared<Core::Players::Hero>();
            definition->SetId(7);
            definition->MaxRank = 5;
            hero = CardsPlayerHero::Create(definition, 1, 2);
            hero->SetStatsToDistribute(2);
            hero->Abilities.push_back({AbilitySetup(1, 5), 1, true});
            hero->Abilities.push_back({AbilitySetup(2, 5), 1, true});
            auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
            upgrade->Resources = {CurrencyChange{gold, 500}};
            hero->SetUpgradeDetails(upgrade);
            heroes.Owned = {hero};
            heroes.Selected = hero;
            tutorialContext = std::make_unique<Scripts::Runtime::Tutorials::TutorialContext>(locator, tutorials,
                                                                                             context.ServiceLocator());
            ShowHub();
        }

        ~CardTutorialFixture() override { CardInfoPopup::ResetStaticEvents(); }

        // A unit of the army with an owned card at level 1 holding `copies` of the 2 its next
        // level takes for `price` gold.
        ArmyStackCard OwnedUnit(const std::string& name, int copies, int price)
        {
            ArmyStackCard card = Unit(name, 10);
            auto owned = unitCards.Own(card.Id, copies, 1);
            auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
            upgrade->SetCardsNeededForNextLevel(2);
            upgrade->SetMaxLevel(5);
            upgrade->Resources = {CurrencyChange{gold, price}};
            owned->Setup(owned->Card(), owned->SharedStats(), upgrade);
            card.Card = owned;
            army.Cards.back() = card;
            return card;
        }

        CardManagmentScreen* ShowCards(CardNavigationTab tab = CardNavigationTab::Army)
        {
            holder->Show(CardManagmentScreen::ID, tab, true);
            runtime.RunFrames(30);
            return holder->GetOnStack<CardManagmentScreen>(true);
        }

        // A run of a small tutorial over the steps, started: each step starts on the screen on top.
        Tutorial& Start(Tutorial::StepList steps, std::vector<TutorialStepDefinition> records = {})
        {
            auto definition = std::make_shared<Korvel::Framework::TutorialManager::TutorialDefinition>();
            definition->SetName("CardLesson");
            definition->id = 41;
            definition->BackgroundAlpha = BackgroundAlpha;
            definition->TutorialOverlayPrefab = Engine::AssetLink<Engine::SceneObject>(
                std::string(Scripts::Runtime::Tutorials::TutorialOverlayTemplateAddress));
            definition->TutorialSteps = std::move(records);
            run = std::make_unique<Tutorial>(definition, std::move(steps));
            run->Initialize(*tutorialContext);
            running = run->StartTutorialAsync();
            runtime.RunFrames(1);
            return *run;
        }

        Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* Overlay() const
        {
            return run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        }
        float Alpha() const { return Overlay()->FocusView()->Alpha; }
        // A tap inside the frame, as the overlay reports it.
        void TapFrame()
        {
            Overlay()->HandleClick({0, 0, 0});
            runtime.RunFrames(2);
        }

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        std::shared_ptr<CardsPlayerHero> hero;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::InMemoryUnitCards unitCards;
        Scripts::Testing::FakeTutorialManager tutorials;
        std::unique_ptr<Scripts::Runtime::Tutorials::TutorialContext> tutorialContext;
        std::unique_ptr<Tutorial> run;
        Engine::Task<> running;
    };
} // namespace CardTutorialTesting
