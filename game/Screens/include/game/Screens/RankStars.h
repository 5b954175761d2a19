#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    // A hero's rank as stars: so far one label of filled, previewed and empty stars.
    class RankStars : public Engine::Behaviour<RankStars>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> StarsText;

        // A preview rank at or below the current one previews nothing.
        void RankStarsSetup(int currentRank, int maxRank, int previewRank = 0);

        int CurrentRank() const { return m_CurrentRank; }
        int MaxRank() const { return m_MaxRank; }
        int PreviewRank() const { return m_PreviewRank; }

    private:
        int m_CurrentRank = 0;
        int m_MaxRank = 0;
        int m_PreviewRank = 0;
    };
} // namespace Scripts::Runtime::Screens
