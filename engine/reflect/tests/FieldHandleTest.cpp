/*
 * Tests field handles, which give run-time access to a described record's fields. FieldHandles
 * lists the handles for a type without needing an object; the object is passed to each Get or Set,
 * and values travel in a type-erased Value. Two small records, one derived from the other, cover
 * inherited fields.
 */
#include "engine/reflect/FieldHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    struct Card
    {
        int32_t Id = 0;
    };

    struct UnitCard : Card
    {
        ENGINE_DECLARE_BASES(UnitCard, Card);
        std::string Name;
        std::vector<int32_t> Levels;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Card>()
{
    // The third argument is the serialized name, which differs from the field name only by case
    // here; the first test checks both.
    return Record<Card>("Card").Field("Id", &Card::Id, "id");
}

template <> constexpr auto Engine::Reflect::Describe<UnitCard>()
{
    // Base<Card>() brings in the inherited Id ahead of these two, giving the order Id, Name,
    // Levels that the tests index by.
    return Record<UnitCard>("UnitCard").Base<Card>().Field("Name", &UnitCard::Name).Field("Levels", &UnitCard::Levels);
}

namespace
{
    using Engine::Reflect::FieldHandle;
    using Engine::Reflect::FieldHandles;
    using Engine::Reflect::Instance;
    using Engine::Reflect::Value;

    TEST(FieldHandleTest, ListsBaseFieldsFirstWithNamesAndTypes)
    {
        const auto handles = FieldHandles<UnitCard>();
        ASSERT_EQ(handles.size(), 3u);
        EXPECT_EQ(handles[0].Name(), "Id");
        EXPECT_EQ(handles[0].SerializedName(), "id");
        EXPECT_EQ(handles[0].Type(), typeid(int32_t));
        EXPECT_EQ(handles[1].Name(), "Name");
        // With no separate serialized name described, the field name serves for both.
        EXPECT_EQ(handles[1].SerializedName(), "Name");
        EXPECT_EQ(handles[2].Type(), typeid(std::vector<int32_t>));
    }

    TEST(FieldHandleTest, ReadsAndWritesFieldsOfTheRecord)
    {
        UnitCard card;
        card.Id = 4;
        const auto handles = FieldHandles<UnitCard>();
        EXPECT_EQ(handles[0].Get(card).Get<int32_t>(), 4);

        handles[1].Set(card, Value::Of(std::string("Knight")));
        handles[2].Set(card, Value::Of(std::vector<int32_t>{1, 2}));
        // The type is spelled out because Set wants the field's exact type.
        handles[0].Set(card, Value::Of<int32_t>(9));
        EXPECT_EQ(card.Name, "Knight");
        EXPECT_EQ(card.Levels, (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(card.Id, 9);
    }

    TEST(FieldHandleTest, RefusesValuesOfAnotherTypeAndForeignTargets)
    {
        UnitCard card;
        const auto handles = FieldHandles<UnitCard>();
        // The number 1 would fit an int32_t, yet it is refused: Set compares types and does not
        // convert.
        EXPECT_THROW(handles[0].Set(card, Value::Of<int64_t>(1)), std::invalid_argument);
        // An empty Value is refused too, rather than clearing the field.
        EXPECT_THROW(handles[1].Set(card, Value{}), std::invalid_argument);

        Card plain;
        // Name belongs to UnitCard, so a plain Card has no such field to read, although it is
        // UnitCard's base.
        EXPECT_THROW(handles[1].Get(plain), std::invalid_argument);
        EXPECT_THROW(handles[1].Get(Instance{}), std::invalid_argument);
    }

    TEST(FieldHandleTest, ABaseRecordsHandlesWorkOnADerivedObject)
    {
        UnitCard card;
        const auto handles = FieldHandles<Card>();
        ASSERT_EQ(handles.size(), 1u);
        // The handle was made for Card but reaches the Id inside the derived object.
        handles[0].Set(card, Value::Of<int32_t>(12));
        EXPECT_EQ(card.Id, 12);
    }
} // namespace
