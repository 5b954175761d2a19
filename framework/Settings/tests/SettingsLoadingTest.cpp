/*
 * Loads the fixture tree from disk and checks what can then be asked of BaseSettingsManager:
 * records by class, id or interface, parents, lazy collections and variants. The text passed to
 * LoadSetting requests a variant group, and the records of the tree are chosen to fit it. The
 * loaded manager is static, so another load changes nothing until Unload is called; tests that try
 * several groups unload before each load. The helpers General and ActiveGroup read that manager
 * and need a loaded tree.
 */
#include "SettingsFixtures.h"

using namespace Fixtures;

namespace
{
    class SettingsLoadingTest : public SettingsTreeTest
    {
    protected:
        // Searches by the start of the name, because an active variant replaces the record and is
        // called "General[C]" instead of "General". Returns null if no spell directly under the
        // manager matches.
        static SpellRecord* General()
        {
            auto* manager = BaseSettingsManager::GetSelf();
            for (const Guid& id : manager->GetChildKeys())
                if (auto* spell = dynamic_cast<SpellRecord*>(manager->GetChild(id));
                    spell && spell->GetName().starts_with("General"))
                    return spell;
            return nullptr;
        }

        static VariantGroup ActiveGroup()
        {
            VariantGroup group;
            // A failed expectation does not stop the helper, so the caller then gets a default
            // group and its own comparison reports that as well.
            EXPECT_TRUE(BaseSettingsManager::GetSelf()->GetSettingContext()->TryGetActiveVariantGroup(group));
            return group;
        }
    };
} // namespace

TEST_F(SettingsLoadingTest, LoadsTheTreeAndFilesEveryRecord)
{
    Engine::Log::ScopedCapture log;
    BaseSettingsManager* manager = BaseSettingsManager::LoadSetting("");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(BaseSettingsManager::GetSelf(), manager);
    EXPECT_EQ(manager->GetName(), "SettingsManager");
    EXPECT_EQ(manager->GetGuid(), Guid::Parse("c6cc35a0-9baa-5483-8778-585206714124"));
    EXPECT_EQ(manager->GetChildCount(), 4);

    auto* units = BaseSettingsManager::Get<UnitsCollection>();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->Path(), "Settings/Units");
    // The record of another class is left out, and said so.
    EXPECT_EQ(units->GetChildKeys(), (std::vector<Guid>{KnightId, ArcherId}));
    EXPECT_TRUE(
        log.Contains("Settings file Scroll Type Fixtures.UnitRecord is missing in collection Settings/Units !"));

    std::vector<std::string> names;
    for (UnitRecord* unit : *units)
        names.push_back(unit->GetName() + ":" + std::to_string(unit->Health));
    EXPECT_EQ(names, (std::vector<std::string>{"Knight:30", "Archer:20"}));

    UnitRecord* knight = BaseSettingsManager::Get<UnitRecord>(KnightId);
    ASSERT_NE(knight, nullptr);
    // The lookup by id and the lookup by position give the same object, not two copies.
    EXPECT_EQ(knight, (*units)[0]);
    EXPECT_EQ(BaseSettingsManager::Get<IRanked>(ArcherId)->GetRank(), 2);
    EXPECT_EQ(BaseSettingsManager::Get<UnitRecord>(StructSettingsID<UnitRecord>(ArcherId)), (*units)[1]);
    EXPECT_EQ(BaseSettingsManager::GetAll<AbstractUnit>()->size(), 2u) << "the lazy collection is not loaded yet";
    // An empty id is treated as a mistake by the caller and throws, whereas a filed id of the
    // wrong class, as in the next check, gives null.
    EXPECT_THROW(BaseSettingsManager::Get<UnitRecord>(Guid::Empty), InvalidSettingIdException);
    EXPECT_EQ(BaseSettingsManager::Get<SpellRecord>(KnightId), nullptr);

    ISettingsCollection* parent = nullptr;
    // The parent can be asked for by id or by the object itself. Going up from Knight gives Units,
    // and from Units the manager.
    EXPECT_TRUE(BaseSettingsManager::TryGetParent(StructSettingsID<UnitRecord>(KnightId), parent));
    EXPECT_EQ(parent, units);
    EXPECT_TRUE(BaseSettingsManager::TryGetParent(units, parent));
    EXPECT_EQ(parent, manager);
    UnitsCollection* found = nullptr;
    EXPECT_TRUE(BaseSettingsManager::TryGet(found));
    EXPECT_EQ(found, units);
}

