/*
 * Fills a settings collection from its key list, files the loaded records by GUID, and tears them
 * down again. Initialize stores the path and context, then either loads at once or leaves that to
 * LoadLazily; both paths end in RunInitialization. m_Children shares ownership of the records,
 * while the flattened m_SubChildren holds raw pointers to them and to deeper descendants, so it
 * has to be rebuilt or cleared when the tree changes.
 */
#include "framework/Settings/BaseSettingsCollection.h"

#include "engine/reflect/TypeNames.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Settings
{
    // The context is kept as a raw pointer, so it must stay alive until DeInitialize has dropped
    // it.
    void BaseSettingsCollection::Initialize(std::string parentName, SettingContext* settingContext)
    {
        m_Path = std::move(parentName);
        m_SettingContext = settingContext;
        m_Children.Clear();
        // The dynamic type decides: a collection that also implements ILazyLoadedSetting stays
        // empty here until LoadLazily runs.
        if (dynamic_cast<const ILazyLoadedSetting*>(this) == nullptr)
            RunInitialization();
    }

    bool BaseSettingsCollection::LoadLazily()
    {
        if (m_Initialized)
            return false;
        RunInitialization();
        return true;
    }

    void BaseSettingsCollection::RunInitialization()
    {
        // Has to come first, because both the context registration and the flattening below walk
        // the children it loads.
        OnInitialize();
        if (m_SettingContext != nullptr)
            for (const auto& [id, child] : m_Children)
                m_SettingContext->Register(child.get(), this);
        if (RegisterSubChildren())
        {
            // Emptied before refilling, because RegisterSubChild throws on a GUID already in the
            // map and would trip over entries from an earlier run.
            m_SubChildren.clear();
            RegisterSubChild(m_SubChildren);
        }
        m_Initialized = true;
    }

    void BaseSettingsCollection::OnInitialize()
    {
        CreateSettingsCollection(Engine::TypeInfo::Of<SettingObject>());
    }

    void BaseSettingsCollection::CreateSettingsCollection(const Engine::TypeInfo& type)
    {
        m_ChildType = &type;
        m_CanAddChild = true;
        // The loop runs over a copy, so a change to K while records load cannot invalidate it.
        const std::vector<SettingKey> keys = K;
        for (const auto& key : keys)
        {
            std::shared_ptr<SettingObject> asset = LoadSetting<SettingObject>(key.N, m_Path, &type);
            // A missing record is logged and skipped, so the collection may end up with fewer
            // children than keys.
            if (asset == nullptr)
            {
                LoggingConfiguration::GetLogger<BaseSettingsCollection>().Error(
                    "Settings file {} Type {} is missing in collection {} !", key.N,
                    Engine::Reflect::TypeNames::Full(type), m_Path);
                continue;
            }
            // The variant is chosen before filing, so the child is stored under the GUID of the
            // record actually used.
            asset = PreferVariant(key.N, type, std::move(asset));
            AddSettingObject(asset, m_Children);
            InitSettingsChild(asset.get(), m_Path, m_SettingContext, key.N);
        }
    }

    // With "Winter" active, the setting "Shop" is replaced by a loaded candidate named exactly
    // "Shop[Winter]". Without a context, an active group or a matching name, the base record is
    // returned.
    std::shared_ptr<SettingObject> BaseSettingsCollection::PreferVariant(const std::string& settingName,
                                                                         const Engine::TypeInfo& type,
                                                                         std::shared_ptr<SettingObject> base) const
    {
        VariantGroup group;
        if (m_SettingContext == nullptr || !m_SettingContext->TryGetActiveVariantGroup(group))
            return base;
        const std::string variantName = settingName + "[" + group.Name + "]";
        for (auto& candidate : LoadAllSetting<SettingObject>(settingName, m_Path, &type))
            if (candidate->GetName() == variantName)
                return candidate;
        return base;
    }

    void BaseSettingsCollection::AddSettingObject(std::shared_ptr<ISettingObject> setting, Children& children)
    {
        if (setting == nullptr)
            return;
        // Read before the next line moves the pointer away; within one call the order of the
        // arguments would not be guaranteed.
        const Guid id = setting->GetGuid();
        children.Set(id, std::move(setting));
    }

    void BaseSettingsCollection::OnLoaded()
    {
        // Walks a copy of the pointers, so a child's OnLoaded may change m_Children without
        // breaking the loop, and each child stays alive until the walk ends.
        std::vector<std::shared_ptr<ISettingObject>> children;
        for (const auto& [id, child] : m_Children)
            children.push_back(child);
        for (const auto& child : children)
            child->OnLoaded();
    }

    void BaseSettingsCollection::DeInitialize()
    {
        // The raw pointers go first, while the records they point to still exist.
        if (RegisterSubChildren())
            m_SubChildren.clear();
        std::vector<std::shared_ptr<ISettingObject>> children;
        for (const auto& [id, child] : m_Children)
            children.push_back(child);
        for (const auto& child : children)
            child->DeInitialize();
        m_Children.Clear();
        m_SettingContext = nullptr;
        m_Initialized = false;
    }

    std::vector<Guid> BaseSettingsCollection::GetChildKeys() const
    {
        std::vector<Guid> keys;
        keys.reserve(m_Children.Count());
        for (const auto& [id, child] : m_Children)
            keys.push_back(id);
        return keys;
    }

    // A miss is logged and gives null. The collection keeps its ownership, so the returned pointer
    // must not be deleted.
    ISettingObject* BaseSettingsCollection::GetChild(const Guid& id)
    {
        if (const auto* child = m_Children.TryGet(id))
            return child->get();
        LoggingConfiguration::GetLogger<BaseSettingsCollection>().Error(
            "Missing settings child: id:{} in {}", id.ToString(), Engine::Reflect::TypeNames::Simple(GetSettingType()));
        return nullptr;
    }

    ISettingObject* BaseSettingsCollection::operator[](int index)
    {
        // A bad index throws, unlike an unknown GUID in GetChild, which gives null.
        if (index < 0 || static_cast<size_t>(index) >= m_Children.Count())
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        return m_Children.EntryAt(static_cast<size_t>(index)).second.get();
    }

    void BaseSettingsCollection::ValidateData()
    {
        OnValidateData();
        std::vector<std::shared_ptr<ISettingObject>> children;
        for (const auto& [id, child] : m_Children)
            children.push_back(child);
        // Only children that are collections themselves are validated further; other records are
        // passed over.
        for (const auto& child : children)
            if (auto* collection = dynamic_cast<ISettingsCollection*>(child.get()))
                collection->ValidateData();
    }

    ISettingObject* BaseSettingsCollection::GetSubChild(const Guid& id)
    {
        // Searches only the flattened map and, unlike GetChild, reports a miss silently with null.
        auto found = m_SubChildren.find(id);
        return found != m_SubChildren.end() ? found->second : nullptr;
    }

    void BaseSettingsCollection::RegisterSubChild(std::unordered_map<Guid, ISettingObject*>& map)
    {
        for (const auto& [id, child] : m_Children)
        {
            // One map serves the whole subtree, so a GUID must be unique across all levels, not
            // just among siblings. A duplicate throws and leaves the entries added so far in the
            // map.
            if (!map.emplace(id, child.get()).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + id.ToString());
            if (auto* nested = dynamic_cast<ISubChildCollection*>(child.get()))
                nested->RegisterSubChild(map);
        }
    }
} // namespace Korvel::Framework::Settings
