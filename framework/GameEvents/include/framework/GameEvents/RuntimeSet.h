#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Transient.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Korvel::Framework::GameEvents::ScriptableObjects
{
    // RuntimeSet<> is the common base of the set assets; RuntimeSet<T> collects T items
    // while the game runs. The designer's asset is never changed: the first operation
    // makes a copy of the asset (starting with the items authored into it) and every
    // operation works on that copy's list.
    template <typename T = void> class RuntimeSet;

    template <> class RuntimeSet<void> : public Engine::DataAsset
    {
    protected:
        RuntimeSet() = default;
        RuntimeSet(const RuntimeSet&) = default;
    };

    template <typename T> class RuntimeSet : public Engine::DataAssetOf<RuntimeSet<T>, RuntimeSet<>>
    {
    public:
        RuntimeSet() = default;
        RuntimeSet(const RuntimeSet&) = default;

        // Appends the item unless the list holds it already.
        void Add(T item)
        {
            auto& items = Copy().m_Objects;
            if (std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(std::move(item));
        }

        void Remove(const T& item)
        {
            auto& items = Copy().m_Objects;
            auto found = std::find(items.begin(), items.end(), item);
            if (found != items.end())
                items.erase(found);
        }

        // The copy's list itself: later changes show through.
        std::vector<T>& Get() { return Copy().m_Objects; }

        void Clear() { Copy().m_Objects.clear(); }

        // The items authored into the asset (saved with it).
        std::vector<T> m_Objects;

    private:
        RuntimeSet& Copy()
        {
            auto& copy = *set;
            if (!copy || copy->IsDestroyed())
            {
                copy = std::dynamic_pointer_cast<RuntimeSet>(this->Clone());
                copy->BringUp();
            }
            return *copy;
        }

        Engine::Transient<std::shared_ptr<RuntimeSet>> set;
    };
} // namespace Korvel::Framework::GameEvents::ScriptableObjects
