#pragma once

// The payloads of the combat channels (the channels themselves are in the game's channel
// registry, ChannelId::Combat).
namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;

    // Payload of ENABLE_INPUT.
    struct EnableInputArgs
    {
        bool CanPass = false;
        bool CanCast = false;
    };

    // Payload of BATTLE_FINISHED.
    struct CombatEndedArgs
    {
        Core::BattleContext* BattleContext = nullptr;
        // Win of the player's own side (result entry 0).
        bool PlayerWin = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
