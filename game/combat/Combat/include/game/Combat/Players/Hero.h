#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Cards/GameCard.h"
#include "game/Combat/ForeignTypes.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Heroes/Fraction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    struct HeroStats;

    // A temporary change of one hero statistic put on by a battle effect. Undo takes back exactly
    // what Apply did. An amount of 0 counts as a cut, not as a raise.
    class HeroStatModifier
    {
    public:
        virtual ~HeroStatModifier() = default;
        bool IsPositive() const { return m_Amount > 0; }
        virtual void Apply(HeroStats& stats) = 0;
        virtual void Undo(HeroStats& stats) = 0;

        int32_t m_Amount = 0;
    };

    // The five hero statistics, numbered 1 Attack, 2 Defense, 3 Luck, 4 Leadership, 5 Magic, and
    // the modifiers now applied to them.
    struct HeroStats
    {
        int32_t Attack = 0;
        int32_t Defense = 0;
        int32_t Luck = 0;
        int32_t Leadership = 0;
        int32_t Magic = 0;

        // 0 for a number that names no statistic.
        int32_t GetStat(int statIndex) const;
        // The value comes first; a number that names no statistic changes nothing.
        void SetStat(int32_t statValue, int statIndex);
        // The five values, without modifiers.
        HeroStats Clone() const;
        // Copies the five values; the modifiers stay as they are.
        void SetAll(const HeroStats& other);

        // At most one raise and one cut of each modifier class at a time: a modifier of the
        // same class and sign as an active one is neither kept nor applied.
        void AddModifier(std::shared_ptr<HeroStatModifier> modifier);
        // Undoes every active modifier, oldest first, and empties the list.
        void ClearModifiers();
        size_t ModifierCount() const { return m_ActiveModifiers.size(); }
        const std::vector<std::shared_ptr<HeroStatModifier>>& ActiveModifiers() const { return m_ActiveModifiers; }

        // The statistic with that number, or none for another number.
        int32_t* Find(int statNumber);
        const int32_t* Find(int statNumber) const;

        // The modifiers now applied, in the order they were added (not designer data).
        std::vector<std::shared_ptr<HeroStatModifier>> m_ActiveModifiers{};
    };

    // The hero card definition: a card with its portrait, faction, statistics and their caps,
    // its ranks and the abilities that open rank by rank. Battles work on a clone, so changes to
    // the statistics in battle never reach the owned hero.
    class Hero : public ::Scripts::Cards::GameCard
    {
    public:
        ENGINE_DECLARE_BASES(Hero, ::Scripts::Cards::GameCard);
        using SettingTypeOwner = Hero;
        const ::Engine::TypeInfo& GetSettingType() const override { return ::Engine::TypeInfo::Of<Hero>(); }
        // The engine's copy of the asset is the card clone.
        std::shared_ptr<::Engine::DataAsset> Clone() const override { return CloneHero(); }

        using AbilityList = std::vector<std::shared_ptr<HeroAbilitySetup>>;

        Hero();

        // The set-ups unlocked at `rank`, by unlock rank; equal ranks keep their list order.
        AbilityList GetAbilities(int rank) const;
        // The list itself.
        const AbilityList& GetAllAbilities() const { return *m_RankBasedAbilities; }
        // Replaces the contents; the list object stays the same (clones share it).
        void SetAbilities(const AbilityList& abilities);
        void AddAbility(std::shared_ptr<HeroAbilitySetup> setup);
        // A new empty set-up, not added: one past the largest ability id and one past the largest
        // unlock rank of the list (1 and 1 for an empty list).
        std::shared_ptr<HeroAbilitySetup> AddAbilitySetup() const;

        // A run-time card with the same card values, copies of the statistics without modifiers
        // and the same ability list object; the settings id is not copied.
        std::shared_ptr<Hero> CloneHero() const;

        const ::Scripts::Runtime::Heroes::Fraction* GetFraction() const { return Fraction.Get(); }

        Engine::AssetLink<Engine::SpriteAsset> Avatar;
        Engine::AssetLink<::Scripts::Runtime::Heroes::Fraction> Fraction;
        HeroStats Stats;
        HeroStats MaxsStats;
        int32_t MaxLevel = 0;
        int32_t StartingRank = 1;
        int32_t MaxRank = 7;
        bool ShopOnly = false;
        std::shared_ptr<AbilityList> m_RankBasedAbilities;

    protected:
        // The catalogue entry with the ranks and the faction.
        std::shared_ptr<::Scripts::Cards::GameCardPayload> CreatePayload() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<Hero>("Hero")
                .Base<::Scripts::Cards::GameCard>()
                .Field("Avatar", &Hero::Avatar)
                .Field("Fraction", &Hero::Fraction)
                .Field("Stats", &Hero::Stats)
                .Field("MaxsStats", &Hero::MaxsStats)
                .Field("MaxLevel", &Hero::MaxLevel)
                .Field("StartingRank", &Hero::StartingRank)
                .Field("MaxRank", &Hero::MaxRank)
                .Field("ShopOnly", &Hero::ShopOnly)
                .Field("m_RankBasedAbilities", &Hero::m_RankBasedAbilities);
        }
    };

    // The hero card type; types with the same name text are one type.
    class HeroType : public Engine::DataAssetOf<HeroType, Korvel::Framework::MetaCards::GameCardType>
    {
    public:
        Korvel::Framework::Core::Localization::TextReference typeName;

        std::string TypeName() const { return typeName.Value(); }
        size_t GetHashCode() const { return std::hash<std::string>{}(TypeName()); }
        // Any hero type (or one derived from it) with an equal name text.
        bool Equals(const HeroType* other) const { return other != nullptr && other->TypeName() == TypeName(); }
        friend bool operator==(const HeroType& a, const HeroType& b) { return &a == &b || a.Equals(&b); }
    };

    // The same object, or both present with equal name texts.
    inline bool SameHeroType(const HeroType* a, const HeroType* b)
    {
        if (a == b)
            return true;
        return a != nullptr && b != nullptr && a->Equals(b);
    }

    // The base statistics a hero had in an earlier release of the data (saved-hero migration).
    class HeroOldBaseStats : public Engine::DataAssetOf<HeroOldBaseStats>
    {
    public:
        int32_t ID = 0;
        HeroStats BaseStats;
    };

    class ZelvanOldBaseStatsConfiguration : public Engine::DataAssetOf<ZelvanOldBaseStatsConfiguration>
    {
    public:
        // The first entry of the hero card id; none when no entry has it.
        const HeroStats* GetOldBaseStats(int32_t heroId) const;

        std::vector<Engine::AssetLink<HeroOldBaseStats>> OldBaseStats;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroStats>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroStats;
    return Record<T>("HeroStats")
        .Field("Attack", &T::Attack)
        .Field("Defense", &T::Defense)
        .Field("Luck", &T::Luck)
        .Field("Leadership", &T::Leadership)
        .Field("Magic", &T::Magic);
}

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroType>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroType;
    return Record<T>("HeroType").Base<Korvel::Framework::MetaCards::GameCardType>().Field("typeName", &T::typeName);
}

template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroOldBaseStats>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroOldBaseStats;
    return Record<T>("HeroOldBaseStats").Field("ID", &T::ID).Field("BaseStats", &T::BaseStats);
}

template <>
constexpr auto Engine::Reflect::Describe<
    External_Assets::HexCombat::Scripts::Core::Players::ZelvanOldBaseStatsConfiguration>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::ZelvanOldBaseStatsConfiguration;
    return Record<T>("ZelvanOldBaseStatsConfiguration").Field("OldBaseStats", &T::OldBaseStats);
}
