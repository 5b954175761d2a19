/*
 * Shows a card reward's rarity name and its kind in two labels, both tinted with the rarity's
 * colour. Everything is done in Setup, and Play completes at once.
 */
#include "game/RewardScreens/Effects/CardRarityRewardDetailEffect.h"

#include "game/Cards/GameCard.h"
#include "game/Rewards/CardRewardAmount.h"

namespace Scripts::Runtime::Screens::Rewards
{
    std::string CardRarityRewardDetailEffect::KindName(Scripts::Runtime::Rewards::CardRewardType kind)
    {
        using Kind = Scripts::Runtime::Rewards::CardRewardType;
        switch (kind)
        {
        case Kind::Random:
            return "Random";
        case Kind::Specific:
            return "Specific";
        case Kind::Unit:
            return "Unit";
        case Kind::Spell:
            return "Spell";
        case Kind::Hero:
            return "Hero";
        }
        // Reached by a value that matches no case above, which is shown as its number instead of
        // leaving the label blank.
        return std::to_string(static_cast<int>(kind));
    }

    void CardRarityRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                             Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        const auto* amount = dynamic_cast<const Scripts::Runtime::Rewards::CardRewardAmount*>(reward.get());
        if (amount == nullptr)
            return;
        const ::Scripts::Cards::GameCard* card = amount->GameCard();
        // When the card or its rarity is absent, the colours and the name stay as they were. The
        // kind is still written, because it comes from the reward itself.
        const auto* rarity = card != nullptr ? card->Rarity() : nullptr;
        for (const auto& label : {NameLabel, TypeLabel})
            if (Engine::UI::Text* text = label.Get(); text != nullptr && rarity != nullptr)
                text->SetColor(rarity->Color);
        if (Engine::UI::Text* name = NameLabel.Get(); name != nullptr && rarity != nullptr)
            name->SetText(rarity->DisplayName());
        if (Engine::UI::Text* type = TypeLabel.Get())
            type->SetText(KindName(amount->CardType));
    }

    Engine::Task<> CardRarityRewardDetailEffect::Play(Engine::CancellationToken)
    {
        co_return;
    }
} // namespace Scripts::Runtime::Screens::Rewards
