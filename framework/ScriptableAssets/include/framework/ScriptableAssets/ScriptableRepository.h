#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/ScriptableAssets/KeyValueObject.h"

#include <type_traits>
#include <vector>

namespace Korvel::Framework::ScriptableAssets
{
    // A designer asset that maps keys to values, with a value for every key it does not list.
    // The game's lookups derive from it (through Engine::DataAssetOf for their copies).
    template <typename K, typename V, typename P> class ScriptableRepository : public Engine::DataAsset
    {
        static_assert(std::is_base_of_v<SerializedModels::KeyValueObject<K, V>, P>,
                      "a repository row is a KeyValueObject of the key and value types");

    public:
        V m_Default{};
        std::vector<P> m_IdRepository;

        // The value of the first row whose key equals the id; the default when none does.
        virtual V GetObject(const K& id) const
        {
            for (const P& row : m_IdRepository)
                if (row.Key == id)
                    return row.Value;
            return m_Default;
        }

    protected:
        ScriptableRepository() = default;
        ScriptableRepository(const ScriptableRepository&) = default;

    private:
        friend struct Engine::Reflect::Access;
        // The asset files keep the designers' key names.
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ScriptableRepository>("ScriptableRepository")
                .Field("_Default", &ScriptableRepository::m_Default)
                .Field("_IdRepository", &ScriptableRepository::m_IdRepository);
        }
    };
} // namespace Korvel::Framework::ScriptableAssets
