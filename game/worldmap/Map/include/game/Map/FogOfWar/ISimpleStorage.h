#pragma once

#include <optional>
#include <string>

namespace Scripts::Runtime::Map::FogOfWar
{
    // A file store by path.
    template <typename T> class ISimpleStorage
    {
    public:
        virtual ~ISimpleStorage() = default;
        virtual void SaveData(const std::string& filePath, const T& data) = 0;
        // Nothing when there is no readable record at the path.
        virtual std::optional<T> LoadData(const std::string& filePath) = 0;
        virtual void DeleteData(const std::string& filePath) = 0;
    };
} // namespace Scripts::Runtime::Map::FogOfWar
