#pragma once

#include "engine/reflect/Enum.h"
#include "framework/Settings/BaseSettingsCollection.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Framework::Settings
{
    class IEnumSettingsCollection
    {
    public:
        virtual ~IEnumSettingsCollection() = default;

        // The member names of the enumeration, for the authoring tools.
        virtual std::vector<std::string> GetNames() const = 0;
    };

    // One record per member of an enumeration (described with Engine::Reflect::DescribeEnum),
    // each child named exactly after its member.
    template <typename TEnum, typename TSetting>
    requires Engine::Reflect::DescribedEnum<TEnum>
    class EnumSettingsCollection : public BaseSettingsCollection, public IEnumSettingsCollection
    {
    public:
        KORVEL_SETTING(EnumSettingsCollection, BaseSettingsCollection, IEnumSettingsCollection);

        // The record of the member, or null.
        TSetting* operator[](TEnum key) const { return GetChild(key); }

        TSetting* GetChild(TEnum key) const
        {
            auto found = m_EnumSettings.find(key);
            return found != m_EnumSettings.end() ? found->second : nullptr;
        }

        TSetting* GetChild(const Guid& id) override
        {
            return dynamic_cast<TSetting*>(BaseSettingsCollection::GetChild(id));
        }

        using BaseSettingsCollection::operator[];

        // The member filed for the id; std::out_of_range when none is.
        TEnum GetEnum(const Guid& id) const
        {
            auto found = m_GuidToEnum.find(id);
            if (found == m_GuidToEnum.end())
                throw std::out_of_range("The given key '" + id.ToString() + "' was not present in the dictionary.");
            return found->second;
        }

        void DeInitialize() override
        {
            BaseSettingsCollection::DeInitialize();
            m_EnumSettings.clear();
            m_GuidToEnum.clear();
        }

        std::vector<std::string> GetNames() const override
        {
            std::vector<std::string> names;
            for (const auto& [name, member] : Engine::Reflect::DescribeEnum<TEnum>().Values)
                names.emplace_back(name);
            return names;
        }

    protected:
        // Loads the children as TSetting and files each under the member its name names; a
        // name that is no member (exact letter case) stops the initialization with
        // std::invalid_argument.
        void OnInitialize() override
        {
            CreateSettingsCollection(Engine::TypeInfo::Of<TSetting>());
            m_EnumSettings.clear();
            m_GuidToEnum.clear();
            for (const auto& [id, child] : m_Children)
                File(dynamic_cast<TSetting*>(child.get()), child->GetName());
        }

        void OnAddSetting(ISettingObject* setting) override
        {
            if (setting != nullptr)
                File(dynamic_cast<TSetting*>(setting), setting->GetName());
        }

        void OnRemoveSetting(ISettingObject* setting) override
        {
            if (setting == nullptr)
                return;
            const TEnum member = Parse(MemberName(setting->GetName()));
            m_EnumSettings.erase(member);
            m_GuidToEnum.erase(setting->GetGuid());
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<EnumSettingsCollection>("EnumSettingsCollection")
                .template Base<BaseSettingsCollection>();
        }

        // A record chosen as the active group's variant carries the group in its name
        // ("Knight[B]"); it stands for the same member as its base record.
        std::string MemberName(const std::string& childName) const
        {
            VariantGroup group;
            if (m_SettingContext != nullptr && m_SettingContext->TryGetActiveVariantGroup(group))
            {
                const std::string suffix = "[" + group.Name + "]";
                if (childName.size() > suffix.size() && childName.ends_with(suffix))
                    return childName.substr(0, childName.size() - suffix.size());
            }
            return childName;
        }

        static TEnum Parse(const std::string& name)
        {
            for (const auto& [memberName, member] : Engine::Reflect::DescribeEnum<TEnum>().Values)
                if (memberName == name)
                    return member;
            throw std::invalid_argument("Requested value '" + name + "' was not found.");
        }

        void File(TSetting* setting, const std::string& childName)
        {
            if (setting == nullptr)
                return;
            const TEnum member = Parse(MemberName(childName));
            m_EnumSettings[member] = setting;
            m_GuidToEnum[setting->GetGuid()] = member;
        }

        std::map<TEnum, TSetting*> m_EnumSettings;
        // Probed by id only.
        std::unordered_map<Guid, TEnum> m_GuidToEnum;
    };
} // namespace Korvel::Framework::Settings
