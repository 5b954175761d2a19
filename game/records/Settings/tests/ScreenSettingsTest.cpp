/*
 * Checks the table that leads from a screen class to the asset reference stored for it. Each row
 * pairs a class name with a member pointer into the settings, and GetScreenAsset finds the row by
 * the type's name. The tests fill the fields with keys derived from the field names, so the
 * returned key reveals which field a row reads. They cover the whole table, the rows whose field
 * has a different name, and classes without a row.
 */
#include "game/Settings/ScreenSettings.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"
#include "framework/Settings/SettingContext.h"
#include "game/Map/MapScreen.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Miskana::Settings::ScreenSettings;

namespace ScreenRows
{
    // Stand-ins named like the rows whose field is named otherwise, and two without row.
    class CampaignDetailPopup
    {
    };
    // Rows are matched by the class name without its namespace, which is why empty classes
    // declared here can stand for screens.
    class HeroCardInfoPopup
    {
    };
    // The spelling is that of the row's name. Changed here alone, the class would no longer match
    // any row.
    class CampaingFinishedPopup
    {
    };
    class NoInternetPopup
    {
    };
    class CompetitionsMarketScreen
    {
    };
    class ShopScreen
    {
    };
    class DebugScreen
    {
    };
    class UnknownPopup
    {
    };
    // Derives from a class that has a row, to show that the lookup does not fall back to the base
    // class.
    class SpecialMapScreen : public Scripts::Runtime::Screens::MapScreen
    {
    };

    // Every field holds "screens/" + its own name; "ShopScreenAssetReference" is left out.
    void Fill(ScreenSettings& settings)
    {
        Engine::Reflect::Json::Any json = Engine::Reflect::Json::Any::object();
        json["DebugScreen"] = "screens/DebugScreen";
        for (const char* name :
             {"BattleScreenAssetReference", "MapScreenAssetReference", "MapPortalPopupAssetReference",
              "CampaignDetailPopupAssetReference", "HeroCardInfoScreenAssetReference",
              "CampaignFinishedPopupAssetReference", "NoInternetPopup", "CompetitionsShopPopupScreenAssetReference",
              "CampfirePopupAssetReference"})
            json[name] = std::string("screens/") + name;
        Engine::Reflect::FieldJson::Populate(json.dump(), settings);
        Korvel::Framework::Settings::SettingContext context;
        settings.Initialize("Settings/Screens", &context);
    }

    // Returns the text "null" when the class has no row, which keeps that case apart from a row
    // whose reference is empty and gives "".
    template <typename T> std::string KeyOf(ScreenSettings& settings)
    {
        const Engine::AssetRef* reference = settings.GetScreenAsset(Engine::TypeInfo::Of<T>());
        return reference == nullptr ? "null" : reference->Key();
    }
} // namespace ScreenRows

using namespace ScreenRows;

TEST(ScreenSettingsTest, EveryRowIsReadFromItsOwnFieldInTheTablesOrder)
{
    const auto& rows = ScreenSettings::Rows();
    ASSERT_EQ(rows.size(), 65u);
    EXPECT_EQ(rows.front().first, "BattleScreen");
    EXPECT_EQ(rows[19].first, "CampaignDetailPopup");
    EXPECT_EQ(rows[63].first, "CampfirePopup");
    EXPECT_EQ(rows.back().first, "SetupScreen");

    // Each row's field is stored under a name of its own.
    std::set<std::string> names;
    // Writes a key unique to this row through its member pointer, turns the settings back into
    // JSON and searches for the name that carries the key. Row 0, for instance, writes
    // "screens/0", and exactly one field must hold it.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // A new object for each row, so no key from an earlier pass remains.
        ScreenSettings settings;
        const std::string key = "screens/" + std::to_string(i);
        settings.*(rows[i].second) = Engine::AssetRef(key);
        std::vector<std::string> holding;
        const Engine::Reflect::Json::Any written = Engine::Reflect::FieldJson::ToValue(settings);
        for (const auto& [name, value] : written.items())
            if (value.is_string() && value.get<std::string>() == key)
                holding.push_back(name);
        ASSERT_EQ(holding.size(), 1u) << rows[i].first;
        EXPECT_NE(holding.front(), "DebugScreen");
        names.insert(holding.front());
    }
    // 65 rows with 65 different names: no two rows point to the same field.
    EXPECT_EQ(names.size(), 65u);
}

TEST(ScreenSettingsTest, TheRenamedRowsAnswerTheirOwnFields)
{
    ScreenSettings settings;
    Fill(settings);

    // The field named CampaignDetailPopupAssetReference exists and is filled as well, so a row
    // that followed the matching name would return a different key and fail here.
    EXPECT_EQ(KeyOf<CampaignDetailPopup>(settings), "screens/MapPortalPopupAssetReference");
    EXPECT_EQ(KeyOf<HeroCardInfoPopup>(settings), "screens/HeroCardInfoScreenAssetReference");
    EXPECT_EQ(KeyOf<CampaingFinishedPopup>(settings), "screens/CampaignFinishedPopupAssetReference");
    EXPECT_EQ(KeyOf<NoInternetPopup>(settings), "screens/NoInternetPopup");
    EXPECT_EQ(KeyOf<CompetitionsMarketScreen>(settings), "screens/CompetitionsShopPopupScreenAssetReference");
}

TEST(ScreenSettingsTest, OnlyTheListedClassItselfIsFound)
{
    Engine::Log::ScopedCapture log;
    ScreenSettings settings;
    Fill(settings);

    EXPECT_EQ(KeyOf<Scripts::Runtime::Screens::MapScreen>(settings), "screens/MapScreenAssetReference");
    EXPECT_EQ(KeyOf<SpecialMapScreen>(settings), "null") << "a derived class has no row of its own";
    // The message contains the full type name with its namespace, written with a dot, although the
    // row lookup uses only the class name.
    EXPECT_TRUE(log.Contains("Screen is not registered in Loader!!! ScreenRows.SpecialMapScreen"));
    EXPECT_EQ(KeyOf<UnknownPopup>(settings), "null");
    EXPECT_TRUE(log.Contains("Screen is not registered in Loader!!! ScreenRows.UnknownPopup"));
    EXPECT_EQ(KeyOf<DebugScreen>(settings), "null") << "the debug screen's field has no row";
    EXPECT_EQ(settings.DebugScreen.Key(), "screens/DebugScreen");

    // A field left empty is still a row: the class is found, with an empty reference.
    const Engine::AssetRef* shop = settings.GetScreenAsset(Engine::TypeInfo::Of<ShopScreen>());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Key(), "");
    // One error for each of the three classes without a row: SpecialMapScreen, UnknownPopup and
    // DebugScreen. The empty shop reference adds none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}
