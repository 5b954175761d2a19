#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // The tutorials (settings "TutorialSettings"). Its records are read by a later part of the game; nothing is read
    // from it yet.
    class TutorialSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(TutorialSettings, Korvel::Framework::Settings::SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialSettings>("TutorialSettings")
                .Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Settings
