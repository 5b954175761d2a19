#pragma once

#include "framework/Logging/LoggingConfiguration.h"

#include <memory>
#include <string>

namespace Geodrift::Common
{
    // An asset that exists once, loaded on first read from the resources folder under
    // RESOURCE_PATH + its class name. T gives `static constexpr const char* ClassName` and
    // `static std::unique_ptr<T> LoadFromResources(const std::string& path)` (null when absent).
    template <typename T> class SingletonScriptableObject
    {
    public:
        static constexpr const char* RESOURCE_PATH = "Geodrift/";
        static constexpr const char* ASSET_PATH = "Assets/Resources/";

        // Null, with an error line, while the asset cannot be loaded; once loaded, the same one.
        static T* Instance()
        {
            if (_instance == nullptr)
            {
                _instance = T::LoadFromResources(ResourcesFolder() + "/" + RESOURCE_PATH + T::ClassName);
                if (_instance == nullptr)
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<T>().Error(
                        "SingletonScriptableObject<{}> not found in Resources folder. Please create one in the editor.",
                        T::ClassName);
            }
            return _instance.get();
        }

        // Where the assets are read from; forgets the loaded one (tests, another folder).
        static void SetResourcesFolder(std::string folder)
        {
            ResourcesFolder() = std::move(folder);
            _instance.reset();
        }

        static void Reset() { _instance.reset(); }

    private:
        static std::string& ResourcesFolder()
        {
            static std::string folder = "resources";
            return folder;
        }

        static inline std::unique_ptr<T> _instance;
    };
} // namespace Geodrift::Common
