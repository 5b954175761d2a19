#include "framework/TutorialManager/TutorialDefinition.h"

#include <algorithm>

namespace Korvel::Framework::TutorialManager
{
    namespace
    {
        // Step names are plain ASCII identifiers, where the invariant culture's case folding
        // is the ASCII one.
        char FoldCase(char c)
        {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }

        bool EqualsIgnoreCase(std::string_view a, std::string_view b)
        {
            return a.size() == b.size() &&
                   std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
        }
    } // namespace

    const TutorialStepDefinition* TutorialDefinition::GetStepDefinition(std::string_view stepName) const
    {
        for (const TutorialStepDefinition& step : TutorialSteps)
            if (EqualsIgnoreCase(step.StepName, stepName))
                return &step;
        return nullptr;
    }
} // namespace Korvel::Framework::TutorialManager
