/*
 * Provides the setting classes, ids and gtest fixtures that the settings tests share. The classes
 * describe their fields for reflection and are registered under the names that "$type" uses in the
 * JSON. SettingsTest clears the static state and then registers the classes; that order matters,
 * because the reset also empties the type registry. From there a test supplies files from memory
 * through UseFiles, or derives from SettingsTreeTest to read the tree on disk.
 */
#pragma once

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/EnumSettingsCollection.h"
#include "framework/Settings/SettingsAssets.h"
#include "framework/Settings/SettingsCollection.h"
#include "framework/Settings/SettingsTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Fixtures
{
    using namespace Korvel::Framework::Settings;

    // Not a SettingObject, so it lets tests look up a record by an interface it implements.
    class IRanked
    {
    public:
        virtual ~IRanked() = default;
        virtual int GetRank() const = 0;
    };

    // An abstract step between SettingObject and UnitRecord. It is not among the registered
    // classes, yet tests can ask for it as a type and get the units derived from it.
    class AbstractUnit : public SettingObject, public IRanked
    {
    public:
        KORVEL_ABSTRACT_SETTING(AbstractUnit, SettingObject, IRanked);

        int Rank = 0;
        int GetRank() const override { return Rank; }

    private:
        // Describe is private, so the reflection code needs this friendship to call it.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // The text given to Field is the JSON key, so renaming it would break content files
            // even though the code still compiled.
            return Engine::Reflect::Record<AbstractUnit>("AbstractUnit")
                .Base<SettingObject>()
                .Field("Rank", &AbstractUnit::Rank);
        }
    };

    // Its description continues from AbstractUnit's, so a record takes "Rank" from the base and
    // "Health" from here.
    class UnitRecord final : public AbstractUnit
    {
    public:
        KORVEL_SETTING(UnitRecord, AbstractUnit);

        int Health = 0;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitRecord>("UnitRecord")
                .Base<AbstractUnit>()
                .Field("Health", &UnitRecord::Health);
        }
    };

    // Unrelated to AbstractUnit, which makes it the wrong class to ask for when a test looks up a
    // unit.
    class SpellRecord final : public SettingObject
    {
    public:
        KORVEL_SETTING(SpellRecord, SettingObject);

        int Power = 0;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SpellRecord>("SpellRecord")
                .Base<SettingObject>()
                .Field("Power", &SpellRecord::Power);
        }
    };

    // Accepts UnitRecord children. A child file of another class is left out of the collection
    // with a log line, and the rest still loads.
    class UnitsCollection final : public SettingsCollection<UnitRecord>
    {
    public:
        KORVEL_SETTING(UnitsCollection, SettingsCollection<UnitRecord>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitsCollection>("UnitsCollection").Base<SettingsCollection<UnitRecord>>();
        }
    };

    // Loads its children on the first lookup.
    class LazyUnits final : public SettingsCollection<UnitRecord>, public ILazyLoadedSetting
    {
    public:
        KORVEL_SETTING(LazyUnits, SettingsCollection<UnitRecord>, ILazyLoadedSetting);

        // True for the call that does the loading, false once the collection is initialized.
        bool Load() override { return LoadLazily(); }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<LazyUnits>("LazyUnits").Base<SettingsCollection<UnitRecord>>();
        }
    };

    // The order of the members is also the order in which ElementSpells lists their names.
    enum class Element
    {
        Fire,
        Water,
        Earth,
    };
} // namespace Fixtures

// A specialization has to stand in a namespace that encloses the template, so Fixtures is closed
// before it and opened again after it. It also has to come before ElementSpells, whose base class
// is built on this enum. The texts are what the children's keys in the JSON must match.
template <> constexpr auto Engine::Reflect::DescribeEnum<Fixtures::Element>()
{
    using Fixtures::Element;
    return Enum<Element>("Element")
        .Value("Fire", Element::Fire)
        .Value("Water", Element::Water)
        .Value("Earth", Element::Earth);
}

namespace Fixtures
{
    // Files its children by Element member as well as by id, so a child's key in the JSON must be
    // a member name.
    class ElementSpells final : public EnumSettingsCollection<Element, SpellRecord>
    {
    public:
        KORVEL_SETTING(ElementSpells, EnumSettingsCollection<Element, SpellRecord>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ElementSpells>("ElementSpells")
                .Base<EnumSettingsCollection<Element, SpellRecord>>();
        }
    };

