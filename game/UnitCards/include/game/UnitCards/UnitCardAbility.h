#pragma once

#include "framework/Localization/TextReference.h"
#include "framework/Settings/SettingObject.h"
#include "game/Units/UnitStats.h"

#include <cstdint>

namespace Scripts::Runtime::Units
{
    // One ability unit cards can carry; its name and description are format texts ({0} the
    // chance, {1} the value).
    class UnitCardAbility : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(UnitCardAbility, Korvel::Framework::Settings::SettingObject);

        int32_t Id() const { return m_Id; }
        void SetId(int32_t id) { m_Id = id; }

        Korvel::Framework::Core::Localization::TextReference Name;
        Korvel::Framework::Core::Localization::TextReference Description;

    private:
        int32_t m_Id = 0;
    };

    // -1 for an entry without an ability.
    inline int32_t AbilityId(const UnitAbilityStats& stats)
    {
        return stats.Ability != nullptr ? stats.Ability->Id() : -1;
    }
} // namespace Scripts::Runtime::Units
