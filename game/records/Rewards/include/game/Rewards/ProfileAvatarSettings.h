#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "framework/Settings/SettingsCollection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Settings
{
    // One profile avatar, known by its asset name (what the saved profile stores).
    class ProfileAvatarSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(ProfileAvatarSettings, Korvel::Framework::Settings::SettingObject);

        Engine::AssetRef Icon;
        // Unlocked without being bought.
        bool IsFree = false;
        // Owning the hero with HeroId unlocks it too.
        bool HasHero = false;
        int32_t HeroId = 0;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ProfileAvatarSettings;
            return Engine::Reflect::Record<T>("ProfileAvatarSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Icon", &T::Icon)
                .Field("IsFree", &T::IsFree)
                .Field("HasHero", &T::HasHero)
                .Field("HeroId", &T::HeroId);
        }
    };

    // The profile avatars (settings "ProfileAvatars"), with the avatar shown when the player has
    // none. The None avatar is written inside the collection; without a name of its own it is
    // called "None".
    class ProfileAvatarSettingsCollection
        : public Korvel::Framework::Settings::SettingsCollection<ProfileAvatarSettings>
    {
    public:
        KORVEL_SETTING(ProfileAvatarSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<ProfileAvatarSettings>);

        std::shared_ptr<ProfileAvatarSettings> None;

        // The first child of that asset name; null when none has it.
        ProfileAvatarSettings* GetChildByName(const std::string& name);

    protected:
        void OnInitialize() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ProfileAvatarSettingsCollection;
            return Engine::Reflect::Record<T>("ProfileAvatarSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<ProfileAvatarSettings>>()
                .Field("None", &T::None);
        }
    };
} // namespace Scripts::Runtime::Settings
