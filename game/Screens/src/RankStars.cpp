/*
 * Draws a rank as a row of characters, one for each rank up to the maximum.
 */
#include "game/Screens/RankStars.h"

#include <algorithm>

namespace Scripts::Runtime::Screens
{
    void RankStars::RankStarsSetup(int currentRank, int maxRank, int previewRank)
    {
        // Made non-negative first, because std::clamp needs its lower bound not to exceed the
        // upper one.
        m_MaxRank = std::max(maxRank, 0);
        m_CurrentRank = std::clamp(currentRank, 0, m_MaxRank);
        // 0 means no preview. Ranks 2 of 5 with a preview of 4 give two filled stars, two outlined
        // ones and a dot.
        m_PreviewRank = previewRank > m_CurrentRank ? std::min(previewRank, m_MaxRank) : 0;
        Engine::UI::Text* text = StarsText.Get();
        if (text == nullptr)
            return;
        // Filled, previewed, then empty stars.
        std::string stars;
        for (int rank = 1; rank <= m_MaxRank; ++rank)
            stars += rank <= m_CurrentRank ? "\u2605" : rank <= m_PreviewRank ? "\u2606" : "\u00B7";
        text->SetText(stars);
    }
} // namespace Scripts::Runtime::Screens
