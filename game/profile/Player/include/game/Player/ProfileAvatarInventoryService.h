#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <map>
#include <memory>
#include <string>

namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettings;
    class ProfileAvatarSettingsCollection;
} // namespace Scripts::Runtime::Settings

namespace Scripts::Runtime::Player
{
    // The service key of the avatar inventory; it declares no operations.
    class IProfileAvatarInventory : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IProfileAvatarInventory, Korvel::Framework::Core::IService);
    };

    // Whether one avatar is unlocked, saved under the avatar's name.
    class PersistentProfileAvatar final : public Firebase::PersistentObjectBase<bool>
    {
    public:
        explicit PersistentProfileAvatar(std::string key) : m_Key(std::move(key)) {}

        std::string Key() const override { return m_Key; }
        void OnLoadSuccessful(bool loadedData) override { IsUnlocked = loadedData; }
        void OnLoadUnSuccessful() override {}
        bool OnSave() override { return IsUnlocked; }

        bool IsUnlocked = false;

    private:
        std::string m_Key;
    };

    // Which profile avatars the player has unlocked: free ones always, bought ones by their saved
    // flag, hero ones by owning the hero.
    class ProfileAvatarInventoryService final : public IProfileAvatarInventory, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ProfileAvatarInventoryService, IProfileAvatarInventory, Boothstrap::IInitializableContext);

        // Takes the avatars from the settings registry (or `avatars` when given).
        explicit ProfileAvatarInventoryService(Settings::ProfileAvatarSettingsCollection* avatars = nullptr)
            : m_ProfileAvatarSettings(avatars)
        {
        }

        // One saved flag per avatar of the collection, loaded now; two avatars of one name throw.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        bool operator[](const Settings::ProfileAvatarSettings& avatar) const { return IsAvatarUnlocked(avatar); }
        bool IsAvatarUnlocked(const Settings::ProfileAvatarSettings& avatar) const;
        // Sets and saves the flag at once, so an avatar bought with currency (saved at once) is
        // never lost to a crash; a free avatar is left alone.
        void UnlockAvatar(const Settings::ProfileAvatarSettings& avatar);

    private:
        Settings::ProfileAvatarSettingsCollection* m_ProfileAvatarSettings = nullptr;
        std::map<std::string, std::unique_ptr<PersistentProfileAvatar>> m_ProfileAvatars;
    };
} // namespace Scripts::Runtime::Player
