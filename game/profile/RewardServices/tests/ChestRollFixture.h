/*
 * Replaces the parts around a RankRewardsService roll with scripted ones, so that a test knows the
 * outcome before it rolls. The roller asks ScriptedFactory for the service of an amount and gets
 * the one ScriptedAmounts, which turns open amounts into finished ones. FakeArmy supplies the
 * stacks by which a card unlock chest counts its cards, Entry builds rows of the card table, and
 * Kinds turns a rolled list into words that can be compared in order.
 */
#pragma once

#include "RewardServicesFakes.h"

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/CombatTesting/UnitTemplateStub.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/RewardServices/RankRewardsService.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/RewardHelper.h"

#include <memory>
#include <vector>

namespace RewardServicesTests
{
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
    using namespace Scripts::Runtime::Rewards;

    // Completes amounts without drawing, so a test scripts only the roll's own draws: a currency
    // range gives its minimum, a card amount of a kind gives a new card of that kind and its
    // rarity each time (at most `CardCap` copies), a perk is kept as it is.
    class ScriptedAmounts final : public Korvel::Framework::MetaRewards::Amounts::IRewardAmountService
    {
    public:
        int32_t CardCap = 1000;
        // Starts far above the ids the tests give their own cards, such as 21 or 77, so a
        // generated card can be told from a listed one.
        int32_t NextCardId = 1000;

        void Claim(const IRewardAmount&) override {}
        // A currency amount is changed in place and handed back as the same object, while a card
        // amount is answered with another one made through RewardHelper.
        std::shared_ptr<IRewardAmount> GenerateIfNecessary(const std::shared_ptr<IRewardAmount>& amount) override
        {
            if (auto currency = std::dynamic_pointer_cast<CurrencyRewardAmount>(amount))
            {
                currency->SetAmount(currency->MinAmount);
                return currency;
            }
            auto card = std::dynamic_pointer_cast<CardRewardAmount>(amount);
            // Neither a currency nor a card, such as a perk. A null amount ends here too, since
            // casting null gives null, and is returned as null.
            if (card == nullptr)
                return amount;
            std::shared_ptr<CardRewardAmount> made;
            const auto rarity = card->Rarity.Shared();
            switch (card->CardType)
            {
            case CardRewardType::Spell:
                made = RewardHelper::AsSpell(*card);
                made->SetGameCard(Spell(NextCardId++, rarity));
                break;
            case CardRewardType::Hero:
                made = RewardHelper::AsHero(*card);
                made->SetGameCard(HeroCard(NextCardId++, rarity));
                break;
            default:
                made = RewardHelper::AsUnit(*card);
                made->SetGameCard(Unit(NextCardId++, rarity));
                break;
            }
            // The cap cuts the amount silently: with CardCap 1 a request for 5 cards comes back as
            // 1, and a caller has to compare the two to notice.
            made->SetAmount(std::min(card->Amount(), CardCap));
            return made;
        }
    };

    class ScriptedFactory final : public IRewardAmountServiceFactory
    {
    public:
        ScriptedAmounts Amounts;

        Korvel::Framework::MetaRewards::Amounts::IRewardAmountService* GetService(const IRewardAmount&) override
        {
            // The factory keeps ownership, so the pointer is good only while the factory lives.
            // Each amount gets the same object whatever its kind, so card ids run on across kinds
            // and a CardCap set by a test holds for all of them.
            return &Amounts;
        }
    };

    // An army of stacks of (rarity, full strength) that does not heal.
    class FakeArmy final : public Scripts::Testing::InMemoryArmy
    {
    public:
        ENGINE_DECLARE_BASES(FakeArmy, Scripts::Testing::InMemoryArmy);

        FakeArmy() { HealingService = nullptr; }

        void Add(int rarity, int maxCount)
        {
            auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
            stack->SetUnitTemplate(std::make_shared<Scripts::Testing::UnitTemplateStub>(rarity));
            stack->SetMaxCount(maxCount);
            Stacks.Army().push_back(std::move(stack));
        }
    };

    inline CardPropability Entry(CardRewardType kind, const std::shared_ptr<GameCardRarity>& rarity, float value)
    {
        CardPropability entry;
        entry.CardType = kind;
        entry.Rarity = rarity;
        entry.Value = value;
        return entry;
    }

    inline std::vector<std::string> Kinds(const RankRewardsService::RewardList& rewards)
    {
        std::vector<std::string> kinds;
        for (const auto& reward : rewards)
        {
            // Applied to a reference to a polymorphic object, typeid gives the concrete class, and
            // the match is exact: a class derived from UnitCardRewardAmount would count as
            // "other". The list must hold no null pointers.
            const IRewardAmount& amount = *reward;
            if (typeid(amount) == typeid(CurrencyRewardAmount))
                kinds.push_back("currency");
            else if (typeid(amount) == typeid(UnitCardRewardAmount))
                kinds.push_back("unit");
            else if (typeid(amount) == typeid(SpellCardRewardAmount))
                kinds.push_back("spell");
            else if (typeid(amount) == typeid(HeroRewardAmount))
                kinds.push_back("hero");
            else if (typeid(amount) == typeid(PerkRewardAmount))
                kinds.push_back("perk");
            else
                kinds.push_back("other");
        }
        return kinds;
    }
} // namespace RewardServicesTests
