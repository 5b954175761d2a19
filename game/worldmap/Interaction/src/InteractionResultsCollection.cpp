/*
 * Keeps the non-null results in order and each object once, compared by pointer and not by
 * content: A, B, A becomes A, B.
 */
#include "game/Interaction/InteractionResultsCollection.h"

#include <algorithm>

namespace Scripts::Runtime::Interaction
{
    InteractionResultsCollection::InteractionResultsCollection(
        const std::vector<std::shared_ptr<IInteractionResult>>& results)
    {
        for (const auto& result : results)
            if (result != nullptr && std::find(m_Results.begin(), m_Results.end(), result) == m_Results.end())
                m_Results.push_back(result);
    }
} // namespace Scripts::Runtime::Interaction
