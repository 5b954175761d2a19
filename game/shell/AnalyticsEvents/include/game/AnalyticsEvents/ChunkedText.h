#pragma once

#include "game/Analytics/AnalyticsEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::AnalyticsEvents
{
    // The backends cut long texts, so long descriptions travel as numbered parameters.
    inline constexpr int32_t ChunkSize = 100;
    inline constexpr int32_t MaxParamChunks = 3;

    // The text in pieces of ChunkSize UTF-16 units, at most MaxParamChunks of them; what
    // lies beyond is dropped. The empty text gives no pieces.
    std::vector<std::string> ChunkText(std::string_view text);

    // The first piece under name, the next under name + "2" and name + "3"; with no pieces
    // name carries the empty string.
    void AddChunkedParams(Analytics::AnalyticsEvent& analyticsEvent, const std::string& name,
                          const std::vector<std::string>& chunks);
} // namespace Scripts::Runtime::AnalyticsEvents
