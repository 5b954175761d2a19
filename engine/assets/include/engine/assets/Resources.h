#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/Catalog.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine
{
    // The packaged resources: the catalogue's assets under "resources/", addressed by
    // the rest of the path ("ui/Icon" is "resources/ui/Icon"). A loaded resource stays
    // for the run. Missing assets, and assets of another type, give null.
    namespace Resources
    {
        inline constexpr std::string_view Prefix = "resources/";

        inline std::string AddressOf(std::string_view path)
        {
            return std::string(Prefix) + std::string(path);
        }

        // Replaces how packaged resources are loaded (a package that keeps its assets
        // elsewhere in the catalogue); what it does not serve it hands to LoadDefault.
        class ResourcesOverride
        {
        public:
            virtual ~ResourcesOverride() = default;
            // The asset at the path for a request of `type`, or null.
            virtual std::shared_ptr<Object> Load(std::string_view path, const std::type_info& type) = 0;
        };

        // Null restores the default loading.
        void SetOverride(std::shared_ptr<ResourcesOverride> loader);
        ResourcesOverride* Override();

        // Through the override when one is set.
        std::shared_ptr<Object> Load(std::string_view path, const std::type_info& type);
        inline std::shared_ptr<Object> Load(std::string_view path)
        {
            return Load(path, typeid(Object));
        }
        // The catalogue's asset at "resources/" + path (the type is the caller's to check).
        std::shared_ptr<Object> LoadDefault(std::string_view path, const std::type_info& type);

        template <typename T> std::shared_ptr<T> Load(std::string_view path)
        {
            return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
        }

        // Every asset under the folder that is a T, in address order.
        template <typename T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder)
        {
            std::string prefix = AddressOf(folder);
            if (!prefix.empty() && prefix.back() != '/')
                prefix += '/';
            std::vector<std::shared_ptr<T>> found;
            for (const auto& address : Catalog::Current().Addresses(prefix))
                if (auto asset = std::dynamic_pointer_cast<T>(Catalog::Current().LoadPinned(address)))
                    found.push_back(std::move(asset));
            return found;
        }

        // Completes in the I/O phase of the next frame, like the catalogue's loads.
        template <typename T = Object> AssetOp<T> LoadAsync(std::string_view path)
        {
            return Catalog::Current().LoadPinnedAsync<T>(AddressOf(path));
        }
    } // namespace Resources
} // namespace Engine
