/*
 * Finds display texts by key, asking the localization first under a term made of the resource's
 * name and the key, then the entries stored in the resource; the hint variant turns an index into
 * a key and goes through the same lookup.
 */
#include "game/Boothstrap/TextResources.h"

#include "engine/l10n/Localization.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    std::string LocalizationTextResource::GetByKey(std::string_view key) const
    {
        const std::string term = Name() + "/" + std::string(key);
        if (auto translation = Engine::Localization::Current().GetTranslation(term, true, 0, false, false))
            return *translation;
        for (const TextKeyResource& entry : Texts)
        {
            // The first entry with the key decides, so a later duplicate is not reached; an entry
            // without a value gives Missing.
            if (entry.Key == key)
                return entry.Value.has_value() ? *entry.Value : std::string(Missing);
        }
        return Missing;
    }

    std::string HintsTextResource::GetByIndex(int index) const
    {
        if (index >= 0 && static_cast<size_t>(index) < Texts.size())
            return GetByKey(Texts[static_cast<size_t>(index)].Key);
        LoggingConfiguration::GetLogger<HintsTextResource>().Error(
            "Trying to get hint resource of non existing index {}", index);
        return std::string();
    }
} // namespace Scripts::Runtime::Boothstrap
