#pragma once

// The real card screen and card popups on the holder fixture's hub over a fake profile: an army
// of units the test makes, a current hero with stat points and two abilities whose rank-up and
// ability upgrades are on offer but not paid for, and an empty wallet. The test registers the
// tutorial manager its runs use.

#include "game/ShellTesting/ArmyScreenFixture.h"

#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreensContent.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HolderTesting
{
    // The hero service as the popups use it: the rank-up is on offer but not paid for, no ability
    // upgrade is paid for, and every change is written down.
    class CardHeroes final : public Scripts::Testing::InMemoryHeroes
    {
    public:
        ENGINE_DECLARE_BASES(CardHeroes, Scripts::Testing::InMemoryHeroes);

        explicit CardHeroes(Scripts::Testing::InMemoryArmy& army) : InMemoryHeroes(&army) {}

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
            auto* card = dynamic_cast<Scripts::Cards::CardsPlayerHero*>(hero);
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

    inline std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup> AbilitySetup(
        int32_t id, int levels)
    {
        auto setup = std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup>();
        setup->HeroAbilityId = id;
        setup->UnlockRank = 1;
        for (int level = 1; level <= levels; ++level)
            setup->AbilityLevels.push_back({level, 1, {}});
        return setup;
    }

    class CardProfileFixture : public ArmyScreenFixture<Scripts::Testing::InMemoryArmy, CardHeroes>
    {
    protected:
        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;

        CardProfileFixture()
        {
            Scripts::Runtime::CardScreens::RegisterCardScreensContent();
            Scripts::Runtime::Tutorials::RegisterTutorialContent();
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&army}, {&heroes}, {&power}, {&tooltips}, {&wallet}, {&unitCards}});
            gold->SetId(1);
            // Level 2 of rank 1 with two stat points and two open abilities at level 1 of 5.
            auto definition = std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::Hero>();
            definition->SetId(7);
            definition->MaxRank = 5;
            hero = Scripts::Cards::CardsPlayerHero::Create(definition, 1, 2);
            hero->SetStatsToDistribute(2);
            hero->Abilities.push_back({AbilitySetup(1, 5), 1, true});
            hero->Abilities.push_back({AbilitySetup(2, 5), 1, true});
            auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
            upgrade->Resources = {Korvel::Framework::Currencies::CurrencyChange{gold, 500}};
            hero->SetUpgradeDetails(upgrade);
            heroes.Owned = {hero};
            heroes.Selected = hero;
        }

        ~CardProfileFixture() override { Scripts::Runtime::Screens::CardInfoPopup::ResetStaticEvents(); }

        // A unit of the army with an owned card at level 1 holding `copies` of the 2 its next
        // level takes for `price` gold; it needs no promotion before its last level.
        ArmyStackCard OwnedUnit(const std::string& name, int copies, int price)
        {
            ArmyStackCard card = Unit(name, 10);
            auto owned = unitCards.Own(card.Id, copies, 1);
            auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
            upgrade->SetCardsNeededForNextLevel(2);
            upgrade->SetMaxLevel(5);
            upgrade->PromotionRequiredFromLevel = 5;
            upgrade->Resources = {Korvel::Framework::Currencies::CurrencyChange{gold, price}};
            owned->Setup(owned->Card(), owned->SharedStats(), upgrade);
            card.Card = owned;
            army.Cards.back() = card;
            return card;
        }

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> hero;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::InMemoryUnitCards unitCards;
    };
} // namespace HolderTesting
