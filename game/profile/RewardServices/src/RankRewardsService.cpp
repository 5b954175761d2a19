/*
 * Turns a rank's reward definition into the rewards of one roll, or into a preview that makes no
 * draws. GetRewards collects currencies, then the definition's own rewards, then everything
 * RollCards adds, and finally merges, filters and sorts the list. RollCards settles the specific
 * unit and hero drops first and uses them in place of generic cards of the same rarity. The
 * definition's RewardScaling must be set beforehand, since both paths multiply by it.
 */
#include "game/RewardServices/RankRewardsService.h"

#include "engine/core/MathCs.h"
#include "framework/Core/Helpers/StringHelper.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/DecoratedRewardTypePreview.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "framework/MetaRewards/RewardAmountHelper.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/RewardServices/ChestRandom.h"
#include "game/Rewards/CardDecoratedRewardTypePreview.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/PerkRewardAmount.h"
#include "game/Rewards/RewardTypes.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <set>
#include <typeinfo>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        using Korvel::Framework::MetaRewards::Amounts::AmountType;
        using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
        using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

        // Round half to even of a single-precision product, at least 1.
        int32_t ScaledAtLeastOne(float value, float scaling)
        {
            // For example 5 at scaling 0.5 is 2.5 and gives 2, 7 at 0.5 is 3.5 and gives 4, and a
            // value of 0 is lifted to 1.
            return std::max(1, Engine::MathCs::RoundToInt(static_cast<double>(value * scaling)));
        }

        // A row without a rarity is treated as rarity value 1, both when sorting and when checking
        // what is unlocked.
        int32_t RarityValueOf(const CardPropability& entry)
        {
            return entry.Rarity ? entry.Rarity->Value : 1;
        }

        // Takes its list by value, so the order in the definition stays untouched. Rows of equal
        // rarity keep their configured order.
        std::vector<CardPropability> ByRarity(std::vector<CardPropability> entries)
        {
            std::stable_sort(entries.begin(), entries.end(),
                             [](const CardPropability& a, const CardPropability& b)
                             { return RarityValueOf(a) < RarityValueOf(b); });
            return entries;
        }

        // Both ends are scaled and rounded on their own, so a range of 1 to 3 at scaling 1.5
        // becomes 2 to 4: 1.5 rounds to 2 and 4.5 rounds to 4.
        std::shared_ptr<CurrencyRewardAmount> CreateCurrencyAmount(const CurrencyRange& range, float scaling)
        {
            auto amount = std::make_shared<CurrencyRewardAmount>();
            amount->Currency = range.Currency;
            amount->Type = AmountType::Range;
            amount->Probability = 100;
            amount->MinAmount = ScaledAtLeastOne(static_cast<float>(range.Range.x), scaling);
            amount->MaxAmount = ScaledAtLeastOne(static_cast<float>(range.Range.y), scaling);
            return amount;
        }

        // Names only a card type, a rarity and a count. Which card it becomes is left to the
        // amount service that GenerateAmount calls.
        std::shared_ptr<CardRewardAmount> CreateCardRarityAmount(const CardPropability& entry, int32_t amount)
        {
            auto card = std::make_shared<CardRewardAmount>();
            card->Type = AmountType::Amount;
            card->CardType = entry.CardType;
            card->Rarity = entry.Rarity;
            card->SetAmount(amount);
            card->Probability = 100;
            return card;
        }

        // Exact unit cards, then spell cards, then heroes, after everything else.
        int32_t GetAmountOrder(const IRewardAmount& amount)
        {
            // typeid compares the exact dynamic type, so a class derived from one of these three
            // would sort with the rest at 0.
            const std::type_info& type = typeid(amount);
            if (type == typeid(UnitCardRewardAmount))
                return 1;
            if (type == typeid(SpellCardRewardAmount))
                return 2;
            if (type == typeid(HeroRewardAmount))
                return 3;
            return 0;
        }

        // All three figures must be zero: a range that has bounds but no settled amount yet is not
        // empty.
        bool IsEmptyCurrency(const IRewardAmount& amount)
        {
            const auto* currency = dynamic_cast<const CurrencyRewardAmount*>(&amount);
            return currency != nullptr && currency->Amount() == 0 && currency->MinAmount == 0 &&
                   currency->MaxAmount == 0;
        }

        // Whether a specific drop of `chance` percent passes this draw in [0, 100): below the
        // chance, so 0 never drops and 100 always does.
        bool DropPasses(int32_t chance)
        {
            return ChestRandom::Integer(0, 100) < chance;
        }
    } // namespace

    RankRewardsService::RankRewardsService(IRewardAmountServiceFactory* factory, const RewardTypes* rewardTypes,
                                           Cards::Units::IZelvanUnitCardService* unitCards,
                                           ::Scripts::Cards::IHeroCardsService* heroCards)
        : m_Factory(factory), m_RewardTypes(rewardTypes), m_UnitCards(unitCards), m_HeroCards(heroCards)
    {
    }

    // Returns null when the amount is null, when no service handles it, or when its service
    // declines to generate, so callers have to check the result before using it.
    std::shared_ptr<IRewardAmount> RankRewardsService::GenerateAmount(const std::shared_ptr<IRewardAmount>& amount)
    {
        auto* service = m_Factory != nullptr && amount != nullptr ? m_Factory->GetService(*amount) : nullptr;
        if (service == nullptr)
        {
            // Reading the dynamic type needs an object, hence the check; a null amount passes
            // without a log entry.
            if (amount != nullptr)
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<RankRewardsService>().Error(
                    "No amount service for {0}: it is left out of the roll.", Engine::DemangledName(typeid(*amount)));
            return nullptr;
        }
        return service->GenerateIfNecessary(amount);
    }

    RankRewardsService::RewardList RankRewardsService::GetRewards(RankRewardsDefinition& definition)
    {
        const float scaling = definition.RewardScaling;
        RewardList rewards;
        // Nulls are dropped here, and RollCards likewise adds none, because the filter and the
        // sort further down dereference every entry.
        const auto append = [&rewards](std::shared_ptr<IRewardAmount> amount)
        {
            if (amount != nullptr)
                rewards.push_back(std::move(amount));
        };
        for (const CurrencyRange& range : definition.CurrencyRewards)
            append(GenerateAmount(CreateCurrencyAmount(range, scaling)));

        // This changes the caller's definition, and has to come before Generate for the scaling to
        // apply to this roll.
        definition.RewardsDefinitions.SetRewardScaling(scaling);
        for (auto& amount : definition.RewardsDefinitions.Generate())
            append(std::move(amount));

        RollCards(definition, rewards);

        Korvel::Framework::MetaRewards::RewardAmountHelper::MergeRewards(rewards);
        std::erase_if(rewards, [](const std::shared_ptr<IRewardAmount>& amount) { return IsEmptyCurrency(*amount); });
        // The sort is stable, so rewards of the same kind stay in the order the merge left them.
        std::stable_sort(rewards.begin(), rewards.end(),
                         [](const std::shared_ptr<IRewardAmount>& a, const std::shared_ptr<IRewardAmount>& b)
                         { return GetAmountOrder(*a) < GetAmountOrder(*b); });
        return rewards;
    }

    // Appends choose-one rewards, perks and cards to the list, in that order. Each card row ends
    // in one of three ways: nothing when its count is 0, the specific cards dropped for its
    // rarity, or a generic amount of that rarity.
    void RankRewardsService::RollCards(const RankRewardsDefinition& definition, RewardList& rewards)
    {
        const float scaling = definition.RewardScaling;
        // Specific drops are drawn before anything else. The draws all come from ChestRandom, so
        // reordering these steps changes which draw decides which reward.
        const CardLists unitDrops = RollUnits(definition);
        const CardLists heroDrops = RollHeroes(definition);

        RewardList chosen;
        // The group is copied on purpose: the definition is const here, and setting the scaling
        // modifies the group.
        for (ChooseOneRewardGroup group : definition.ChooseOneRewardGroups)
        {
            group.RewardDefinitions.SetRewardScaling(scaling);
            for (auto& amount : group.RewardDefinitions.GenerateSingle())
                if (amount != nullptr)
                    chosen.push_back(std::move(amount));
        }
        rewards.insert(rewards.end(), chosen.begin(), chosen.end());

        // Each of the Count draws stands alone: a count of 3 with a chance of 50 gives anywhere
        // from 0 to 3 perks. A draw that passes still adds nothing if generation returns null, as
        // PerkRewardAmountService does outside an adventure.
        for (const PerkRewardDefinition& perk : definition.PerkRewards)
            for (int32_t draw = 0; draw < perk.Count; ++draw)
                if (ChestRandom::Float(0, 100) <= perk.Chance)
                {
                    auto amount = std::make_shared<PerkRewardAmount>();
                    amount->Type = AmountType::Amount;
                    amount->Probability = 100;
                    amount->SetAmount(1);
                    if (auto generated = GenerateAmount(amount))
                        rewards.push_back(std::move(generated));
                }

        std::vector<CardPropability> entries = ByRarity(definition.CardRarityRewards);
        float multiplier = 1;
        const ChestDropConfiguration& drops = definition.ChestDropConfiguration;
        if (drops.EnableCardJackpots && !definition.CardRarityRewards.empty())
        {
            const auto count = static_cast<int32_t>(definition.CardRarityRewards.size());
            // Fewer rows are paid out with jackpots, so each one is raised to make up for it: 6
            // rows with 2 jackpot drops give a multiplier of 3. The min keeps it from falling
            // below 1 when more drops are configured than there are rows.
            multiplier = static_cast<float>(count) / static_cast<float>(std::min(count, drops.NumberOfJackpotDrops));
            entries = RollJackpots(definition);
        }

        for (const CardPropability& entry : entries)
        {
            const float value = multiplier * (entry.Value * scaling);
            // The fraction becomes the chance of one extra card. A value of 2.3 gives 3 when the
            // draw is at most about 0.3 and 2 otherwise; a value of 0.3 often gives 0 and the row
            // is skipped.
            const float draw = ChestRandom::Unit();
            auto count = static_cast<int32_t>(value);
            if (value - static_cast<float>(count) >= draw)
                ++count;
            if (count < 1)
                continue;

            const int32_t rarity = RarityValueOf(entry);
            const CardLists* specific = nullptr;
            // Random rows share the unit drops with Unit rows. Spell and Specific rows have no
            // such list and go straight to the generic amount.
            if (entry.CardType == CardRewardType::Random || entry.CardType == CardRewardType::Unit)
                specific = &unitDrops;
            else if (entry.CardType == CardRewardType::Hero)
                specific = &heroDrops;
            if (specific != nullptr && entry.Rarity)
                if (const auto found = specific->find(rarity); found != specific->end())
                {
                    const auto& cards = found->second;
                    // The count is split evenly with at least one each: 5 over 2 cards is 2.5 and
                    // gives 2 each, while 1 over 3 cards still gives 1 each. The handed-out total
                    // can therefore differ from the count. The list is never empty, as a rarity
                    // only gets an entry along with its first card.
                    const int32_t share = std::clamp(Engine::MathCs::RoundToInt(static_cast<double>(
                                                         static_cast<float>(count) / static_cast<float>(cards.size()))),
                                                     1, count);
                    for (const auto& card : cards)
                        if (auto amount = CardRewardAmount::CreateCardRewardAmount(card, share))
                            rewards.push_back(std::move(amount));
                    // The specific cards replace the generic amount for this row rather than
                    // adding to it.
                    continue;
                }

            auto first = GenerateAmount(CreateCardRarityAmount(entry, count));
            if (first == nullptr)
                continue;
            // Read before the move below, which leaves the pointer empty.
            const int32_t granted = first->Amount();
            rewards.push_back(std::move(first));
            // A service may grant less than asked. With 10 asked and 7 granted, a second amount is
            // requested for the other 3; whatever that one falls short by is not asked for again.
            if (granted < count)
                if (auto refill = GenerateAmount(CreateCardRarityAmount(entry, count - granted)))
                    rewards.push_back(std::move(refill));
        }
    }

    // Returns the unit cards that dropped, grouped by rarity value. The result is empty when no
    // unit drops are configured or there is no unit card service.
    RankRewardsService::CardLists RankRewardsService::RollUnits(const RankRewardsDefinition& definition)
    {
        CardLists drops;
        if (definition.ChestDropConfiguration.UnitDrops.empty() || m_UnitCards == nullptr)
            return drops;
        std::set<int32_t> unlocked;
        for (const auto& card : m_UnitCards->GetUnlockedCards())
            unlocked.insert(card.Id());
        for (const UnitDropConfig& drop : definition.ChestDropConfiguration.UnitDrops)
        {
            // The unlock test comes first, so a locked unit never uses up a random draw.
            if (unlocked.count(drop.UnitCardReference.Id()) == 0 || !DropPasses(drop.Chance))
                continue;
            const int32_t rarity = drop.UnitCardReference.Rarity();
            // A drop is kept only if some card row has its rarity, because RollCards reaches these
            // cards through the rarity of a row.
            const bool rolled = std::any_of(definition.CardRarityRewards.begin(), definition.CardRarityRewards.end(),
                                            [rarity](const CardPropability& entry)
                                            { return entry.Rarity && entry.Rarity->Value == rarity; });
            if (rolled)
                if (auto card = drop.UnitCardReference.Asset())
                    drops[rarity].push_back(std::move(card));
        }
        return drops;
    }

    // Works like RollUnits for heroes, but without matching rarities against the rows; a hero
    // whose rarity no Hero row asks for is simply never picked up by RollCards.
    RankRewardsService::CardLists RankRewardsService::RollHeroes(const RankRewardsDefinition& definition)
    {
        CardLists drops;
        if (definition.ChestDropConfiguration.HeroDrops.empty() || m_HeroCards == nullptr)
            return drops;
        std::set<int32_t> unlocked;
        for (const auto& hero : m_HeroCards->GetUnlockedCards())
            unlocked.insert(hero.Id());
        for (const HeroDropConfig& drop : definition.ChestDropConfiguration.HeroDrops)
            if (unlocked.count(drop.HeroCardReference.Id()) > 0 && DropPasses(drop.Chance))
                if (auto hero = drop.HeroCardReference.GetHero())
                    drops[drop.HeroCardReference.Rarity()].push_back(std::move(hero));
        return drops;
    }

    // Picks up to NumberOfJackpotDrops rows without repeating one, and returns fewer when the rows
    // run out. Rows with a value of 1 or more are certain, those below 1 carry a chance.
    std::vector<CardPropability> RankRewardsService::RollJackpots(const RankRewardsDefinition& definition)
    {
        std::set<int32_t> unlockedRarities;
        // Only unit cards decide which rarities count as unlocked, whatever card type a row has.
        if (m_UnitCards != nullptr)
            for (const auto& card : m_UnitCards->GetUnlockedCards())
                unlockedRarities.insert(card.Rarity());

        std::vector<CardPropability> certain;
        std::vector<CardPropability> chance;
        std::vector<CardPropability> certainUnlocked;
        std::vector<CardPropability> chanceUnlocked;
        for (const CardPropability& entry : definition.CardRarityRewards)
        {
            const bool unlocked = unlockedRarities.count(RarityValueOf(entry)) > 0;
            (entry.Value >= 1 ? certain : chance).push_back(entry);
            if (unlocked)
                (entry.Value >= 1 ? certainUnlocked : chanceUnlocked).push_back(entry);
        }
        // If at least one row has an unlocked rarity, the locked ones are left out altogether. If
        // none has, all rows stay in play, so the roll does not come back empty just because
        // nothing is unlocked.
        if (!certainUnlocked.empty() || !chanceUnlocked.empty())
        {
            certain = std::move(certainUnlocked);
            chance = std::move(chanceUnlocked);
        }

        // Chances become whole weights out of 10000, so 0.25 weighs 2500.
        const auto weightOf = [](const CardPropability& entry)
        { return Engine::MathCs::RoundToInt(static_cast<double>(entry.Value * 10000.0f)); };
        std::vector<CardPropability> picks;
        const int32_t wanted = definition.ChestDropConfiguration.NumberOfJackpotDrops;
        while (static_cast<int32_t>(picks.size()) < wanted)
        {
            if (certain.empty() && chance.empty())
                break;
            bool picked = false;
            if (!chance.empty())
            {
                // Each certain row adds a full 10000 to the total. With one certain row and one
                // chance row of 0.25 the total is 12500: a draw below 2500 takes the chance row,
                // which is 20 percent, and any other draw falls through to the certain rows.
                int32_t total = 10000 * static_cast<int32_t>(certain.size());
                for (const CardPropability& entry : chance)
                    total += weightOf(entry);
                // Nothing weighs anything: no draw can land.
                if (total <= 0)
                    break;
                const int32_t draw = ChestRandom::Integer(0, total);
                int32_t running = 0;
                for (auto at = chance.begin(); at != chance.end(); ++at)
                {
                    running += weightOf(*at);
                    if (draw < running)
                    {
                        CardPropability pick = *at;
                        // A chance row that wins pays as one whole card before multiplier and
                        // scaling, not as its fraction.
                        pick.Value = 1;
                        // Erasing invalidates the iterator, which is why the row was copied first
                        // and the loop is left right after.
                        chance.erase(at);
                        picks.push_back(std::move(pick));
                        picked = true;
                        break;
                    }
                }
            }
            if (picked)
                continue;
            if (certain.empty())
                break;
            // Certain rows are equally likely among themselves, however large their values are,
            // and a picked one keeps its value.
            const auto index = static_cast<size_t>(ChestRandom::Integer(0, static_cast<int32_t>(certain.size())));
            picks.push_back(certain[index]);
            certain.erase(certain.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return picks;
    }

    // Lists what a roll may contain, for display: currencies, then the definition's own previews,
    // then card rows by rarity. Like GetRewards it sets the scaling on the caller's definition.
    RankRewardsService::PreviewList RankRewardsService::GetRewardTypeCount(
        RankRewardsDefinition& definition, const ::Scripts::Cards::CardUnlocking* unlocking, int32_t arenaRank)
    {
        using Korvel::Framework::MetaRewards::DecoratedRewardTypePreview;
        using Korvel::Framework::MetaRewards::RangeRewardPreview;
        const float scaling = definition.RewardScaling;
        PreviewList previews;
        for (const CurrencyRange& range : definition.CurrencyRewards)
        {
            const auto* currency = range.Currency.Get();
            const Engine::SpriteAsset* icon = currency != nullptr ? currency->Icon.Get() : nullptr;
            previews.push_back(std::make_shared<RangeRewardPreview>(
                Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(
                    currency != nullptr ? currency->Name() : std::string()),
                m_RewardTypes != nullptr ? m_RewardTypes->GetCurrencyRewardType(currency) : nullptr,
                icon != nullptr ? icon->Sprite() : nullptr,
                Engine::Vector2Int(ScaledAtLeastOne(static_cast<float>(range.Range.x), scaling),
                                   ScaledAtLeastOne(static_cast<float>(range.Range.y), scaling))));
        }
        definition.RewardsDefinitions.SetRewardScaling(scaling);
        for (auto& preview : definition.RewardsDefinitions.Preview())
            previews.push_back(std::move(preview));

        // Random and Specific rows share the general card type through the default case.
        const auto typeOf = [this](CardRewardType kind) -> std::shared_ptr<Korvel::Framework::MetaRewards::RewardType>
        {
            if (m_RewardTypes == nullptr)
                return nullptr;
            switch (kind)
            {
            case CardRewardType::Unit:
                return m_RewardTypes->UnitCardReward.Shared();
            case CardRewardType::Spell:
                return m_RewardTypes->SpellCardReward.Shared();
            case CardRewardType::Hero:
                return m_RewardTypes->HeroReward.Shared();
            default:
                return m_RewardTypes->CardRewardType.Shared();
            }
        };
        // Specific rows always pass. Any other row needs both unlock data and a rarity, so passing
        // a null unlocking hides all of them. A Random row passes if either units or spells of its
        // rarity are unlocked at the arena rank.
        const auto unlocked = [unlocking, arenaRank](const CardPropability& entry)
        {
            if (entry.CardType == CardRewardType::Specific)
                return true;
            if (unlocking == nullptr || !entry.Rarity)
                return false;
            const auto& rarity = *entry.Rarity.Get();
            switch (entry.CardType)
            {
            case CardRewardType::Random:
                return unlocking->IsUnitRarityUnlocked(rarity, arenaRank) ||
                       unlocking->IsSpellRarityUnlocked(rarity, arenaRank);
            case CardRewardType::Unit:
                return unlocking->IsUnitRarityUnlocked(rarity, arenaRank);
            case CardRewardType::Spell:
                return unlocking->IsSpellRarityUnlocked(rarity, arenaRank);
            case CardRewardType::Hero:
                return unlocking->IsHeroRarityUnlocked(rarity, arenaRank);
            case CardRewardType::Specific:
                break;
            }
            return true;
        };
        for (const CardPropability& entry : ByRarity(definition.CardRarityRewards))
        {
            const float value = entry.Value * scaling;
            if (value <= 0 || !unlocked(entry))
                continue;
            // Shows the whole number and the one above it, in line with the rounding in RollCards:
            // 2.3 is shown as 2 to 3, and 0.4 as 0 to 1.
            const auto count = static_cast<int32_t>(value);
            const Engine::Vector2Int amounts(count, count + 1);
            // Only Specific rows can get here without a rarity, since the check above turns the
            // others away. They are identified by card type instead of rarity.
            if (!entry.Rarity)
            {
                previews.push_back(std::make_shared<RangeRewardPreview>(static_cast<int32_t>(entry.CardType),
                                                                        typeOf(entry.CardType), nullptr, amounts));
                continue;
            }
            auto preview = std::make_shared<DecoratedRewardTypePreview>(entry.Rarity->Value, typeOf(entry.CardType),
                                                                        nullptr, amounts);
            preview->Decorations.push_back(
                std::make_shared<CardRarityColorDecorator>(entry.Rarity->Name(), entry.Rarity->Color));
            previews.push_back(std::move(preview));
        }
        return previews;
    }
} // namespace Scripts::Runtime::Rewards
