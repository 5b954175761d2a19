#pragma once

#include <cstdint>

// The plain payloads of the player profile's messages.
namespace Scripts::Events
{
    // A score before and after a change.
    struct IntChangeArgs
    {
        int32_t From = 0;
        int32_t To = 0;
    };

    // One single-rank step on the arena ladder.
    class PlayerMovedArenaArgs
    {
    public:
        int32_t Current = 0;
        int32_t MovedTo = 0;
        bool IsNewArena = false;
        // Set on moves up only; 0 on moves down.
        int32_t MaxReached = 0;
        // The new rank lies beyond the last arena.
        bool Finished = false;
    };

    // A unit, spell or hero card changed: copies gained (negative for lost), levels (hero ranks)
    // gained, and the new variant of a promoted unit card (0 when it did not change).
    struct CardChangeArgs
    {
        int32_t CardId = 0;
        int32_t CountChange = 0;
        bool IsNew = false;
        int32_t LevelChange = 0;
        int32_t NewVariant = 0;

        friend bool operator==(const CardChangeArgs&, const CardChangeArgs&) = default;
    };

    enum class RewardSource : int32_t
    {
        Chest = 0,
        Quest = 1,
        Video = 2,
        Shop = 3,
        Battle = 4,
        Challenge = 5,
        Merchant = 6,
        CrossPromo = 7,
    };

    enum class ChestSource : int32_t
    {
        None = 0,
        Arena = 1,
        Campaign = 2,
        Adventure = 3,
        Events = 4,
        Shop = 5,
        Quests = 6,
        KillChest = 7,
    };
} // namespace Scripts::Events
