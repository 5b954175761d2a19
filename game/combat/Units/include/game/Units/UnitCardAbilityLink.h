#pragma once

#include "engine/reflect/JsonFwd.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace Engine
{
    class Object;
}

namespace Scripts::Runtime::Units
{
    class UnitCardAbility;

    // The ability of a card's ability entry: the ability itself when code sets it, or the
    // address a card file gives, loaded on first use and kept for the run. It reads as a
    // pointer, so an entry whose address loads nothing reads as no ability.
    class UnitCardAbilityLink
    {
    public:
        UnitCardAbilityLink() = default;
        UnitCardAbilityLink(std::nullptr_t) {}
        UnitCardAbilityLink(const UnitCardAbility* ability) : m_Ability(ability) {}
        explicit UnitCardAbilityLink(std::string address) : m_Address(std::move(address)) {}

        // The address as written; empty for an ability set in code.
        const std::string& Address() const { return m_Address; }
        // Null when there is none, or the address cannot be loaded or is not an ability
        // (logged once).
        const UnitCardAbility* Get() const;

        operator const UnitCardAbility*() const { return Get(); }
        const UnitCardAbility* operator->() const { return Get(); }

    private:
        std::string m_Address;
        mutable const UnitCardAbility* m_Ability = nullptr;
        mutable std::shared_ptr<Engine::Object> m_Loaded;
        mutable bool m_Reported = false;
    };
} // namespace Scripts::Runtime::Units

// In card files the ability is the address of a unit card ability asset; null or an empty
// text names none.
template <> struct Engine::Reflect::JsonConverter<Scripts::Runtime::Units::UnitCardAbilityLink>
{
    static void Write(const Scripts::Runtime::Units::UnitCardAbilityLink& value, Json::Any& out);
    static void Read(const Json::Any& in, Scripts::Runtime::Units::UnitCardAbilityLink& value);
};
