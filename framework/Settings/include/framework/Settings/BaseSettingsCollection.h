#pragma once

#include "framework/Settings/ISettingsCollection.h"
#include "framework/Settings/SettingContext.h"
#include "framework/Settings/SettingObject.h"
#include "framework/Settings/SettingsAssets.h"

#include "engine/core/InsertionOrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Korvel::Framework::Settings
{
    // The name of one child file of a collection. The loader fills the list from the
    // collection's children; G is kept for the authored form and not read.
    struct SettingKey
    {
        std::string N;
        std::vector<uint32_t> G;

        const std::string& Name() const { return N; }
    };

    // A settings node holding children, loaded from the store when the tree initializes it.
    class BaseSettingsCollection : public SettingObject, public virtual ISettingsCollection, public ISubChildCollection
    {
    public:
        KORVEL_ABSTRACT_SETTING(BaseSettingsCollection, SettingObject, ISettingsCollection, ISubChildCollection);

        using Children = Engine::InsertionOrderedMap<Guid, std::shared_ptr<ISettingObject>>;

        // The child file names, in order.
        std::vector<SettingKey> K;

        // Keeps the path and the context, empties the children and, unless the collection
        // loads lazily, initializes it: OnInitialize, then every child is filed in the context
        // with this collection as parent, then the flattened descendants when asked for.
        void Initialize(std::string parentName, SettingContext* settingContext) override;
        // OnLoaded of every child, in order.
        void OnLoaded() override;
        // DeInitialize of every child; the children are let go and the context dropped.
        void DeInitialize() override;

        int GetChildCount() const override { return static_cast<int>(m_Children.Count()); }
        std::vector<Guid> GetChildKeys() const override;
        // The child with the id; a miss is logged ("Missing settings child: ...") and gives null.
        ISettingObject* GetChild(const Guid& id) override;
        // The index-th child in load order; std::out_of_range outside the children.
        ISettingObject* operator[](int index) override;
        void ValidateData() override;
        bool CanAddChild() const override { return m_CanAddChild; }

        ISettingObject* GetSubChild(const Guid& id) override;
        // A descendant id met twice is an error (std::invalid_argument).
        void RegisterSubChild(std::unordered_map<Guid, ISettingObject*>& map) override;

        bool IsInitialized() const { return m_Initialized; }
        const std::string& Path() const { return m_Path; }
        SettingContext* GetSettingContext() const { return m_SettingContext; }

        // Builds one named child that the key list does not name: the record at this
        // collection's path + "/" + name, or its variant for the active group; it is added to
        // the children and initialized. std::invalid_argument ("Not able to construct setting
        // " + name) when neither exists.
        template <typename TSettingsType> TSettingsType* ConstructSettings(const std::string& settingName)
        {
            const Engine::TypeInfo& type = Engine::TypeInfo::Of<TSettingsType>();
            std::shared_ptr<SettingObject> asset = LoadSetting<SettingObject>(settingName, m_Path, &type);
            asset = PreferVariant(settingName, type, std::move(asset));
            if (asset == nullptr || asset->IsDestroyed())
                throw std::invalid_argument("Not able to construct setting " + settingName);
            auto* typed = dynamic_cast<TSettingsType*>(asset.get());
            AddSettingObject(asset, m_Children);
            InitSettingsChild(asset.get(), m_Path, m_SettingContext, settingName);
            return typed;
        }

        // Initializes the child with path + "/" + name (the child's own name when none).
        template <typename Q>
        static void InitSettingsChild(Q* setting, const std::string& path, SettingContext* settingContext,
                                      std::optional<std::string> name = std::nullopt)
        {
            const std::string childName = name.has_value() ? *name : setting->GetName();
            setting->Initialize(path + "/" + childName, settingContext);
        }

        // The record at path + "/" + fileName (of the type when one is given), as a TSetting.
        template <typename TSetting>
        static std::shared_ptr<TSetting> LoadSetting(const std::string& fileName, const std::string& path,
                                                     const Engine::TypeInfo* type = nullptr)
        {
            return std::dynamic_pointer_cast<TSetting>(SettingsAssets::Load(path + "/" + fileName, type));
        }

        // Every record at that path (the record and its variants) that is a TSetting.
        template <typename TSetting>
        static std::vector<std::shared_ptr<TSetting>> LoadAllSetting(const std::string& fileName,
                                                                     const std::string& path,
                                                                     const Engine::TypeInfo* type = nullptr)
        {
            std::vector<std::shared_ptr<TSetting>> found;
            for (auto& asset : SettingsAssets::LoadAll(path + "/" + fileName, type))
                if (auto typed = std::dynamic_pointer_cast<TSetting>(asset))
                    found.push_back(std::move(typed));
            return found;
        }

        // Files the setting under its own id, replacing a child with the same id in its place.
        static void AddSettingObject(std::shared_ptr<ISettingObject> setting, Children& children);

    protected:
        BaseSettingsCollection() = default;
        BaseSettingsCollection(const BaseSettingsCollection&) = default;

        // Loads the children; by default as any settings record.
        virtual void OnInitialize();
        // True to keep the flattened map of every descendant (GetSubChild).
        virtual bool RegisterSubChildren() const { return false; }
        virtual void OnValidateData() {}
        // Hooks for the authoring tools.
        virtual void OnAddSetting(ISettingObject* setting) { (void)setting; }
        virtual void OnRemoveSetting(ISettingObject* setting) { (void)setting; }

        // Loads every child named in K as the type: a missing one is logged and skipped; a
        // variant of the active group replaces its base record.
        void CreateSettingsCollection(const Engine::TypeInfo& type);
        // For a collection that is an ILazyLoadedSetting: initializes it the first time.
        bool LoadLazily();

        Children m_Children;
        // Probed by id only.
        std::unordered_map<Guid, ISettingObject*> m_SubChildren;
        const Engine::TypeInfo* m_ChildType = nullptr;
        bool m_CanAddChild = false;
        std::string m_Path;
        SettingContext* m_SettingContext = nullptr;
        bool m_Initialized = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BaseSettingsCollection>("BaseSettingsCollection").Base<SettingObject>();
        }

        void RunInitialization();
        // The record of the active variant group named name + "[" + group + "]" at the same
        // path, when there is one; the base otherwise.
        std::shared_ptr<SettingObject> PreferVariant(const std::string& settingName, const Engine::TypeInfo& type,
                                                     std::shared_ptr<SettingObject> base) const;
    };
} // namespace Korvel::Framework::Settings
