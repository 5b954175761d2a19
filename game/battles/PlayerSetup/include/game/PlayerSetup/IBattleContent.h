#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IGamePlayHero;
    class IPlayerBrain;
    class IUnitTemplate;
    struct BattleEnvironmentSetup;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::PlayerSetup
{
    // What a described battle is made of, looked up by card id. Each lookup answers null for
    // an id it does not know.
    class IBattleContent
    {
    public:
        virtual ~IBattleContent() = default;

        // The unit card's template at that level, as card armies carry it.
        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> UnitTemplate(
            int32_t card, int32_t level) = 0;
        // A battle copy of the hero card at that level with those spells in its book.
        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IGamePlayHero> Hero(
            int32_t card, int32_t level, const std::vector<int32_t>& spells) = 0;
        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> HumanBrain(
            int32_t playerNumber) = 0;
        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> ComputerBrain(
            int32_t playerNumber) = 0;
        // The arena by name; null for a name it does not know.
        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> Arena(
            const std::string& name) = 0;
    };
} // namespace Scripts::Runtime::PlayerSetup