TEST_F(SettingsLoadingTest, ALazyCollectionLoadsOnItsFirstLookup)
{
    BaseSettingsManager::LoadSetting("");
    // The lazy collection has not been asked for yet, so its child is not filed and a plain lookup
    // by id does not trigger the load.
    EXPECT_EQ(BaseSettingsManager::Get<UnitRecord>(SquireId), nullptr);

    // Asking for the collection by its class is the first lookup, which loads its children and
    // files them for lookups by id.
    auto* lazy = BaseSettingsManager::Get<LazyUnits>();
    ASSERT_NE(lazy, nullptr);
    EXPECT_TRUE(lazy->IsInitialized());
    EXPECT_FALSE(lazy->Load()) << "only the first load initializes";
    UnitRecord* squire = BaseSettingsManager::Get<UnitRecord>(SquireId);
    ASSERT_NE(squire, nullptr);
    EXPECT_EQ(squire->Health, 5);
}

TEST_F(SettingsLoadingTest, TheThirdListedGroupChoosesItsVariants)
{
    BaseSettingsManager::LoadSetting("C");
    // The index counts from zero, so the third listed group has index 2.
    EXPECT_EQ(ActiveGroup(), (VariantGroup{2, "C"}));

    SpellRecord* general = General();
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetName(), "General[C]");
    EXPECT_EQ(general->Power, 3);

    auto* units = BaseSettingsManager::Get<UnitsCollection>();
    ASSERT_EQ(units->GetChildCount(), 2);
    EXPECT_EQ((*units)[0]->GetName(), "Knight") << "no variant: the base record";
    // The variant takes the place of the base record at the same position, so the collection still
    // has two children.
    EXPECT_EQ((*units)[1]->GetName(), "Archer[C]");
    EXPECT_EQ((*units)[1]->Health, 25);
    EXPECT_EQ(BaseSettingsManager::Get<UnitRecord>(ArcherVariantId), (*units)[1]);
    EXPECT_EQ(BaseSettingsManager::Get<UnitRecord>(ArcherId), nullptr) << "the replaced base is not filed";
}

// Loads the same tree once for each requested group. General has power 1 as base and 3 in group C;
// the fire spell has 7 as base and 70 in group B. The two numbers together show which records a
// group replaced.
TEST_F(SettingsLoadingTest, GroupChoiceTable)
{
    const struct
    {
        std::string Requested;
        // Index and name of the group in force. The index is -1 for "[Base]", which stands outside
        // the list.
        VariantGroup Active;
        int GeneralPower;
        int FirePower;
    } cases[] = {
        {"", {0, "A"}, 1, 7},             // the authored group (it has no variants)
        {"Z", {0, "A"}, 1, 7},            // not listed: ignored
        {"[Base]", {-1, "[Base]"}, 1, 7}, // base records, though not listed
        {"B", {1, "B"}, 1, 70},           // General's variant is named "b": letter case matters
        {"C", {2, "C"}, 3, 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Requested);
        // Without this, LoadSetting would return the tree that is already loaded and each later
        // row would be checked against the first group.
        BaseSettingsManager::Unload();
        ASSERT_NE(BaseSettingsManager::LoadSetting(c.Requested), nullptr);
        EXPECT_EQ(ActiveGroup(), c.Active);
        EXPECT_EQ(General()->Power, c.GeneralPower);
        auto* elements = BaseSettingsManager::Get<ElementSpells>();
        ASSERT_NE(elements, nullptr);
        // Stops here if the child is absent, because the next line reads through the pointer.
        ASSERT_NE(elements->GetChild(Element::Fire), nullptr);
        EXPECT_EQ(elements->GetChild(Element::Fire)->Power, c.FirePower);
    }
}

