/*
 * Holds hero stats with their temporary modifiers, the abilities a hero unlocks by rank, and the
 * card data built from a hero. Stats are reached by number through a single lookup, and modifiers
 * change the stat values in place, to be undone later. Cloning gives a hero its own stats but
 * leaves the ability list shared. HeroCardReference reads each value through a pair of getters,
 * one for a payload and one for a Hero.
 */
#include "game/Combat/Players/Hero.h"

#include <algorithm>
#include <typeinfo>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // Valid numbers run from 1 to 5. Any other gives null, which GetStat turns into 0 and SetStat
    // ignores.
    int32_t* HeroStats::Find(int statNumber)
    {
        switch (statNumber)
        {
        case 1:
            return &Attack;
        case 2:
            return &Defense;
        case 3:
            return &Luck;
        case 4:
            return &Leadership;
        case 5:
            return &Magic;
        default:
            return nullptr;
        }
    }

    const int32_t* HeroStats::Find(int statNumber) const
    {
        // Casting const away is sound because the other overload only takes addresses, and the
        // result is const again.
        return const_cast<HeroStats*>(this)->Find(statNumber);
    }

    int32_t HeroStats::GetStat(int statIndex) const
    {
        const int32_t* stat = Find(statIndex);
        return stat != nullptr ? *stat : 0;
    }

    void HeroStats::SetStat(int32_t statValue, int statIndex)
    {
        if (int32_t* stat = Find(statIndex))
            *stat = statValue;
    }

    // Copies the five current values but not the active modifiers. If a modifier has raised Attack
    // from 10 to 12, the copy has 12 and nothing to undo it with.
    HeroStats HeroStats::Clone() const
    {
        HeroStats copy;
        copy.SetAll(*this);
        return copy;
    }

    void HeroStats::SetAll(const HeroStats& other)
    {
        Attack = other.Attack;
        Defense = other.Defense;
        Luck = other.Luck;
        Leadership = other.Leadership;
        Magic = other.Magic;
    }

    void HeroStats::AddModifier(std::shared_ptr<HeroStatModifier> modifier)
    {
        if (modifier == nullptr)
            return;
        const HeroStatModifier& added = *modifier;
        // Modifiers of the same concrete type and the same sign do not stack: the first stays and
        // the newcomer is dropped without being applied. A positive and a negative one of the same
        // type can be active together.
        for (const auto& active : m_ActiveModifiers)
            if (typeid(*active) == typeid(added) && active->IsPositive() == added.IsPositive())
                return;
        m_ActiveModifiers.push_back(modifier);
        modifier->Apply(*this);
    }

    void HeroStats::ClearModifiers()
    {
        // Undo may not change the list; walk what was active when the clearing began.
        const auto active = std::move(m_ActiveModifiers);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly before any
        // Undo runs.
        m_ActiveModifiers.clear();
        for (const auto& modifier : active)
            modifier->Undo(*this);
    }

    Hero::Hero() : m_RankBasedAbilities(std::make_shared<AbilityList>()) {}

    Hero::AbilityList Hero::GetAbilities(int rank) const
    {
        AbilityList unlocked;
        for (const auto& setup : *m_RankBasedAbilities)
            if (setup != nullptr && setup->UnlockRank <= rank)
                unlocked.push_back(setup);
        // The stable sort keeps list order among equal ranks. With unlock ranks 3, 1, 5, 3 and
        // rank 3, the result is 1, 3, 3, the two threes in their original order.
        std::stable_sort(unlocked.begin(), unlocked.end(),
                         [](const auto& a, const auto& b) { return a->UnlockRank < b->UnlockRank; });
        return unlocked;
    }

    void Hero::SetAbilities(const AbilityList& abilities)
    {
        const AbilityList copy = abilities; // the argument may be this list itself
        // Assigning into the existing list, rather than replacing the pointer, makes the change
        // visible to every clone that shares it.
        m_RankBasedAbilities->assign(copy.begin(), copy.end());
    }

    void Hero::AddAbility(std::shared_ptr<HeroAbilitySetup> setup)
    {
        m_RankBasedAbilities->push_back(std::move(setup));
    }

    // Proposes the next free id and rank without adding the setup to the list; that takes a call
    // to AddAbility. Highest id 5 and highest rank 3 give 6 and 4, and an empty list gives 1 and
    // 1.
    std::shared_ptr<HeroAbilitySetup> Hero::AddAbilitySetup() const
    {
        int32_t id = 0;
        int32_t rank = 0;
        for (const auto& setup : *m_RankBasedAbilities)
        {
            if (setup == nullptr)
                continue;
            id = std::max(id, setup->HeroAbilityId);
            rank = std::max(rank, setup->UnlockRank);
        }
        auto setup = std::make_shared<HeroAbilitySetup>();
        setup->HeroAbilityId = id + 1;
        setup->UnlockRank = rank + 1;
        return setup;
    }

    std::shared_ptr<Hero> Hero::CloneHero() const
    {
        auto clone = std::make_shared<Hero>();
        clone->SetName(Name());
        clone->m_Id = m_Id;
        clone->m_CardName = m_CardName;
        clone->m_Description = m_Description;
        clone->m_Icon = m_Icon;
        clone->m_Rarity = m_Rarity;
        clone->m_CardType = m_CardType;
        clone->Avatar = Avatar;
        clone->Fraction = Fraction;
        clone->MaxLevel = MaxLevel;
        clone->StartingRank = StartingRank;
        clone->MaxRank = MaxRank;
        clone->ShopOnly = ShopOnly;
        clone->Stats = Stats.Clone();
        clone->MaxsStats = MaxsStats.Clone();
        // Only the pointer is copied, so AddAbility or SetAbilities on either hero changes both.
        clone->m_RankBasedAbilities = m_RankBasedAbilities;
        return clone;
    }

    const HeroStats* ZelvanOldBaseStatsConfiguration::GetOldBaseStats(int32_t heroId) const
    {
        // Empty entries are skipped and the first matching id wins. The returned pointer refers
        // into the configuration's own data, so it must not outlive that entry.
        for (const auto& entry : OldBaseStats)
            if (const HeroOldBaseStats* stats = entry.Get(); stats != nullptr && stats->ID == heroId)
                return &stats->BaseStats;
        return nullptr;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players

#include "game/Combat/Players/HeroCardReference.h"

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    std::shared_ptr<::Scripts::Cards::GameCardPayload> Hero::CreatePayload() const
    {
        auto payload = std::make_shared<HeroCardPayload>();
        FillPayload(*payload);
        payload->StartingRank = StartingRank;
        payload->MaxRank = MaxRank;
        // Without a fraction the payload keeps its initial fraction values.
        if (const auto* fraction = GetFraction())
        {
            payload->FractionId = fraction->Id();
            payload->FractionLabel = fraction->Label();
        }
        return payload;
    }

    int32_t HeroCardReference::StartingRank() const
    {
        return GetValue([](const HeroCardPayload& p) { return p.StartingRank; },
                        [](const Hero& hero) { return hero.StartingRank; }, int32_t{1});
    }

    int32_t HeroCardReference::MaxRank() const
    {
        return GetValue([](const HeroCardPayload& p) { return p.MaxRank; },
                        [](const Hero& hero) { return hero.MaxRank; }, int32_t{1});
    }

    int32_t HeroCardReference::FractionId() const
    {
        // The Hero path takes two steps, first to the fraction and then to its id, because a hero
        // may have no fraction.
        return GetValue(
            [](const HeroCardPayload& p) { return p.FractionId; }, [](const Hero& hero) { return hero.GetFraction(); },
            [](const ::Scripts::Runtime::Heroes::Fraction& fraction) { return fraction.Id(); }, int32_t{-1});
    }

    std::string HeroCardReference::FractionLabel() const
    {
        return GetValue([](const HeroCardPayload& p) { return p.FractionLabel.Value(); },
                        [](const Hero& hero) { return hero.GetFraction(); },
                        [](const ::Scripts::Runtime::Heroes::Fraction& fraction) { return fraction.Label().Value(); },
                        std::string());
    }

    ::Scripts::Cards::GameCardReference<> HeroCardReference::ToGameCardReference() const
    {
        return ::Scripts::Cards::GameCardReference<>(std::static_pointer_cast<::Scripts::Cards::GameCard>(Asset()));
    }

    HeroCardReference HeroCardReference::FromGameCardReference(const ::Scripts::Cards::GameCardReference<>& reference)
    {
        // The dynamic cast yields null when the card is not a Hero, so the new reference then
        // holds no asset.
        return HeroCardReference(std::dynamic_pointer_cast<Hero>(reference.Asset()));
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players
