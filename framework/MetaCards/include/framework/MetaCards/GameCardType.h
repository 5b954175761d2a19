#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"

#include <string>

namespace Korvel::Framework::MetaCards
{
    // A kind of card (the unit, hero and spell types extend it), a designer asset.
    class GameCardType : public Engine::DataAssetOf<GameCardType>
    {
    public:
        Core::Localization::TextReference Label;
        // The type's icon sprite.
        Engine::AssetRef IconReference;

        // The label's text.
        std::string DisplayName() const { return Label.Value(); }
    };
} // namespace Korvel::Framework::MetaCards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::GameCardType>()
{
    using T = Korvel::Framework::MetaCards::GameCardType;
    return Record<T>("GameCardType").Field("Label", &T::Label).Field("IconReference", &T::IconReference);
}
