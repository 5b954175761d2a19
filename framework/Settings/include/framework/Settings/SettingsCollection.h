#pragma once

#include "framework/Settings/BaseSettingsCollection.h"
#include "framework/Settings/IndexIterator.h"

#include <cstddef>

namespace Korvel::Framework::Settings
{
    // A collection whose children are loaded as TSetting. Without an argument it is the plain
    // collection of any settings records ("$type": "SettingsCollection").
    //
    // Walking it yields TSetting pointers (null for a child of another class) for the children
    // it had when the walk began.
    template <typename TSetting = SettingObject> class SettingsCollection : public BaseSettingsCollection
    {
    public:
        KORVEL_SETTING(SettingsCollection, BaseSettingsCollection);

        using Iterator = Korvel::Framework::Settings::IndexIterator<SettingsCollection, TSetting>;

        // The index-th child if it is a TSetting, else null.
        TSetting* operator[](int index) override
        {
            return dynamic_cast<TSetting*>(BaseSettingsCollection::operator[](index));
        }

        // The child with the id if it is a TSetting, else null (a miss is logged by the base).
        TSetting* GetChild(const Guid& id) override
        {
            return dynamic_cast<TSetting*>(BaseSettingsCollection::GetChild(id));
        }

        // The count is taken here, once: children added during the walk are not visited.
        Iterator begin() { return Iterator(this, 0); }
        Iterator end() { return Iterator(this, GetChildCount()); }

    protected:
        void OnInitialize() override { CreateSettingsCollection(Engine::TypeInfo::Of<TSetting>()); }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SettingsCollection>("SettingsCollection")
                .template Base<BaseSettingsCollection>();
        }
    };
} // namespace Korvel::Framework::Settings