TEST_F(SettingsLoadingTest, ALaterLoadReturnsTheLoadedTreeUnchanged)
{
    BaseSettingsManager* first = BaseSettingsManager::LoadSetting("");
    // The requested group is ignored while a tree is loaded: the manager is the same, the group
    // stays "A" and General keeps power 1.
    EXPECT_EQ(BaseSettingsManager::LoadSetting("C"), first);
    EXPECT_EQ(ActiveGroup(), (VariantGroup{0, "A"}));
    EXPECT_EQ(General()->Power, 1);
}

TEST_F(SettingsLoadingTest, UnloadLetsTheTreeGoAndAnotherLoadStartsAfresh)
{
    BaseSettingsManager::LoadSetting("");
    // A weak pointer sees whether the record was destroyed; a shared one would itself keep the
    // record alive.
    std::weak_ptr<Engine::Object> knight = BaseSettingsManager::Get<UnitRecord>(KnightId)->weak_from_this();
    BaseSettingsManager::Unload();

    EXPECT_TRUE(knight.expired());
    EXPECT_EQ(BaseSettingsManager::GetSelf(), nullptr);
    // Capturing starts after the unload, so the message checked below comes from the lookup on an
    // empty state.
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(BaseSettingsManager::Get<UnitRecord>(), nullptr);
    EXPECT_TRUE(log.Contains("The settings are not loaded"));

    BaseSettingsManager::LoadSetting("C");
    EXPECT_EQ(General()->Power, 3);
    // Knight has no variant for group C, so it is still filed under its base id.
    EXPECT_NE(BaseSettingsManager::Get<UnitRecord>(KnightId), nullptr);
}

TEST_F(SettingsLoadingTest, ConstructSettingsPrefersTheExactVariantAndFailsWhenNothingExists)
{
    // Group C has a variant of General with power 3. In group B the variant's name differs in
    // letter case, so it does not count and the base record with power 1 is built.
    for (const auto& [group, power] : std::vector<std::pair<std::string, int>>{{"C", 3}, {"B", 1}})
    {
        BaseSettingsManager::Unload();
        BaseSettingsManager* manager = BaseSettingsManager::LoadSetting(group);
        SpellRecord* general = manager->ConstructSettings<SpellRecord>("General");
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->Power, power) << group;
        EXPECT_EQ(general->GetName(), power == 3 ? "General[C]" : "General");
    }
    try
    {
        // Neither a variant nor a base record exists under this name. That throws instead of
        // giving null, so callers need not test the result.
        BaseSettingsManager::GetSelf()->ConstructSettings<SpellRecord>("Nowhere");
        ADD_FAILURE() << "constructed";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Not able to construct setting Nowhere");
    }
}

TEST_F(SettingsLoadingTest, EnumKeyedCollectionFilesItsChildrenByMember)
{
    BaseSettingsManager::LoadSetting("");
    auto* elements = BaseSettingsManager::Get<ElementSpells>();
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(elements->GetChild(Element::Fire)->Power, 7);
    EXPECT_EQ((*elements)[Element::Water]->Power, 4);
    // Earth is a member of the enum without a child in the tree, so the lookup gives null.
    EXPECT_EQ(elements->GetChild(Element::Earth), nullptr);
    EXPECT_EQ(elements->GetEnum(FireId), Element::Fire);
    // The way back from id to member has no null to return, so an id that is not a child of this
    // collection throws.
    EXPECT_THROW(elements->GetEnum(KnightId), std::out_of_range);
    // The names come from the enum and not from the children, which is why Earth is listed.
    EXPECT_EQ(elements->GetNames(), (std::vector<std::string>{"Fire", "Water", "Earth"}));
}
