/*
 * Gives JSON readers and writers one shared set of types to work on. The types come first, then a
 * Describe specialisation for each record, listing its base and its fields by name and member
 * pointer, and last RegisterClasses, which files the polymorphic classes by name. Everything
 * reaches the other records: Versioned as its base, Step by value and by pointer, the effects
 * through owning pointers. Reading or writing a Damage or Sequence through an Effect pointer needs
 * RegisterClasses to have run first.
 */
#pragma once

// A saved-record-like class holding every kind of field the reflection JSON reads and writes:
// numbers of each width, enums, texts, lists, maps, optionals, nested records, bases and
// "$type"-named classes that hold others of their kind. The JSON fuzz target and the tests
// that hold two readers side by side share it.

#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeRegistry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing::FieldKinds
{
    // The values skip from 1 to 5, so a number such as 3 fits the underlying type yet matches no
    // enumerator.
    enum class Grade : int32_t
    {
        Common = 0,
        Rare = 1,
        Epic = 5,
    };

    struct Step
    {
        int32_t Health = 0;
        float Speed = 0.0f;
    };

    struct Versioned
    {
        int32_t Version = 0;
    };

    struct Effect
    {
        // Makes the class polymorphic: the real class behind an Effect pointer can be found at run
        // time, and deleting a Damage through a unique_ptr to Effect runs the right destructor.
        virtual ~Effect() = default;
        int32_t Power = 0;
    };

    struct Damage : Effect
    {
        ENGINE_DECLARE_BASES(Damage, Effect);
        double Amount = 0.0;
    };

    // Effects made of effects, as condition and reward trees are.
    struct Sequence : Effect
    {
        ENGINE_DECLARE_BASES(Sequence, Effect);
        std::vector<std::shared_ptr<Effect>> Steps;
    };

    struct Everything : Versioned
    {
        std::string Name;
        int64_t Gems = 0;
        uint8_t Slots = 0;
        uint32_t Mask = 0;
        int16_t Offset = 0;
        bool Flag = false;
        double Ratio = 0.0;
        Grade Best = Grade::Common;
        std::vector<Step> Steps;
        std::optional<int32_t> Streak;
        std::map<std::string, int32_t> Counters;
        std::map<int32_t, Grade> Grades;
        std::vector<std::vector<int32_t>> Grid;
        std::unique_ptr<Step> Extra;
        std::shared_ptr<Effect> Main;
        std::vector<std::unique_ptr<Effect>> Effects;
    };
} // namespace Engine::Testing::FieldKinds

// An explicit specialisation has to be declared before anything uses Describe for that type, and
// in a namespace that encloses Engine::Reflect. FieldKinds does not, hence its namespace is closed
// here and opened again below.
template <> constexpr auto Engine::Reflect::Describe<Engine::Testing::FieldKinds::Step>()
{
    using namespace Engine::Testing::FieldKinds;
    // The third argument is the name the attribute-named JSON uses. Health has none and keeps its
    // one name in both flavours.
    return Record<Step>("Step").Field("Health", &Step::Health).Field("Speed", &Step::Speed, "speed");
}

template <> constexpr auto Engine::Reflect::Describe<Engine::Testing::FieldKinds::Versioned>()
{
    using namespace Engine::Testing::FieldKinds;
    return Record<Versioned>("Versioned").Field("Version", &Versioned::Version);
}

template <> constexpr auto Engine::Reflect::Describe<Engine::Testing::FieldKinds::Effect>()
{
    using namespace Engine::Testing::FieldKinds;
    return Record<Effect>("Effect").Field("Power", &Effect::Power);
}

template <> constexpr auto Engine::Reflect::Describe<Engine::Testing::FieldKinds::Damage>()
{
    using namespace Engine::Testing::FieldKinds;
    return Record<Damage>("Damage").Base<Effect>().Field("Amount", &Damage::Amount);
}

template <> constexpr auto Engine::Reflect::Describe<Engine::Testing::FieldKinds::Sequence>()
{
    using namespace Engine::Testing::FieldKinds;
    return Record<Sequence>("Sequence").Base<Effect>().Field("Steps", &Sequence::Steps);
}

template <> constexpr auto Engine::Reflect::Describe<Engine::Testing::FieldKinds::Everything>()
{
    using namespace Engine::Testing::FieldKinds;
    return Record<Everything>("Everything")
        .Base<Versioned>()
        .Field("Name", &Everything::Name, "name")
        .Field("Gems", &Everything::Gems)
        .Field("Slots", &Everything::Slots)
        .Field("Mask", &Everything::Mask)
        .Field("Offset", &Everything::Offset)
        .Field("Flag", &Everything::Flag)
        .Field("Ratio", &Everything::Ratio)
        .Field("Best", &Everything::Best)
        .Field("Steps", &Everything::Steps)
        .Field("Streak", &Everything::Streak)
        .Field("Counters", &Everything::Counters)
        .Field("Grades", &Everything::Grades)
        .Field("Grid", &Everything::Grid)
        .Field("Extra", &Everything::Extra)
        .Field("Main", &Everything::Main)
        .Field("Effects", &Everything::Effects);
}

namespace Engine::Testing::FieldKinds
{
    // The two classes that "$type" names, filed once a process.
    inline void RegisterClasses()
    {
        // The initialiser runs on the first call only, and a concurrent caller waits for it to
        // finish. If the registry is reset afterwards, calling this again does not file the
        // classes anew.
        static const bool registered = []
        {
            Engine::Reflect::TypeRegistry::Register<Damage>("Damage");
            Engine::Reflect::TypeRegistry::Register<Sequence>("Sequence");
            return true;
        }();
        (void)registered;
    }
} // namespace Engine::Testing::FieldKinds
