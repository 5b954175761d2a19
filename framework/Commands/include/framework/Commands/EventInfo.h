/*
 * Plain data for one journal entry: its kind, name, colour and timing, plus named values kept in
 * insertion order.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/InsertionOrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Korvel::Framework::Commands
{
    enum class JournalEventType
    {
        Command = 0,
        Message = 1,
        Click = 2,
    };

    // One entry of the debug journal hub.
    struct EventInfo
    {
        using Value = std::variant<bool, int32_t, int64_t, double, std::string>;

        JournalEventType Type = JournalEventType::Command;
        std::string Name;
        Engine::Color Color{0.5f, 0.5f, 0.5f, 1.0f};
        // Seconds since the game started.
        float StartTimeFromStart = 0.0f;
        // Milliseconds, unlike the start time: an entry with start 2.5 and duration 500 ends at
        // 2.5 + 500 / 1000 = 3.0 seconds.
        double DurationMs = 0.0;
        Engine::InsertionOrderedMap<std::string, Value> Data;
    };
} // namespace Korvel::Framework::Commands
