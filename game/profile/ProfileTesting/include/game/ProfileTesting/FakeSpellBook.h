#pragma once

#include "game/PlayerSpellBook/IPlayerSpellBook.h"

#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // The player's spells as the test lists them, with no spell cards behind them.
    class FakeSpellBook final : public Scripts::Runtime::Player::IPlayerSpellBook
    {
    public:
        ENGINE_DECLARE_BASES(FakeSpellBook, IPlayerSpellBook);

        std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>> Spells;

        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> PlayerSpellCards() override
        {
            return {};
        }
        const std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>>& PlayerSpells() const override
        {
            return Spells;
        }
    };
} // namespace Scripts::Testing
