#pragma once

#include "engine/core/Delegate.h"
#include "game/Challenges/Modules/ChallengeModule.h"
#include "game/Challenges/Points/ChallengePointsContexts.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/RewardServices/ISerializedRewardFactory.h"
#include "game/Units/UnitConditions.h"

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Challenges
{
    namespace detail
    {
        Cards::Units::IZelvanUnitCardService& UnitCardService(Boothstrap::IZelvanGameContext& context);
        bool LevelOneMeets(Cards::Units::IZelvanUnitCardService& service, const Units::UnitConditions& condition,
                           int32_t cardId);
    } // namespace detail

    // The points of collected cards, as the screen shows them per card.
    class ICardCollectionModule
    {
    public:
        virtual ~ICardCollectionModule() = default;
        virtual int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t count) const = 0;
    };

    // The points of upgraded cards, as the screen shows them per card.
    class ICardUpgradeModule
    {
    public:
        virtual ~ICardUpgradeModule() = default;
        virtual int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t level) const = 0;
    };

    // The card modules: each listens to the changes of one kind of card from its start to its
    // finish.
    template <typename TContext> class CardChangeChallengeModule : public CalculatorChallengeModule<TContext>
    {
    public:
        using CardChannel = Korvel::Framework::Core::MessageChannel<Scripts::Events::CardChangeArgs>;

        CardChangeChallengeModule(std::unique_ptr<ChallengePointCalculator<TContext>> calculator,
                                  const CardChannel& channel)
            : CalculatorChallengeModule<TContext>(std::move(calculator)), m_Channel(channel)
        {
        }

        void OnStart(CurrentChallengeData&) override { Listen(true); }
        void OnFinish(CurrentChallengeData&) override { Listen(false); }

    protected:
        virtual void OnCardChanged(Scripts::Events::CardChangeArgs args) = 0;

    private:
        void Listen(bool on)
        {
            detail::Listen(m_Listening, on, m_Channel, {this, &CardChangeChallengeModule::OnCardChanged});
        }

        const CardChannel& m_Channel;
        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };

    // The unit card modules count only cards whose level-1 unit meets the conditions.
    template <typename TContext> class UnitCardChallengeModule : public CardChangeChallengeModule<TContext>
    {
    public:
        UnitCardChallengeModule(std::unique_ptr<ChallengePointCalculator<TContext>> calculator,
                                Units::UnitConditions condition);

        // std::invalid_argument without the unit card service.
        void Initialize(Boothstrap::IZelvanGameContext& context, IChallengePointsChangedListener& listener) override
        {
            ChallengeModule::Initialize(context, listener);
            m_UnitCardService = &detail::UnitCardService(context);
        }

    protected:
        bool MeetsCondition(int32_t cardId) const
        {
            return m_UnitCardService != nullptr && detail::LevelOneMeets(*m_UnitCardService, m_Condition, cardId);
        }

        Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        Units::UnitConditions m_Condition;
    };

    // Scores unit cards gained; as a reward filter it refuses those very cards, so the challenge
    // never feeds itself.
    class UnitCollectingModule final : public UnitCardChallengeModule<CardCountChallengePointsContext>,
                                       public ICardCollectionModule,
                                       public Rewards::ISerializedRewardFilter
    {
    public:
        using UnitCardChallengeModule::UnitCardChallengeModule;

        int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t count) const override;
        bool IsValid(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) override;

    protected:
        void OnCardChanged(Scripts::Events::CardChangeArgs args) override;
    };

    // Scores levels gained by the player's unit cards, at the card's level.
    class UnitUpgradeModule final : public UnitCardChallengeModule<CardLevelChallengePointsContext>,
                                    public ICardUpgradeModule
    {
    public:
        using UnitCardChallengeModule::UnitCardChallengeModule;

        int32_t GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity, int32_t level) const override;

    protected:
        void OnCardChanged(Scripts::Events::CardChangeArgs args) override;
    };
} // namespace Scripts::Runtime::Challenges
