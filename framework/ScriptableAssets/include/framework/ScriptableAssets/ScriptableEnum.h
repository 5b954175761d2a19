#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Errors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::ScriptableAssets
{
    // An enumeration made of designer assets, one per member, kept as packaged resources
    // under "Enums/<path>" and found by asset name.
    template <typename T> class ScriptableEnum : public Engine::DataAsset
    {
    public:
        // Read-only for the designers; -1 until set.
        int32_t m_Id = -1;

        // Every T under "Enums/" + path.
        static std::vector<std::shared_ptr<T>> GetAll(const std::string& path)
        {
            return Engine::Resources::LoadAll<T>("Enums/" + path);
        }

        // The first of GetAll(path) named exactly `category`; InvalidOperationError when none is.
        static std::shared_ptr<T> GetByName(const std::string& category, const std::string& path)
        {
            for (auto& member : GetAll(path))
                if (member->Name() == category)
                    return member;
            throw Core::InvalidOperationError("Sequence contains no matching element");
        }

    protected:
        ScriptableEnum() = default;
        ScriptableEnum(const ScriptableEnum&) = default;

    private:
        friend struct Engine::Reflect::Access;
        // The asset files keep the designers' key names.
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ScriptableEnum>("ScriptableEnum").Field("_Id", &ScriptableEnum::m_Id);
        }
    };
} // namespace Korvel::Framework::ScriptableAssets
