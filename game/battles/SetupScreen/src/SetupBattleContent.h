#pragma once

#include "game/PlayerSetup/IBattleContent.h"
#include "game/SetupScreen/PlayerUnitsSetupPanel.h"

#include <array>

namespace Scripts::UI::SetupScreen
{
    // What a set-up screen's battle is built from: each stack's template at its row's level, the
    // side's hero card, and for either kind of brain the brain the side's list shows.
    class SetupBattleContent final : public Scripts::Runtime::PlayerSetup::IBattleContent
    {
    public:
        SetupBattleContent(Scripts::Runtime::Cards::Units::IZelvanUnitCardService* unitCards,
                           std::array<PlayerUnitsSetupPanel*, 2> sides)
            : m_UnitCards(unitCards), m_Sides(sides)
        {
        }

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> UnitTemplate(int32_t card,
                                                                                               int32_t level) override;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IGamePlayHero> Hero(
            int32_t card, int32_t level, const std::vector<int32_t>& spells) override;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> HumanBrain(
            int32_t playerNumber) override
        {
            return SideBrain(playerNumber);
        }
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> ComputerBrain(
            int32_t playerNumber) override
        {
            return SideBrain(playerNumber);
        }
        // No arena by name: the screen takes the repository's default itself.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> Arena(
            const std::string&) override
        {
            return nullptr;
        }

    private:
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> SideBrain(int32_t playerNumber) const;

        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_UnitCards;
        std::array<PlayerUnitsSetupPanel*, 2> m_Sides;
    };
} // namespace Scripts::UI::SetupScreen
