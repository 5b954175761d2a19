#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/ScriptableAssets/ObjectForId.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::ScriptableAssets
{
    // A designer asset that maps integer ids to objects, with a default for unlisted ids.
    template <typename T, typename TO> class IdBasedScriptableRepository : public Engine::DataAsset
    {
        static_assert(std::is_base_of_v<SerializedModels::ObjectForId<T>, TO>,
                      "a row is an ObjectForId of the object type");

    public:
        T m_Default{};
        std::vector<TO> m_IdRepository;

        // The object of the first row with the id; the default when none has it.
        T GetObject(int32_t id) const
        {
            for (const TO& row : m_IdRepository)
                if (row.Id == id)
                    return row.Object;
            return m_Default;
        }

    protected:
        IdBasedScriptableRepository() = default;
        IdBasedScriptableRepository(const IdBasedScriptableRepository&) = default;

    private:
        friend struct Engine::Reflect::Access;
        // The asset files keep the designers' key names.
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<IdBasedScriptableRepository>("IdBasedScriptableRepository")
                .Field("_Default", &IdBasedScriptableRepository::m_Default)
                .Field("_IdRepository", &IdBasedScriptableRepository::m_IdRepository);
        }
    };
} // namespace Korvel::Framework::ScriptableAssets
