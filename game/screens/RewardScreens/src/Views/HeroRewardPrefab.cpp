/*
 * Fills a hero reward's view from one of two sources: an amount holding a hero card sets the
 * header and the rarity colours, while a preview sets the shared detail's name and icon.
 */
#include "game/RewardScreens/Views/HeroRewardPrefab.h"

#include "framework/Localization/LocalizedTermId.h"
#include "game/Combat/Players/Hero.h"
#include "game/Rewards/HeroRewardAmount.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void HeroRewardPrefab::SetupDetails(const IRewardAmount& reward)
    {
        // The pointer cast gives null for another kind of amount instead of throwing, and the view
        // then keeps what it showed before.
        const auto* amount = dynamic_cast<const Scripts::Runtime::Rewards::HeroRewardAmount*>(&reward);
        const auto* hero = amount != nullptr ? amount->HeroCard() : nullptr;
        if (hero == nullptr)
            return;
        if (HeroHeader* header = Header.Get())
            header->SetHero(*hero);
        if (const auto* rarity = hero->Rarity())
            Rarity.Apply(rarity->Color, rarity->Value);
    }

    void HeroRewardPrefab::SetupDetails(const IRewardPreview& preview)
    {
        if (auto* detail = RewardDetail.Get())
            detail->SetDetails("", preview.RewardName(), preview.ItemIcon());
    }

    void HeroRewardPrefab::SetNew(bool isNew)
    {
        RewardPrefab::SetNew(isNew);
        if (Engine::UI::Text* label = NewLabel.Get())
        {
            using Term = Korvel::Framework::Localization::LocalizedTermId;
            // The text is written in both cases, so a view used again does not keep the wording of
            // its last reward.
            label->SetText(isNew ? Term("Info/New", "New").GetTranslation()
                                 : Term("Info/Level_up", "Level up").GetTranslation());
        }
    }
} // namespace Scripts::Runtime::Screens::Rewards
