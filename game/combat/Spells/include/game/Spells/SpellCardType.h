#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "framework/MetaCards/GameCardType.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Scripts::Cards::Spells
{
    // The kind of a spell card; HasAdditionalParam says the description shows a second number,
    // the duration. Spell types are equal when their label texts are.
    class SpellCardType : public Engine::DataAssetOf<SpellCardType, Korvel::Framework::MetaCards::GameCardType>
    {
    public:
        bool HasAdditionalParam = false;
        Korvel::Framework::Core::Localization::TextReference m_AdditionalParamLabel;

        std::string AdditionalParamLabel() const { return m_AdditionalParamLabel.Value(); }

        // Any card type with the same label text.
        bool Equals(const Korvel::Framework::MetaCards::GameCardType* other) const
        {
            return other == this || (other != nullptr && other->DisplayName() == DisplayName());
        }
        size_t GetHashCode() const { return std::hash<std::string>{}(DisplayName()); }
        friend bool operator==(const SpellCardType& a, const SpellCardType& b) { return a.Equals(&b); }
    };
} // namespace Scripts::Cards::Spells

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::Spells::SpellCardType>()
{
    using T = Scripts::Cards::Spells::SpellCardType;
    return Record<T>("SpellCardType")
        .Base<Korvel::Framework::MetaCards::GameCardType>()
        .Field("HasAdditionalParam", &T::HasAdditionalParam)
        .Field("m_AdditionalParamLabel", &T::m_AdditionalParamLabel);
}
