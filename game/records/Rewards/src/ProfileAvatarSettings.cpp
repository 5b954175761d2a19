/*
 * Finds a profile avatar by its exact name and makes sure the None entry has a name.
 */
#include "game/Rewards/ProfileAvatarSettings.h"

namespace Scripts::Runtime::Settings
{
    ProfileAvatarSettings* ProfileAvatarSettingsCollection::GetChildByName(const std::string& name)
    {
        for (ProfileAvatarSettings* avatar : *this)
            if (avatar != nullptr && avatar->Name() == name)
                return avatar;
        // No match gives null, so callers must check.
        return nullptr;
    }

    void ProfileAvatarSettingsCollection::OnInitialize()
    {
        SettingsCollection<ProfileAvatarSettings>::OnInitialize();
        // A name that is already set stays.
        if (None != nullptr && None->Name().empty())
            None->SetName("None");
    }
} // namespace Scripts::Runtime::Settings
