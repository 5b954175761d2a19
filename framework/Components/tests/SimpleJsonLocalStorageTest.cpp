/*
 * Checks that a described record is stored as JSON text under a preferences key, read back equal
 * and deleted again. It also sets the two readers apart on unreadable text: one falls back to a
 * default record, the other throws.
 */
#include "framework/Components/SimpleJsonLocalStorage.h"

#include "engine/reflect/Describe.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    struct Window
    {
        int32_t Width = 0;
        std::string Title;
        std::vector<int32_t> Marks;
        // Lets the tests compare whole records.
        bool operator==(const Window&) const = default;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Window>()
{
    // The fields appear in the stored text in this order, which the literal in the first test
    // relies on.
    return Record<Window>("Window")
        .Field("Width", &Window::Width)
        .Field("Title", &Window::Title)
        .Field("Marks", &Window::Marks);
}

using Engine::Storage::Prefs;
using Korvel::Framework::Components::SimpleJsonLocalStorage;

TEST(SimpleJsonLocalStorageTest, RoundTripsFieldsAndForgetsDeletedKeys)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    const Window saved{540, "main", {1, 2}};
    SimpleJsonLocalStorage::Set("window", saved);
    EXPECT_EQ(Prefs::GetString("window"), R"({"Width":540,"Title":"main","Marks":[1,2]})");
    EXPECT_EQ(SimpleJsonLocalStorage::GetOrNull<Window>("window"), saved);
    EXPECT_EQ(SimpleJsonLocalStorage::Get<Window>("window"), saved);

    SimpleJsonLocalStorage::Delete("window");
    EXPECT_FALSE(SimpleJsonLocalStorage::Exists("window"));
    // A missing key reads as a default record, not as an error.
    EXPECT_EQ(SimpleJsonLocalStorage::GetOrNull<Window>("window"), Window{});
}

TEST(SimpleJsonLocalStorageTest, GetOrNullSwallowsABadTextWhileGetPassesTheErrorOn)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    // Wrong twice over: Width holds a string, and the closing brace is missing.
    Prefs::SetString("window", R"({"Width":"wide")");
    EXPECT_EQ(SimpleJsonLocalStorage::GetOrNull<Window>("window"), Window{});
    EXPECT_ANY_THROW(SimpleJsonLocalStorage::Get<Window>("window"));
    EXPECT_EQ(Prefs::GetString("window"), R"({"Width":"wide")") << "the bad text is kept";
}
