#include "engine/assets/DataAssetTypes.h"

#include "engine/reflect/Json.h"

#include <stdexcept>

namespace Engine
{
    bool DataAssetTypes::IsRegistered(std::string_view typeName)
    {
        return static_cast<bool>(Reflect::TypeRegistry::Find<AssetClass>(typeName));
    }

    std::shared_ptr<DataAsset> DataAssetTypes::FromJson(std::string_view text, const std::string& name)
    {
        // The field reader's own parse, so a syntax error names its line and column as a
        // settings file's does.
        const auto json = Reflect::FieldJson::FromJson<Reflect::Json::Any>(text);
        if (!json.is_object())
            throw std::runtime_error("the text is not a JSON object");
        const auto type = json.find("$type");
        if (type == json.end() || !type->is_string())
            throw std::runtime_error("the asset names no \"$type\"");
        const std::string typeName = type->get<std::string>();
        const auto found = Reflect::TypeRegistry::Find<AssetClass>(typeName);
        if (!found)
            throw std::runtime_error("no data-asset class is registered as \"" + typeName + "\"");
        auto asset = found->Create();
        if (found->Read)
            found->Read(text, *asset);
        // Named first: the checks name the record they refuse.
        asset->SetName(name);
        if (found->Check)
            found->Check(*asset);
        return asset;
    }
} // namespace Engine
