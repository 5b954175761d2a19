/*
 * Draws a rank as a row of star objects and, where a text is set, as a string of star characters.
 */
#include "game/CardWidgets/RankStars.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Scripts::Runtime::Screens
{
    std::vector<RankStar*> RankStars::Stars() const
    {
        std::vector<RankStar*> stars;
        const Engine::Transform* transform = Owner()->GetTransform();
        // Child order defines rank order, and children without a star component do not take up a
        // rank.
        for (size_t i = 0; i < transform->ChildCount(); ++i)
            if (auto* star = transform->GetChild(i)->Owner()->GetComponent<RankStar>())
                stars.push_back(star);
        return stars;
    }

    void RankStars::RankStarsSetup(int currentRank, int maxRank, int previewRank)
    {
        // The maximum is made non-negative first, because std::clamp needs an upper bound no lower
        // than 0.
        m_MaxRank = std::max(maxRank, 0);
        m_CurrentRank = std::clamp(currentRank, 0, m_MaxRank);
        // A preview that does not exceed the current rank counts as none.
        m_PreviewRank = previewRank > m_CurrentRank ? std::min(previewRank, m_MaxRank) : 0;
        const auto row = Stars();
        for (size_t i = 0; i < row.size(); ++i)
        {
            const int rank = static_cast<int>(i) + 1;
            // A maximum of zero or less sets no limit, so the whole row stays visible.
            row[i]->Owner()->SetActive(maxRank <= 0 || rank <= maxRank);
            row[i]->SetFilled(rank <= currentRank);
            row[i]->SetPreview(rank > currentRank && rank <= previewRank);
        }
        Engine::UI::Text* text = StarsText.Get();
        if (text == nullptr)
            return;
        // Filled, previewed, then empty stars.
        std::string stars;
        // Rank 2 of 5 with a preview of 3 gives two full stars, one outlined star and two dots.
        for (int rank = 1; rank <= m_MaxRank; ++rank)
            stars += rank <= m_CurrentRank ? "\u2605" : rank <= m_PreviewRank ? "\u2606" : "\u00B7";
        text->SetText(stars);
    }
} // namespace Scripts::Runtime::Screens
