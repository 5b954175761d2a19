#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/Catalog.h"

#include <memory>
#include <string>
#include <string_view>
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

        std::shared_ptr<Object> Load(std::string_view path);

        template <typename T> std::shared_ptr<T> Load(std::string_view path)
        {
            return std::dynamic_pointer_cast<T>(Load(path));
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
