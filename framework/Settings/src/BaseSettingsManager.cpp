/*
 * Keeps the process-wide settings manager: loads it, selects its variant group, initializes its
 * tree and hands it out until Unload. The instance and its flags live in one static state that the
 * functions below share. LoadSetting has to succeed before the typed lookups can answer, because
 * they go through the instance's context; until then they log an error and return false.
 */
#include "framework/Settings/BaseSettingsManager.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/SettingsTypes.h"

#include <algorithm>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Settings
{
    namespace
    {
        struct ManagerState
        {
            bool Initialized = false;
            bool LoadingSettings = false;
            std::shared_ptr<BaseSettingsManager> Instance;
        };

        ManagerState& State()
        {
            // Built on first use, so it is ready even for a caller that runs during static
            // initialization.
            static ManagerState state;
            return state;
        }

        // Takes the requested group only if it is listed or is the base group; otherwise the
        // manager's stored choice stands. The index is the place in the list: with groups A and B,
        // active B gives 1, while an active group that is not listed gives -1. No active group at
        // all gives nullopt.
        std::optional<VariantGroup> ChooseVariant(BaseSettingsManager& manager, const std::string& groupVariant)
        {
            const auto& groups = manager.SettingsGroupVariants.GetSettingsGroups();
            const bool listed = std::find(groups.begin(), groups.end(), groupVariant) != groups.end();
            if (!groupVariant.empty() && (listed || groupVariant == SettingsGroupVariants::BASE_SETTINGS_GROUP))
                manager.SettingsGroupVariants.SetActiveGroup(groupVariant);
            const std::string& active = manager.SettingsGroupVariants.ActiveGroup();
            if (active.empty())
                return std::nullopt;
            const auto at = std::find(groups.begin(), groups.end(), active);
            const int32_t index = at == groups.end() ? -1 : static_cast<int32_t>(at - groups.begin());
            return VariantGroup{index, active};
        }

        std::shared_ptr<BaseSettingsManager> MakeEmptyManager()
        {
            LoggingConfiguration::GetLogger<BaseSettingsManager>().Error(
                "SettingsManager asset doesn't exist! Creating new!");
            const auto implementations = SettingsTypes::DerivedFrom(Engine::TypeInfo::Of<BaseSettingsManager>());
            // Exactly one registered class must derive from the manager base; with none or several
            // there is no clear choice, so the load ends with null.
            if (implementations.size() != 1)
            {
                LoggingConfiguration::GetLogger<BaseSettingsManager>().Error(
                    "BaseSettingsManager has none or more game implementations! This is not supported!");
                return nullptr;
            }
            auto manager = std::dynamic_pointer_cast<BaseSettingsManager>(implementations.front()->Create());
            // No asset supplies an identity, so the manager gets a random GUID, different each
            // time, and the settings path as its name before it is brought up.
            manager->SetGuid(Guid::NewGuid());
            manager->SetName(BaseSettingsManager::SETTINGS_PATH);
            manager->BringUp();
            return manager;
        }
    } // namespace

    BaseSettingsManager* BaseSettingsManager::LoadSetting(const std::string& groupVariant)
    {
        ManagerState& state = State();
        // Once loaded, a further call returns the same instance and ignores groupVariant; Unload
        // must run before another variant can be selected.
        if (state.Instance != nullptr)
            return state.Instance.get();

        // Clears the loading flag in its destructor, so an early return or an exception cannot
        // leave it set.
        struct LoadingFlag
        {
            ManagerState& Of;
            explicit LoadingFlag(ManagerState& of) : Of(of) { Of.LoadingSettings = true; }
            ~LoadingFlag() { Of.LoadingSettings = false; }
        } loading(state);

        auto manager = std::dynamic_pointer_cast<BaseSettingsManager>(
            SettingsAssets::Load(SETTINGS_PATH, &Engine::TypeInfo::Of<BaseSettingsManager>()));
        if (manager == nullptr)
            manager = MakeEmptyManager();
        if (manager == nullptr)
            return nullptr;

        // The context must exist, with its variant chosen, before Initialize: loading asks it for
        // the active group and registers children in it. The manager owns it, and the tree gets
        // only the raw pointer.
        manager->m_OwnedContext = std::make_shared<SettingContext>(ChooseVariant(*manager, groupVariant));
        manager->Initialize("Settings", manager->m_OwnedContext.get());

        state.Initialized = true;
        // Published before OnLoaded, so records can already use GetSelf and the lookups from
        // there, though IsLoading still returns true. If Initialize throws, no instance has been
        // published.
        state.Instance = manager;
        manager->OnLoaded();
        return manager.get();
    }

    BaseSettingsManager* BaseSettingsManager::GetSelf()
    {
        return State().Instance.get();
    }

    bool BaseSettingsManager::IsLoading()
    {
        return State().LoadingSettings;
    }

    void BaseSettingsManager::Unload()
    {
        ManagerState& state = State();
        // Moving the instance out makes GetSelf return null at once, so lookups through the
        // manager already fail while the tree is torn down.
        if (auto manager = std::move(state.Instance))
        {
            // The nodes unfile themselves from the context while it is torn down, so it goes last.
            std::shared_ptr<SettingContext> context = std::move(manager->m_OwnedContext);
            manager->DeInitialize();
        }
        state.Initialized = false;
        // Runs after the block above has released its references to the manager and context, which
        // could otherwise still keep assets in use.
        SettingsAssets::UnloadUnusedAssets();
    }

    void BaseSettingsManager::Reset()
    {
        Unload();
        State().LoadingSettings = false;
    }

    void BaseSettingsManager::RebuildSubChildren()
    {
        // The cast gives null both when nothing is loaded and when the manager lacks the editor
        // interface; either way nothing happens.
        if (auto* editor = dynamic_cast<ISettingsCollectionEditor*>(State().Instance.get()))
            editor->RebuildSubChildCollection();
    }

    void BaseSettingsManager::RegisterSettingsID(SettingsIDBase* id)
    {
        (void)id;
    }

    void BaseSettingsManager::SelfInit() {}

    void BaseSettingsManager::InvalidateSettingIdsCaches() {}

    SettingContext* BaseSettingsManager::LoadedContext()
    {
        const ManagerState& state = State();
        // The second test covers a manager whose DeInitialize has already dropped its context.
        if (state.Instance == nullptr || state.Instance->m_SettingContext == nullptr)
        {
            LoggingConfiguration::GetLogger<BaseSettingsManager>().Error(
                "The settings are not loaded: BaseSettingsManager::LoadSetting has not run.");
            return nullptr;
        }
        return state.Instance->m_SettingContext;
    }

    bool BaseSettingsManager::TryGet(const std::type_info& type, const Guid& id, ISettingObject*& settings)
    {
        // Cleared first, so the caller reads null rather than an old pointer when no settings are
        // loaded.
        settings = nullptr;
        SettingContext* context = LoadedContext();
        return context != nullptr && context->TryGet(type, id, settings);
    }

    bool BaseSettingsManager::TryGet(const std::type_info& type, ISettingObject*& settings)
    {
        settings = nullptr;
        SettingContext* context = LoadedContext();
        return context != nullptr && context->TryGet(type, settings);
    }

    bool BaseSettingsManager::TryGetParent(const ISettingObject* settings, ISettingsCollection*& parent)
    {
        parent = nullptr;
        SettingContext* context = LoadedContext();
        return context != nullptr && context->TryGetParent(settings, parent);
    }
} // namespace Korvel::Framework::Settings
