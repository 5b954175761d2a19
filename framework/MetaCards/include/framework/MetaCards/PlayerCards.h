#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    // The saved record of one card database: one state record per owned card, under the key
    // "CardStats". It asks to be kept online.
    template <typename S> class PlayerCards : public Persistence::IPersistentData
    {
    public:
        std::vector<std::shared_ptr<S>> CardStats;

        Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Persistence::PersistentDataDestination::Online;
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<PlayerCards>("PlayerCards").Field("CardStats", &PlayerCards::CardStats);
        }
    };
} // namespace Korvel::Framework::MetaCards
