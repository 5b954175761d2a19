#pragma once

#include <filesystem>

namespace Scripts::Runtime::Map
{
    // The saved tilemap changes of the maps, kept per scene under "SavesMaps" in the data
    // folder.
    class MapAlterations
    {
    public:
        static constexpr const char* SavesFolder = "SavesMaps";

        static std::filesystem::path SavesPath();
        // Deletes "SavesMaps" with everything in it when it exists; nothing otherwise. Throws
        // std::filesystem::filesystem_error when it cannot be deleted.
        static void DeleteMapAlterations();
    };
} // namespace Scripts::Runtime::Map
