#pragma once

#include "game/Challenges/Modules/ChallengeModule.h"
#include "game/Challenges/Modules/UnitCardModules.h"
#include "game/Challenges/Points/ChallengePointsContexts.h"
#include "game/Challenges/Points/ChallengePointsSettingsTypes.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/RewardServices/ISerializedRewardFactory.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/SpellCondition.h"

#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Cards
{
    class CardsPlayerHero;
}

// The spell card, hero card and hero ability modules.
namespace Scripts::Runtime::Challenges
{
    // The spell card modules: they listen to spell card changes and count only spells that meet
    // the conditions.
    class SpellCardModuleBase
    {
    public:
        explicit SpellCardModuleBase(Spells::SpellConditions condition) : m_Condition(std::move(condition)) {}
        virtual ~SpellCardModuleBase() = default;

        const Spells::SpellConditions& GetCondition() const { return m_Condition; }

    protected:
        // std::invalid_argument without the spell card service.
        void FetchService(Boothstrap::IZelvanGameContext& context);
        // The card's spell when it meets the conditions; none for a card without a spell.
        std::optional<Spells::DynamicHeroSpell> MeetingSpell(int32_t cardId) const;

        Spells::IZelvanSpellCardService* m_SpellCardService = nullptr;
        Spells::SpellConditions m_Condition;
    };

    template <typename TContext>
    class SpellCardChallengeModule : public CardChangeChallengeModule<TContext>, public SpellCardModuleBase
    {
    public:
        SpellCardChallengeModule(std::unique_ptr<ChallengePointCalculator<TContext>> calculator,
                                 Spells::SpellConditions condition);

        void Initialize(Boothstrap::IZelvanGameContext& context, IChallengePointsChangedListener& listener) override
        {
            ChallengeModule::Initialize(context, listener);
            FetchService(context);
        }
    };

    // Scores spell cards gained; as a reward filter it refuses the spells it would score.
    class SpellCollectingModule final : public SpellCardChallengeModule<CardCountChallengePointsContext>,
                                        public ICardCollectionModule,
                                        public Rewards::ISerializedRewardFilter
    {
    public:
        using SpellCardChallengeModule::SpellCardChallengeModule;

        int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t count) const override;
        bool IsValid(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) override;

    protected:
        void OnCardChanged(Scripts::Events::CardChangeArgs args) override;
    };

    // Scores levels gained by spells, at the spell's level.
    class SpellUpgradeModule final : public SpellCardChallengeModule<CardLevelChallengePointsContext>,
                                     public ICardUpgradeModule
    {
    public:
        using SpellCardChallengeModule::SpellCardChallengeModule;

        int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t level) const override;

    protected:
        void OnCardChanged(Scripts::Events::CardChangeArgs args) override;
    };

    // The hero card modules: they listen to hero card changes and count only heroes the player has.
    template <typename TContext> class HeroCardChallengeModule : public CardChangeChallengeModule<TContext>
    {
    public:
        explicit HeroCardChallengeModule(std::unique_ptr<ChallengePointCalculator<TContext>> calculator);

        void Initialize(Boothstrap::IZelvanGameContext& context, IChallengePointsChangedListener& listener) override;

    protected:
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> OwnedHero(int32_t cardId) const;

        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
    };

    // Scores hero cards gained.
    class HeroCollectingModule final : public HeroCardChallengeModule<CardCountChallengePointsContext>,
                                       public ICardCollectionModule
    {
    public:
        using HeroCardChallengeModule::HeroCardChallengeModule;

        int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t count) const override;

    protected:
        void OnCardChanged(Scripts::Events::CardChangeArgs args) override;
    };

    // Scores ranks gained by the player's heroes, at the hero's rank.
    class HeroUpgradeModule final : public HeroCardChallengeModule<CardLevelChallengePointsContext>,
                                    public ICardUpgradeModule
    {
    public:
        using HeroCardChallengeModule::HeroCardChallengeModule;

        int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t level) const override;

    protected:
        void OnCardChanged(Scripts::Events::CardChangeArgs args) override;
    };

    // Scores every hero ability level gained, by the ability's tier and new level.
    class UpgradeHeroAbilityChallengeModule final : public ChallengeModule
    {
    public:
        explicit UpgradeHeroAbilityChallengeModule(std::unique_ptr<LevelHeroAbilityChallengePointCalculator> calculator)
            : m_PointsCalculator(std::move(calculator))
        {
        }

        void OnStart(CurrentChallengeData& data) override;
        void OnFinish(CurrentChallengeData& data) override;
        const std::vector<AbilityTierLevels>& AbilityUpgradePoints() const
        {
            return m_PointsCalculator->AbilityUpgradePoints();
        }

    private:
        void Listen(bool on);
        void OnAbilityLevelUp(External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup* ability,
                              int32_t level);

        std::unique_ptr<LevelHeroAbilityChallengePointCalculator> m_PointsCalculator;
        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };
} // namespace Scripts::Runtime::Challenges
