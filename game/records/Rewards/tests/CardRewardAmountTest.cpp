/*
 * Pins down how reward amounts for cards, perks, avatars and upgrades are made, copied and merged.
 * MakeCard builds cards in memory with a name, an id and an optional rarity; the tests hand them
 * to the factory or to SetGameCard and read back what the amount reports. The cases turn on the
 * exact class of a card, on which fields a clone shares or drops, and on what counts as the same
 * reward.
 */
#include "game/Rewards/CardRewardAmount.h"
#include "engine/reflect/FieldHandle.h"
#include "framework/MetaRewards/RewardAmountHelper.h"
#include "game/Combat/Players/Hero.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/Perk.h"
#include "game/Rewards/PerkRewardAmount.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using Korvel::Framework::MetaCards::GameCardRarity;
        using Korvel::Framework::MetaRewards::RewardAmountHelper;
        using Korvel::Framework::MetaRewards::Amounts::AmountType;
        using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

        // A unit card of a class of its own: not exactly a unit card.
        class EliteUnitCard final : public ::Scripts::Cards::UnitCard
        {
        public:
            KORVEL_SETTING(EliteUnitCard, ::Scripts::Cards::UnitCard);
        };

        // T must derive from GameCard, and it fixes the exact class that the factory and the kind
        // accessors look at.
        template <typename T>
        std::shared_ptr<T> MakeCard(const std::string& name, int32_t id, std::shared_ptr<GameCardRarity> rarity = {})
        {
            auto card = std::make_shared<T>();
            card->SetName(name);
            card->SetId(id);
            // The rarity is written by reflection to the GameCard field named m_Rarity, hence the
            // cast to the base. Were the field renamed, the loop would match nothing and the
            // rarity would stay empty.
            if (rarity)
                for (const auto& field : Engine::Reflect::FieldHandles<::Scripts::Cards::GameCard>())
                    if (field.Name() == "m_Rarity")
                        field.Set(static_cast<::Scripts::Cards::GameCard&>(*card),
                                  Engine::Reflect::Value::Of(Engine::AssetLink<GameCardRarity>(rarity)));
            return card;
        }
    } // namespace

    TEST(CardRewardAmountTest, TheFactoryBuildsTheAmountOfTheCardsExactKind)
    {
        auto epic = std::make_shared<GameCardRarity>();
        epic->Value = 3;
        auto hero = MakeCard<Hero>("Ayla", 7, epic);
        auto unit = MakeCard<::Scripts::Cards::UnitCard>("Archer", 12, epic);
        auto spell = MakeCard<::Scripts::Cards::Spells::SpellCard>("Fireball", 30);

        // The cast gives null unless the object is a HeroRewardAmount, and the assertion then ends
        // the test before the pointer is used.
        auto heroAmount =
            std::dynamic_pointer_cast<HeroRewardAmount>(CardRewardAmount::CreateCardRewardAmount(hero, 2));
        ASSERT_NE(heroAmount, nullptr);
        EXPECT_EQ(heroAmount->CardType, CardRewardType::Hero);
        // Checks the number itself, so renumbering the enum fails here even though the line above
        // would still pass.
        EXPECT_EQ(static_cast<int32_t>(heroAmount->CardType), 4);
        // Not passed to the factory, so 100 is what a new amount comes with.
        EXPECT_EQ(heroAmount->Probability, 100.0f);
        EXPECT_EQ(heroAmount->Amount(), 2);
        // Compares addresses: the amount refers to the very card passed in, not to a copy.
        EXPECT_EQ(heroAmount->HeroCard(), hero.get());
        EXPECT_EQ(heroAmount->Rarity.Get(), epic.get());
        EXPECT_EQ(heroAmount->Type, AmountType::Range);
        EXPECT_FALSE(heroAmount->IsNewReward());

        auto unitAmount =
            std::dynamic_pointer_cast<UnitCardRewardAmount>(CardRewardAmount::CreateCardRewardAmount(unit, 5));
        ASSERT_NE(unitAmount, nullptr);
        EXPECT_EQ(unitAmount->CardType, CardRewardType::Unit);
        EXPECT_EQ(unitAmount->UnitCard(), unit.get());
        EXPECT_EQ(unitAmount->CardId(), 12);
        EXPECT_EQ(unitAmount->ToString(), "Archer:5");

        auto spellAmount =
            std::dynamic_pointer_cast<SpellCardRewardAmount>(CardRewardAmount::CreateCardRewardAmount(spell, 1));
        ASSERT_NE(spellAmount, nullptr);
        EXPECT_EQ(spellAmount->CardType, CardRewardType::Spell);
        EXPECT_EQ(spellAmount->SpellCard(), spell.get());
        // The spell was made without a rarity, so the amount's link is empty.
        EXPECT_EQ(spellAmount->Rarity.Get(), nullptr);

        // No card, a class derived from UnitCard and a plain GameCard all give null, so callers
        // must test the result.
        EXPECT_EQ(CardRewardAmount::CreateCardRewardAmount(nullptr, 3), nullptr);
        EXPECT_EQ(CardRewardAmount::CreateCardRewardAmount(MakeCard<EliteUnitCard>("Elite", 13), 3), nullptr);
        EXPECT_EQ(CardRewardAmount::CreateCardRewardAmount(MakeCard<::Scripts::Cards::GameCard>("Plain", 14), 3),
                  nullptr);
    }

    TEST(CardRewardAmountTest, AnAmountWithoutACardNamesNone)
    {
        // Without a card the accessors still answer: "None" for the name, -1 for both ids and null
        // for the graphic.
        CardRewardAmount empty;
        EXPECT_EQ(empty.CardName(), "None");
        EXPECT_EQ(empty.CardId(), -1);
        EXPECT_EQ(empty.RewardId(), -1);
        EXPECT_EQ(empty.Graphic(), nullptr);
        EXPECT_FALSE(empty.IsIncreasable());

        HeroRewardAmount noHero;
        EXPECT_EQ(noHero.HeroCard(), nullptr);
        EXPECT_EQ(noHero.Graphic(), nullptr);
        EXPECT_EQ(noHero.RewardId(), -1);

        // The kind accessors answer only a card of exactly their kind.
        UnitCardRewardAmount holdsSpell;
        // A unit amount accepts a spell: UnitCard then answers null, yet CardId still reads 30
        // from the card it holds.
        holdsSpell.SetGameCard(MakeCard<::Scripts::Cards::Spells::SpellCard>("Fireball", 30));
        EXPECT_EQ(holdsSpell.UnitCard(), nullptr);
        EXPECT_EQ(holdsSpell.CardId(), 30);
        // Even a class derived from UnitCard counts as another kind.
        holdsSpell.SetGameCard(MakeCard<EliteUnitCard>("Elite", 13));
        EXPECT_EQ(holdsSpell.UnitCard(), nullptr);
    }

    TEST(CardRewardAmountTest, ClonesCopyTheFieldsButNotTheNewMark)
    {
        auto rare = std::make_shared<GameCardRarity>();
        auto unit = MakeCard<::Scripts::Cards::UnitCard>("Archer", 12);
        UnitCardRewardAmount source;
        source.SetGameCard(unit);
        // The type, probability and new mark are moved off the values a factory-made amount has,
        // Range, 100 and false, so a field left out of the copy would show.
        source.CardType = CardRewardType::Specific;
        source.Rarity = rare;
        source.IncludeLockedCards = true;
        source.SetIsNewReward(true);
        source.Type = AmountType::Amount;
        source.Probability = 25.0f;
        source.MinAmount = 2;
        source.MaxAmount = 6;
        source.SetAmount(4);

        auto clone = source.Clone();
        EXPECT_EQ(clone->UnitCard(), unit.get());
        EXPECT_EQ(clone->CardType, CardRewardType::Specific);
        EXPECT_EQ(clone->Rarity.Get(), rare.get());
        EXPECT_TRUE(clone->IncludeLockedCards);
        // The source was marked as new; its copy starts unmarked.
        EXPECT_FALSE(clone->IsNewReward());
        EXPECT_EQ(clone->Type, AmountType::Amount);
        EXPECT_EQ(clone->Probability, 25.0f);
        EXPECT_EQ(clone->MinAmount, 2);
        EXPECT_EQ(clone->MaxAmount, 6);
        EXPECT_EQ(clone->Amount(), 4);

        // The faction list is one object for the clone and its source.
        clone->Fractions->push_back(Engine::AssetLink<Heroes::Fraction>(std::make_shared<Heroes::Fraction>()));
        // The push went through the clone and is seen in the source, so changing the factions of
        // one changes both.
        EXPECT_EQ(source.Fractions->size(), 1u);
        // The amount is separate: 9 in the clone leaves the source at 4.
        clone->SetAmount(9);
        EXPECT_EQ(source.Amount(), 4);

        // The general clone is a plain card amount.
        auto plain = static_cast<const CardRewardAmount&>(source).Clone();
        // typeid reads the class of the object itself: a clone made through the base reference is
        // exactly a CardRewardAmount, though its source is a unit amount.
        EXPECT_EQ(typeid(*plain), typeid(CardRewardAmount));
        EXPECT_EQ(plain->CardId(), 12);

        HeroRewardAmount hero;
        hero.SetGameCard(MakeCard<Hero>("Ayla", 7));
        hero.XPGain = 50;
        hero.Fractions.push_back(Engine::AssetLink<Heroes::Fraction>(std::make_shared<Heroes::Fraction>()));
        auto heroClone = hero.Clone();
        EXPECT_EQ(heroClone->HeroCard(), hero.HeroCard());
        // For a hero the gain and the fractions are not carried over: 50 becomes 0, and the list
        // of one comes back empty.
        EXPECT_EQ(heroClone->XPGain, 0);
        EXPECT_TRUE(heroClone->Fractions.empty());
    }

    TEST(CardRewardAmountTest, CardsMergeByIdHeroesByNameAndPerksNever)
    {
        auto archer = MakeCard<::Scripts::Cards::UnitCard>("Archer", 12);
        // Same id under another name here, same name under another id for the hero below: each
        // pair agrees only in the key that decides its merge.
        auto archerAgain = MakeCard<::Scripts::Cards::UnitCard>("ArcherCopy", 12);
        auto ayla = MakeCard<Hero>("Ayla", 7);
        auto aylaAgain = MakeCard<Hero>("Ayla", 8);

        auto first = std::dynamic_pointer_cast<CardRewardAmount>(CardRewardAmount::CreateCardRewardAmount(archer, 3));
        auto hero = CardRewardAmount::CreateCardRewardAmount(ayla, 1);
        auto second = CardRewardAmount::CreateCardRewardAmount(archerAgain, 2);
        auto heroAgain = CardRewardAmount::CreateCardRewardAmount(aylaAgain, 1);

        auto perk = std::make_shared<Settings::Perk>();
        perk->BuffTemplate = std::make_shared<Units::UnitBuffTemplate>();
        perk->BuffTemplate->Id = 44;
        auto perkAmount = std::make_shared<PerkRewardAmount>();
        perkAmount->SetPerk(perk);
        // Both amounts hold the same perk object, so they stay apart by rule and not because their
        // perks differ.
        auto samePerk = std::make_shared<PerkRewardAmount>();
        samePerk->SetPerk(perk);

        std::vector<std::shared_ptr<IRewardAmount>> list{first, hero, perkAmount, second, heroAgain, samePerk};
        // Merges in place: the first amount of a card takes in the later ones, which leave the
        // list. The archers give 3 + 2 = 5, the heroes 1 + 1 = 2, and six entries become four.
        RewardAmountHelper::MergeRewards(list);
        // Shared pointers compare by address, so this also checks which objects survive and in
        // what order.
        EXPECT_EQ(list, (std::vector<std::shared_ptr<IRewardAmount>>{first, hero, perkAmount, samePerk}));
        EXPECT_EQ(first->Amount(), 5);
        EXPECT_EQ(hero->Amount(), 2);
        EXPECT_EQ(perkAmount->RewardId(), 44);
        EXPECT_FALSE(perkAmount->CanMerge(samePerk.get()));

        for (const auto& amount : list)
            EXPECT_FALSE(amount->IsIncreasable());
    }

    TEST(CardRewardAmountTest, PerkAvatarAndUpgradeAmountsWithoutTheirThing)
    {
        PerkRewardAmount perk;
        EXPECT_EQ(perk.RewardId(), 0);
        EXPECT_EQ(perk.Graphic(), nullptr);
        // A perk without a BuffTemplate has no id to give and answers 0, the same as no perk at
        // all.
        perk.SetPerk(std::make_shared<Settings::Perk>());
        EXPECT_EQ(perk.RewardId(), 0);
        EXPECT_FALSE(perk.IsNewReward());

        ProfileAvatarRewardAmount avatar;
        EXPECT_EQ(avatar.RewardId(), 0);
        auto knight = std::make_shared<Settings::ProfileAvatarSettings>();
        knight->SetName("Knight");
        // A second object with the same name, so the merge below cannot rest on the object's
        // address.
        auto knightAgain = std::make_shared<Settings::ProfileAvatarSettings>();
        knightAgain->SetName("Knight");
        avatar.AvatarSettings = knight;
        ProfileAvatarRewardAmount other;
        other.AvatarSettings = knightAgain;
        EXPECT_NE(avatar.RewardId(), 0);
        EXPECT_TRUE(avatar.CanMerge(&other));
        EXPECT_FALSE(avatar.IsIncreasable());

        UpgradeCardRewardAmount upgrade;
        // An upgrade counts as one without an amount being set.
        EXPECT_EQ(upgrade.Amount(), 1);
        EXPECT_FALSE(upgrade.IsIncreasable());
    }
} // namespace Scripts::Runtime::Rewards
