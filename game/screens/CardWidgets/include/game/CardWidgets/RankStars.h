#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/RankStar.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // A hero's rank as stars: the star children in child order, and optionally one label of
    // filled, previewed and empty stars. Stars past the maximum are hidden; a maximum of 0 shows
    // every star.
    class RankStars : public Engine::Behaviour<RankStars>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> StarsText;

        // A preview rank at or below the current one previews nothing.
        void RankStarsSetup(int currentRank, int maxRank, int previewRank = 0);
        std::vector<RankStar*> Stars() const;

        int CurrentRank() const { return m_CurrentRank; }
        int MaxRank() const { return m_MaxRank; }
        int PreviewRank() const { return m_PreviewRank; }

    private:
        int m_CurrentRank = 0;
        int m_MaxRank = 0;
        int m_PreviewRank = 0;
    };
} // namespace Scripts::Runtime::Screens
