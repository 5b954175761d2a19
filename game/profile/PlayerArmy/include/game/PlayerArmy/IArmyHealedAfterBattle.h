#pragma once

namespace External_Assets::HexCombat::Scripts::Core
{
    class PlayerResult;
}

namespace Scripts::Runtime::Player
{
    // Whether a battle's end healed the player's whole army at once (an auto-heal running, or no
    // arena rank yet), so the result screen can say so. A battle is named by the player's result
    // it handed back; a skipped or test battle, or one not ended yet, was never healed.
    class IArmyHealedAfterBattle
    {
    public:
        virtual ~IArmyHealedAfterBattle() = default;
        virtual bool HealedAtOnceAfter(const External_Assets::HexCombat::Scripts::Core::PlayerResult& result) const = 0;
    };
} // namespace Scripts::Runtime::Player
