// Settings, designer records and saved records are read by the reflection JSON into described
// records; this record holds every kind of field they use (numbers of each width, enums, texts,
// lists, maps, optionals, nested records, bases and "$type"-named classes that hold others of
// their kind). The first byte picks the field-based or the attribute-named flavour.
#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/NamedJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Fuzz.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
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
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Step>()
{
    return Record<Step>("Step").Field("Health", &Step::Health).Field("Speed", &Step::Speed, "speed");
}

template <> constexpr auto Engine::Reflect::Describe<Versioned>()
{
    return Record<Versioned>("Versioned").Field("Version", &Versioned::Version);
}

template <> constexpr auto Engine::Reflect::Describe<Effect>()
{
    return Record<Effect>("Effect").Field("Power", &Effect::Power);
}

template <> constexpr auto Engine::Reflect::Describe<Damage>()
{
    return Record<Damage>("Damage").Base<Effect>().Field("Amount", &Damage::Amount);
}

template <> constexpr auto Engine::Reflect::Describe<Sequence>()
{
    return Record<Sequence>("Sequence").Base<Effect>().Field("Steps", &Sequence::Steps);
}

template <> constexpr auto Engine::Reflect::Describe<Everything>()
{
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    static const bool registered = []
    {
        Engine::Reflect::TypeRegistry::Register<Damage>("Damage");
        Engine::Reflect::TypeRegistry::Register<Sequence>("Sequence");
        return true;
    }();
    (void)registered;

    const bool named = Engine::Testing::Fuzz::TakeMode(data, size, 2) == 1;
    const auto text = Engine::Testing::Fuzz::Text(data, size);
    try
    {
        // What was read must write again: a saved record goes back to disk the same way.
        if (named)
            (void)Engine::Reflect::NamedJson::ToJson(Engine::Reflect::NamedJson::FromJson<Everything>(text));
        else
            (void)Engine::Reflect::FieldJson::ToJson(Engine::Reflect::FieldJson::FromJson<Everything>(text));
    }
    catch (const Engine::Reflect::FormatError&)
    {
    }
    return 0;
}
