/*
 * Answers the battle builder's lookups from the two side panels and the unit card service, so the
 * battle gets what the screen shows. It borrows the panels and the service, which must outlive it.
 */
#include "SetupBattleContent.h"

#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

namespace Scripts::UI::SetupScreen
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    std::shared_ptr<Core::IUnitTemplate> SetupBattleContent::UnitTemplate(int32_t card, int32_t level)
    {
        return m_UnitCards != nullptr ? m_UnitCards->CreateUnitTemplate(card, level, 0) : nullptr;
    }

    std::shared_ptr<Core::IGamePlayHero> SetupBattleContent::Hero(int32_t card, int32_t level,
                                                                  const std::vector<int32_t>&)
    {
        // The first side showing the card answers; when both chose it, either match leads to the
        // same card, and each call makes a new hero.
        for (PlayerUnitsSetupPanel* side : m_Sides)
        {
            const auto* chosen = side != nullptr ? side->ChosenHero() : nullptr;
            if (chosen == nullptr || chosen->Id() != card || chosen->GetHero() == nullptr)
                continue;
            auto owned = Scripts::Cards::CardsPlayerHero::Create(chosen->GetHero(), -1, level);
            return Scripts::Cards::GamePlayHero::Create(*owned);
        }
        return nullptr;
    }

    // A number other than 0 or 1, or an empty side, gives null.
    std::shared_ptr<Core::IPlayerBrain> SetupBattleContent::SideBrain(int32_t playerNumber) const
    {
        if (playerNumber < 0 || playerNumber >= static_cast<int32_t>(m_Sides.size()) ||
            m_Sides[playerNumber] == nullptr)
            return nullptr;
        return m_Sides[static_cast<size_t>(playerNumber)]->CurrentBrain();
    }
} // namespace Scripts::UI::SetupScreen
