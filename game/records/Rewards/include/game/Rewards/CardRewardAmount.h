#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Interfaces/IHaveGraphic.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaRewards/Amounts/RewardAmount.h"
#include "game/Cards/GameCard.h"
#include "game/Rewards/CardRewardType.h"
#include "game/Rewards/INewReward.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // An amount of copies of a card: complete when the card is set, or a template (kind and
    // rarity) that the card service completes. Amounts of the same card id merge.
    class CardRewardAmount : public Korvel::Framework::MetaRewards::Amounts::RewardAmount,
                             public INewReward,
                             public Korvel::Framework::Core::Interfaces::IHaveGraphic
    {
    public:
        ENGINE_DECLARE_BASES(CardRewardAmount, Korvel::Framework::MetaRewards::Amounts::RewardAmount, INewReward,
                             Korvel::Framework::Core::Interfaces::IHaveGraphic);

        CardRewardAmount() = default;
        CardRewardAmount(const CardRewardAmount&) = default;
        CardRewardAmount& operator=(const CardRewardAmount&) = default;

        Rewards::CardRewardType CardType = Rewards::CardRewardType::Random;
        // The rarity a chosen card must have.
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        // Designer flag, carried along; no selection reads it.
        bool IncludeLockedCards = false;

        bool IsNewReward() const override { return m_IsNewReward; }
        virtual void SetIsNewReward(bool isNewReward) { m_IsNewReward = isNewReward; }
        virtual ::Scripts::Cards::GameCard* GameCard() const { return m_Card.Get(); }
        virtual std::shared_ptr<::Scripts::Cards::GameCard> GameCardShared() const { return m_Card.Shared(); }
        // None is allowed.
        virtual void SetGameCard(std::shared_ptr<::Scripts::Cards::GameCard> card);
        // The card's name, "None" without a card.
        virtual std::string CardName() const;
        // The card's id, -1 without a card.
        virtual int32_t CardId() const;
        int32_t RewardId() const override { return CardId(); }
        std::shared_ptr<Engine::Render::Sprite> Graphic() const override;
        // Card amounts are never multiplied.
        bool IsIncreasable() const override { return false; }
        // Kind, rarity, flag and card, then the base fields; the new-reward mark stays behind.
        void CopyMe(Korvel::Framework::MetaRewards::Amounts::RewardAmount& other) const override;
        // A plain card amount with the same fields.
        std::shared_ptr<CardRewardAmount> Clone() const;

        // The amount of the card's exact kind (hero, unit card, spell card) with the card, its
        // rarity and the amount; none for no card or another kind.
        static std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> CreateCardRewardAmount(
            const std::shared_ptr<::Scripts::Cards::GameCard>& card, int32_t amount);

    protected:
        Engine::AssetLink<::Scripts::Cards::GameCard> m_Card;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = CardRewardAmount;
            return Engine::Reflect::Record<T>("CardRewardAmount")
                .Base<Korvel::Framework::MetaRewards::Amounts::RewardAmount>()
                .Field("m_Card", &T::m_Card)
                .Field("CardType", &T::CardType)
                .Field("Rarity", &T::Rarity)
                .Field("IsNewReward", &T::m_IsNewReward)
                .Field("IncludeLockedCards", &T::IncludeLockedCards);
        }

        bool m_IsNewReward = false;
    };
} // namespace Scripts::Runtime::Rewards
