/*
 * Presents a card reward or its preview, filling the details, the rarity colours and the card
 * header. Both overloads find the card by a cast, so a reward of another kind is tolerated.
 */
#include "game/RewardScreens/Views/CardRewardPrefab.h"

#include "game/Cards/GameCard.h"
#include "game/Rewards/CardDecoratedRewardTypePreview.h"
#include "game/Rewards/CardRewardAmount.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void CardRewardPrefab::SetupDetails(const IRewardAmount& reward)
    {
        const auto* amount = dynamic_cast<const Scripts::Runtime::Rewards::CardRewardAmount*>(&reward);
        const ::Scripts::Cards::GameCard* card = amount != nullptr ? amount->GameCard() : nullptr;
        // Another reward type or a missing card leaves the view exactly as it was.
        if (card == nullptr)
            return;
        if (auto* detail = RewardDetail.Get())
            detail->SetDetails(card->DisplayName(), AmountLabel(amount->Amount()), card->Icon());
        if (const auto* rarity = card->Rarity())
            Rarity.Apply(rarity->Color, rarity->Value);
        if (GameCardHeader* header = Header.Get())
            header->Show(card);
    }

    void CardRewardPrefab::SetupDetails(const IRewardPreview& preview)
    {
        if (auto* detail = RewardDetail.Get())
            detail->SetDetails("", preview.RewardName(), preview.ItemIcon());
        const auto* cardPreview =
            dynamic_cast<const Scripts::Runtime::Rewards::CardDecoratedRewardTypePreview*>(&preview);
        // The general details above are set for any preview; rarity and header need the card
        // reference, so other previews keep their former values there.
        if (cardPreview == nullptr)
            return;
        Rarity.Apply(cardPreview->CardReference.RarityColor(), cardPreview->CardReference.Rarity());
        if (GameCardHeader* header = Header.Get())
            header->Show(cardPreview->CardReference.Asset().get());
    }
} // namespace Scripts::Runtime::Screens::Rewards
