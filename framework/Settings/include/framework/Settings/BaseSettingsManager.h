#pragma once

#include "framework/Settings/BaseSettingsCollection.h"
#include "framework/Settings/SettingsGroupVariants.h"
#include "framework/Settings/SettingsID.h"
#include "framework/Settings/SettingsIdOverrideGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Korvel::Framework::Settings
{
    // The root of the settings tree. The game supplies one subclass; LoadSetting loads its
    // record "SettingsManager" once, chooses the variant group, builds the context and the
    // tree below "Settings", and from then on the static lookups answer from that context.
    //
    // Before the settings are loaded (and after Unload) the static lookups log an error and
    // answer null or false.
    class BaseSettingsManager : public BaseSettingsCollection
    {
    public:
        KORVEL_ABSTRACT_SETTING(BaseSettingsManager, BaseSettingsCollection);

        static constexpr const char* SETTINGS_PATH = "SettingsManager";

        ::Korvel::Framework::Settings::SettingsGroupVariants SettingsGroupVariants;
        // Authored; not read at run time.
        std::vector<SettingsIdOverrideGroup> SettingsOverrideGroups;

        // Loads the tree with the group (when it is listed, or is "[Base]") as the active
        // variant; a later call returns the loaded manager unchanged. Null when there is no
        // manager record and not exactly one registered manager class to make an empty one
        // of. Errors from building the tree (a missing top-level setting, malformed content)
        // reach the caller and leave the settings unloaded.
        static BaseSettingsManager* LoadSetting(const std::string& groupVariant);
        // The loaded manager, or null.
        static BaseSettingsManager* GetSelf();
        static bool IsLoading();
        // De-initializes and forgets the loaded tree and lets its records go, so that a next
        // LoadSetting loads anew.
        static void Unload();
        // Unload, for test fixtures.
        static void Reset();
        static void RebuildSubChildren();
        static void RegisterSettingsID(SettingsIDBase* id);
        static void SelfInit();
        void InvalidateSettingIdsCaches();

        template <typename TCollection> static TCollection* Get()
        {
            SettingContext* context = LoadedContext();
            return context != nullptr ? context->Get<TCollection>() : nullptr;
        }

        template <typename TCollection> static std::optional<std::vector<TCollection*>> GetAll()
        {
            SettingContext* context = LoadedContext();
            return context != nullptr ? context->GetAll<TCollection>() : std::nullopt;
        }

        template <typename TSetting> static TSetting* Get(const StructSettingsID<TSetting>& id)
        {
            SettingContext* context = LoadedContext();
            return context != nullptr ? context->Get<TSetting>(id) : nullptr;
        }

        template <typename TSetting> static TSetting* Get(const Guid& id)
        {
            SettingContext* context = LoadedContext();
            return context != nullptr ? context->Get<TSetting>(id) : nullptr;
        }

        template <typename TSetting>
        static bool TryGetParent(const StructSettingsID<TSetting>& id, ISettingsCollection*& settings)
        {
            settings = nullptr;
            SettingContext* context = LoadedContext();
            return context != nullptr && context->TryGetParent(id, settings);
        }

        template <typename T> static bool TryGet(T*& setting)
        {
            setting = Get<T>();
            return setting != nullptr;
        }

        static bool TryGet(const std::type_info& type, const Guid& id, ISettingObject*& settings);
        static bool TryGet(const std::type_info& type, ISettingObject*& settings);
        static bool TryGetParent(const ISettingObject* settings, ISettingsCollection*& parent);

        // Files a setting made at run time (without a parent); the caller keeps it alive.
        template <typename TSettingsType> void AddSettingInstance(TSettingsType* setting)
        {
            if (m_SettingContext != nullptr)
                m_SettingContext->Register(setting, nullptr);
        }

        template <typename TSettingsType> void RemoveSettingsInstance(TSettingsType* setting)
        {
            if (m_SettingContext != nullptr)
                m_SettingContext->UnRegister(setting);
        }

    protected:
        BaseSettingsManager() = default;
        BaseSettingsManager(const BaseSettingsManager&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BaseSettingsManager>("BaseSettingsManager")
                .Base<BaseSettingsCollection>()
                .Field("SettingsGroupVariants", &BaseSettingsManager::SettingsGroupVariants)
                .Field("SettingsOverrideGroups", &BaseSettingsManager::SettingsOverrideGroups);
        }

        static SettingContext* LoadedContext();

        // The context this root owns; the tree's nodes refer to it.
        std::shared_ptr<SettingContext> m_OwnedContext;
    };
} // namespace Korvel::Framework::Settings
