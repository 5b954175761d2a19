#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextResource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    struct TextKeyResource
    {
        std::string Key;
        // Absent counts as no text.
        std::optional<std::string> Value;
    };

    // A designer table of texts by key.
    class LocalizationTextResource : public Engine::DataAssetOf<LocalizationTextResource>,
                                     public Korvel::Framework::Core::Localization::TextResource
    {
    public:
        static constexpr const char* Missing = "No key or Localization present";

        // The translation of the term "<asset name>/<key>" when the localisation has one;
        // otherwise the value of the first entry with the key; otherwise Missing.
        std::string GetByKey(std::string_view key) const override;

        // The asset's name is the table's name (terms are "<name>/<key>").
        const std::string& Name() const override { return Engine::Object::Name(); }
        void SetName(std::string name) override
        {
            TextResource::SetName(name);
            Engine::Object::SetName(std::move(name));
        }

        std::vector<TextKeyResource> Texts;
    };

    // The loading screen's hints.
    class HintsTextResource : public Engine::DataAssetOf<HintsTextResource, LocalizationTextResource>
    {
    public:
        // GetByKey of the key of entry `index`; the empty text (and an error line) for an
        // index outside the list.
        std::string GetByIndex(int index) const;
    };

    // A separate asset type for the hero stat descriptions.
    class HeroStatsDescriptions : public Engine::DataAssetOf<HeroStatsDescriptions, LocalizationTextResource>
    {
    };
} // namespace Scripts::Runtime::Boothstrap

namespace Engine::Reflect
{
    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::TextKeyResource>()
    {
        using T = Scripts::Runtime::Boothstrap::TextKeyResource;
        return Record<T>("TextKeyResource").Field("Key", &T::Key).Field("Value", &T::Value);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::LocalizationTextResource>()
    {
        using T = Scripts::Runtime::Boothstrap::LocalizationTextResource;
        return Record<T>("LocalizationTextResource").Field("Texts", &T::Texts);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::HintsTextResource>()
    {
        using T = Scripts::Runtime::Boothstrap::HintsTextResource;
        return Record<T>("HintsTextResource").Base<Scripts::Runtime::Boothstrap::LocalizationTextResource>();
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::HeroStatsDescriptions>()
    {
        using T = Scripts::Runtime::Boothstrap::HeroStatsDescriptions;
        return Record<T>("HeroStatsDescriptions").Base<Scripts::Runtime::Boothstrap::LocalizationTextResource>();
    }
} // namespace Engine::Reflect
