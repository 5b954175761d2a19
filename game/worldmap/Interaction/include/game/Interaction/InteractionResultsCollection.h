#pragma once

#include "game/Interaction/IInteractionResult.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Scripts::Runtime::Interaction
{
    // The results of one interaction in the order the behaviours gave them, each object once.
    class InteractionResultsCollection
    {
    public:
        InteractionResultsCollection() = default;
        explicit InteractionResultsCollection(const std::vector<std::shared_ptr<IInteractionResult>>& results);

        // The first result whose class is exactly T (a subclass does not match), or null.
        template <typename T> std::shared_ptr<T> Get() const
        {
            for (const auto& result : m_Results)
                if (typeid(*result) == typeid(T))
                    return std::dynamic_pointer_cast<T>(result);
            return nullptr;
        }

        const std::vector<std::shared_ptr<IInteractionResult>>& Results() const { return m_Results; }
        size_t Count() const { return m_Results.size(); }

    private:
        std::vector<std::shared_ptr<IInteractionResult>> m_Results;
    };
} // namespace Scripts::Runtime::Interaction
