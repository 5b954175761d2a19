/*
 * Holds what an update popup is built from: a list of entries, each with an upper build limit,
 * plus a default message and a flag for it. The types carry no logic of their own; they hand their
 * fields to the reflection layer by name, the class through a private member function and the
 * entry through a template specialization.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Localization/TextReference.h"
#include "framework/Settings/SettingObject.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <vector>

namespace Korvel::Tracking::Versions
{
    // What an update from builds up to LastVersionUpperLimit shows.
    struct VersionUpdate
    {
        int32_t LastVersionUpperLimit = 0;
        Korvel::Framework::Localization::LocalizedTermId UpdateMessage;
        Korvel::Framework::Localization::LocalizedTermId UpdateMessageCaption;
        Engine::AssetLink<Scripts::Runtime::Rewards::ZelvanRewardChest> UpdateReward;
        bool UseLargeUpdatePopup = false;
    };

    // The update popup's settings (the general settings' child "AppUpdate"), read by the update
    // command when an update is announced.
    class UpdateVersionSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(UpdateVersionSettings, Korvel::Framework::Settings::SettingObject);

        bool ShowDefault = false;
        Korvel::Framework::Core::Localization::TextReference DefaultUpdateMessage;
        std::vector<VersionUpdate> VersionUpdates;

    private:
        // Describe is private, so the reflection layer reaches it through this friend.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = UpdateVersionSettings;
            return Engine::Reflect::Record<T>("UpdateVersionSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("ShowDefault", &T::ShowDefault)
                .Field("DefaultUpdateMessage", &T::DefaultUpdateMessage)
                .Field("VersionUpdates", &T::VersionUpdates);
        }
    };
} // namespace Korvel::Tracking::Versions

// VersionUpdate has no Describe member, so its record is a specialization. That has to stand in a
// scope enclosing Engine::Reflect, hence outside the Versions namespace.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Tracking::Versions::VersionUpdate>()
{
    using T = Korvel::Tracking::Versions::VersionUpdate;
    // The record holds just the fields listed here, so a new struct member needs its own Field
    // line.
    return Record<T>("VersionUpdate")
        .Field("LastVersionUpperLimit", &T::LastVersionUpperLimit)
        .Field("UpdateMessage", &T::UpdateMessage)
        .Field("UpdateMessageCaption", &T::UpdateMessageCaption)
        .Field("UpdateReward", &T::UpdateReward)
        .Field("UseLargeUpdatePopup", &T::UseLargeUpdatePopup);
}
