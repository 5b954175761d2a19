#pragma once

#include "framework/Settings/SettingsCollection.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // A collection whose children carry a designer id (`Id`): a table by id, rebuilt at
    // initialization and whenever a child is added, and the lowest free id for a new child.
    // With ExactClassOnly a child added as a derived class keeps its id.
    template <typename TSetting, bool ExactClassOnly = false>
    class IdSettingsCollection : public Korvel::Framework::Settings::SettingsCollection<TSetting>
    {
        using Base = Korvel::Framework::Settings::SettingsCollection<TSetting>;

    public:
        // False, with null, for an id no child has.
        bool TryGet(int32_t id, TSetting*& settings) const
        {
            auto found = m_LookUpTable.find(id);
            settings = found != m_LookUpTable.end() ? found->second : nullptr;
            return settings != nullptr;
        }

        // The first index whose value differs from it in the sorted ids, or their count.
        static int32_t LowestFreeId(std::vector<int32_t> ids)
        {
            std::sort(ids.begin(), ids.end());
            int32_t index = 0;
            while (static_cast<size_t>(index) < ids.size() && ids[static_cast<size_t>(index)] == index)
                ++index;
            return index;
        }

        // Called by the authoring tools when a designer adds a child.
        void OnAddSetting(Korvel::Framework::Settings::ISettingObject* setting) override
        {
            Base::OnAddSetting(setting);
            auto* added = dynamic_cast<TSetting*>(setting);
            if constexpr (ExactClassOnly)
                if (added != nullptr && typeid(*added) != typeid(TSetting))
                    added = nullptr;
            if (added != nullptr)
            {
                std::vector<int32_t> others;
                for (TSetting* child : *this)
                    if (child != nullptr && child->GetGuid() != added->GetGuid())
                        others.push_back(child->Id);
                added->Id = LowestFreeId(std::move(others));
            }
            CreateLookUpTable();
        }

    protected:
        void OnInitialize() override
        {
            Base::OnInitialize();
            CreateLookUpTable();
        }

    private:
        // A second child with an id stops the build with the collection and the id named.
        void CreateLookUpTable()
        {
            m_LookUpTable.clear();
            for (TSetting* child : *this)
                if (child != nullptr && !m_LookUpTable.emplace(child->Id, child).second)
                    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                                std::to_string(child->Id) + " in " + this->GetName());
        }

        std::unordered_map<int32_t, TSetting*> m_LookUpTable;
    };
} // namespace Scripts::Runtime::Settings
