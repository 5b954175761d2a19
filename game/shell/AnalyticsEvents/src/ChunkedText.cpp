/*
 * Cuts a long text into pieces of at most ChunkSize UTF-16 units and adds them to an event under
 * numbered parameter names.
 */
#include "game/AnalyticsEvents/ChunkedText.h"

#include "engine/core/MathCs.h"
#include "engine/text/Utf16.h"

#include <algorithm>

namespace Scripts::Runtime::AnalyticsEvents
{
    std::vector<std::string> ChunkText(std::string_view text)
    {
        const int32_t length = Engine::Text::Utf16::Length(text);
        // The piece count is taken in single precision, as the texts were always cut.
        const int32_t pieces = Engine::MathCs::CeilToInt(static_cast<float>(length) / static_cast<float>(ChunkSize));
        // Text beyond MaxParamChunks pieces is dropped. An empty text has no pieces and gives an
        // empty list.
        const int32_t count = std::min(MaxParamChunks, pieces);
        std::vector<std::string> chunks;
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t start = i * ChunkSize;
            chunks.push_back(Engine::Text::Utf16::Substring(text, start, std::min(ChunkSize, length - start)));
        }
        return chunks;
    }

    void AddChunkedParams(Analytics::AnalyticsEvent& analyticsEvent, const std::string& name,
                          const std::vector<std::string>& chunks)
    {
        if (chunks.empty())
        {
            analyticsEvent.AddParam(name, std::string());
            return;
        }
        // Numbering starts at the second piece: three pieces of "log" become log, log2 and log3.
        // An empty list still sends the plain name, with empty text.
        for (size_t i = 0; i < chunks.size(); ++i)
            analyticsEvent.AddParam(i == 0 ? name : name + std::to_string(i + 1), chunks[i]);
    }
} // namespace Scripts::Runtime::AnalyticsEvents
