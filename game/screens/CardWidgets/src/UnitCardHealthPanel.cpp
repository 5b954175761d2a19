/*
 * Shows how much of a unit stack is left, as a fill bar and a count text. SetUnit writes both, and
 * UpdateHealthTimer afterwards overwrites the bar alone, so the bar shows whichever was called
 * last.
 */
#include "game/CardWidgets/UnitCardHealthPanel.h"

#include "engine/core/SceneObject.h"
#include "game/Utils/IntExtensions.h"

namespace Scripts::Runtime::Screens
{
    namespace Format = Scripts::Runtime::Utils::IntExtensions;

    void UnitCardHealthPanel::SetUnit(int unitsAlive, int cardCount)
    {
        // Whole creatures only: a stack that lost any shows an empty bar until its timer speaks.
        const float quotient = cardCount != 0 ? static_cast<float>(unitsAlive / cardCount) : 0.0f;
        if (auto* fill = CountFill.Get())
        {
            // With 7 alive of 10 the integer division gives 0, so the bar is set to 0, or to 1
            // under ReverseFill.
            fill->SetFillAmount(ReverseFill ? 1 - quotient : quotient);
            fill->Owner()->SetActive(unitsAlive != cardCount);
        }
        if (auto* text = CountText.Get())
        {
            std::string shown = Format::WhiteSpaceFormat(unitsAlive);
            // A full stack reads "10", a reduced one "7/10".
            if (unitsAlive != cardCount)
                shown += "/" + Format::WhiteSpaceFormat(cardCount);
            text->SetText(shown);
            if (const auto* colors = TextColor.Get())
                text->SetColor(unitsAlive < cardCount ? colors->GetColor(0) : colors->m_Default);
        }
    }

    void UnitCardHealthPanel::UpdateHealthTimer(float timeToheal)
    {
        if (auto* fill = CountFill.Get())
        {
            fill->SetFillAmount(ReverseFill ? 1 - timeToheal : timeToheal);
            fill->Owner()->SetActive(timeToheal > 0);
        }
    }
} // namespace Scripts::Runtime::Screens