    // The one manager class the fixture registers. A load without a manager record depends on
    // there being no second one.
    class TestSettingsManager final : public BaseSettingsManager
    {
    public:
        KORVEL_SETTING(TestSettingsManager, BaseSettingsManager);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TestSettingsManager>("TestSettingsManager").Base<BaseSettingsManager>();
        }
    };

    // Ids of the fixture tree.
    inline const Guid KnightId = Guid::Parse("5a4f9c2c-c8df-5d4c-80cc-1043ed3d28f1");
    inline const Guid ArcherId = Guid::Parse("322bd23e-c57f-5fe2-aacd-52365f384a60");
    // Belongs to the variant "Archer[C]". When group C is active that record is filed under this
    // id and ArcherId finds nothing.
    inline const Guid ArcherVariantId = Guid::Parse("d1dcf495-57cb-59cc-a793-ca25dc60646e");
    inline const Guid ScrollId = Guid::Parse("5edf89b8-1478-5da3-9cd3-ac82a25fc24d");
    inline const Guid UnitsId = Guid::Parse("b6caeb0e-af07-53bd-ae88-6b388713ca8c");
    inline const Guid FireId = Guid::Parse("e7ecd1b4-e543-5682-ab67-954069f253ef");
    // Lives in the lazy collection, so it cannot be found until that collection has loaded.
    inline const Guid SquireId = Guid::Parse("24c890e5-659e-58f2-89fd-7a832ac33387");

    // Each name equals the class name used in "$type". Registering the same pair again is
    // harmless, but another name for a known class, or a known name for another class, throws.
    inline void RegisterFixtureTypes()
    {
        SettingsTypes::RegisterFrameworkTypes();
        SettingsTypes::Register<UnitRecord>("UnitRecord");
        SettingsTypes::Register<SpellRecord>("SpellRecord");
        SettingsTypes::Register<UnitsCollection>("UnitsCollection");
        SettingsTypes::Register<LazyUnits>("LazyUnits");
        SettingsTypes::Register<ElementSpells>("ElementSpells");
        SettingsTypes::Register<TestSettingsManager>("TestSettingsManager");
    }

    // Clears three separate static states: the loaded manager, the settings assets and the
    // registered types. Afterwards no settings class is known until it is registered again.
    inline void ResetSettingsStatics()
    {
        BaseSettingsManager::Reset();
        SettingsAssets::Reset();
        Engine::Reflect::TypeRegistry::Reset();
    }

    // Settings statics cleared before and after, the fixture classes registered.
    class SettingsTest : public ::testing::Test
    {
    protected:
        // gtest builds a new fixture for each test, so this also clears what a test of another
        // suite may have left in the statics.
        SettingsTest()
        {
            ResetSettingsStatics();
            RegisterFixtureTypes();
        }
        // Runs while m_Files still exists, because members are destroyed after the destructor's
        // body. The reader set by UseFiles refers to that map.
        ~SettingsTest() override { ResetSettingsStatics(); }

        // Settings files from memory, by address.
        void UseFiles(std::map<std::string, std::string> files)
        {
            // Replaces the whole map, so files from an earlier call in the same test are gone.
            m_Files = std::move(files);
            // The reader captures this fixture by pointer and looks into m_Files at the time of
            // the call, so it must not be used after the fixture is destroyed.
            SettingsAssets::SetReader(
                [this](const std::string& address) -> std::optional<std::string>
                {
                    auto found = m_Files.find(address);
                    // No value means that there is no such file, which differs from a file with
                    // empty text.
                    if (found == m_Files.end())
                        return std::nullopt;
                    return found->second;
                });
        }

        // Builds a record without any file. Fields other than the name and the id keep the
        // defaults of the class.
        template <typename T> static std::shared_ptr<T> Make(const std::string& name, const Guid& id)
        {
            auto record = Engine::DataAsset::Create<T>();
            record->SetName(name);
            record->SetGuid(id);
            return record;
        }

    private:
        std::map<std::string, std::string> m_Files;
    };

    // The fixture tree under tests/fixtures/content, read through a running catalogue.
    class SettingsTreeTest : public SettingsTest
    {
    protected:
        SettingsTreeTest()
        {
            // m_Runtime is a member and therefore already constructed when this body runs, so the
            // root is set on a running catalogue. The std::string is needed to join the directory
            // with the literal after it.
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
        }
        // Lets the loaded tree go while m_Runtime is still alive; the runtime is destroyed right
        // after this body. The base destructor then resets once more, without the runtime.
        ~SettingsTreeTest() override { ResetSettingsStatics(); }

        Engine::Testing::HeadlessRuntime m_Runtime;
    };
} // namespace Fixtures
