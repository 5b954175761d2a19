#include "engine/assets/DataAssetTypes.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        struct Entry
        {
            DataAssetTypes::Factory Factory;
            DataAssetTypes::Reader Reader;
        };

        std::map<std::string, Entry, std::less<>>& Registry()
        {
            static std::map<std::string, Entry, std::less<>> registry;
            return registry;
        }
    } // namespace

    void DataAssetTypes::Add(std::string typeName, Factory factory, Reader reader)
    {
        Registry()[std::move(typeName)] = Entry{std::move(factory), std::move(reader)};
    }

    bool DataAssetTypes::IsRegistered(std::string_view typeName)
    {
        return Registry().contains(typeName);
    }

    std::shared_ptr<DataAsset> DataAssetTypes::FromJson(std::string_view text, const std::string& name)
    {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            throw std::runtime_error("the text is not a JSON object");
        const auto type = json.find("$type");
        if (type == json.end() || !type->is_string())
            throw std::runtime_error("the asset names no \"$type\"");
        const std::string typeName = type->get<std::string>();
        const auto found = Registry().find(typeName);
        if (found == Registry().end())
            throw std::runtime_error("no data-asset class is registered as \"" + typeName + "\"");
        auto asset = found->second.Factory();
        if (found->second.Reader)
            found->second.Reader(text, *asset);
        asset->SetName(name);
        return asset;
    }

    void DataAssetTypes::Reset()
    {
        Registry().clear();
    }
} // namespace Engine
