#pragma once

#include "engine/reflect/JsonFwd.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Combat/ICombatModification.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Scripts::Runtime::Units
{
    // The combat-effect classes a designer's class reference may name: classes that act on
    // a unit and are made from one whole number. They are filed in
    // Engine::Reflect::TypeRegistry with an EffectClass facet; the set is closed (only what is
    // registered here can be named).
    namespace UnitCombatEffectClasses
    {
        using Effect = External_Assets::HexCombat::Scripts::Core::IUnitCombatEffect;

        struct EffectClass
        {
            std::shared_ptr<Effect> (*Create)(int32_t value) = nullptr;
        };

        using Entry = Engine::Reflect::TypeRegistry::Filed<EffectClass>;

        // Files T (made as T(value)) under the name; again is fine.
        template <typename T> void Register(std::string name)
        {
            using Engine::Reflect::TypeRegistry;
            if (TypeRegistry::Find<EffectClass>(typeid(T)))
                return;
            TypeRegistry::Register<T>(std::move(name), TypeRegistry::WithoutFieldJson);
            TypeRegistry::Attach<T>(
                EffectClass{+[](int32_t value) -> std::shared_ptr<Effect> { return std::make_shared<T>(value); }});
        }

        // None for a name that is not a combat-effect class.
        inline Entry Find(std::string_view name)
        {
            return Engine::Reflect::TypeRegistry::Find<EffectClass>(name);
        }
    } // namespace UnitCombatEffectClasses

    // A designer's reference to a combat-effect class, by class name; empty names none.
    struct CombatEffectClassReference
    {
        std::string ClassName;

        bool IsSet() const { return !ClassName.empty(); }
        // A new instance made from the value; none when unset. Throws std::invalid_argument
        // for a name that is not a combat-effect class.
        std::shared_ptr<UnitCombatEffectClasses::Effect> CreateInstance(int32_t value) const;
    };
} // namespace Scripts::Runtime::Units

// In designer files the reference is the class name, or null for none; a name that is not a
// combat-effect class is a format error naming the field.
template <> struct Engine::Reflect::JsonConverter<Scripts::Runtime::Units::CombatEffectClassReference>
{
    static void Write(const Scripts::Runtime::Units::CombatEffectClassReference& value, Json::Any& out);
    static void Read(const Json::Any& in, Scripts::Runtime::Units::CombatEffectClassReference& value);
};
