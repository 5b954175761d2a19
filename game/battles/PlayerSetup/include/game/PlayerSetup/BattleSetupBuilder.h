#pragma once

#include "game/Combat/CombatSetup.h"
#include "game/PlayerSetup/BattleDescription.h"

#include <memory>
#include <string_view>

namespace Scripts::Runtime::PlayerSetup
{
    class IBattleContent;

    // Turns a written-down battle into what the combat screen is shown with. Every fault of the
    // description (no sides, an unknown card, hero, brain or arena, a count below 1) is a
    // std::invalid_argument naming the side and the entry; nothing is half built.
    class BattleSetupBuilder
    {
    public:
        explicit BattleSetupBuilder(IBattleContent& content) : m_Content(&content) {}

        // The description as JSON; malformed text is a std::invalid_argument too.
        static BattleDescription Parse(std::string_view json);

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatSetup> Build(
            const BattleDescription& description) const;

    private:
        IBattleContent* m_Content;
    };
} // namespace Scripts::Runtime::PlayerSetup
