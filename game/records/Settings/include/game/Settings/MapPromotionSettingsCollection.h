#pragma once

#include "engine/reflect/Describe.h"
#include "game/Settings/IdSettingsCollection.h"
#include "game/Settings/MapPromotionSettings.h"

namespace Scripts::Runtime::Settings
{
    // The map promotions by id (settings "MapPromotionsSettings"); only a child of exactly the
    // promotion class is given an id when added.
    class MapPromotionSettingsCollection final
        : public IdSettingsCollection<Miskana::Settings::MapPromotionSettings, true>
    {
    public:
        KORVEL_SETTING(MapPromotionSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<Miskana::Settings::MapPromotionSettings>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapPromotionSettingsCollection>("MapPromotionSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<Miskana::Settings::MapPromotionSettings>>();
        }
    };
} // namespace Scripts::Runtime::Settings
