/*
 * Turns saved player profiles into space-separated text tables, one file per saver, and dumps
 * chosen preference values to a text file of their own. ParseProfiles collects the parts of each
 * account it can read, and SaveToCsv hands every profile to every saver before saving any of them.
 * The savers read the parts through the JSON helpers, which take a missing or null field as zero
 * or empty but throw on a wrong type. Card columns depend on ids met across all profiles, so the
 * savers with such columns hold their rows back until OnBeforeSave.
 */
#include "game/DebugConsole/ProfileExporters.h"

#include "engine/reflect/Json.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/DebugConsole/AccountOverrideData.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

namespace Scripts::Runtime::DebugConsole
{
    namespace
    {
        using Json = Engine::Reflect::Json::Any;

        std::string Text(int32_t value)
        {
            return std::to_string(value);
        }
        // Uses the current culture, so the look of a fraction in the output follows that setting,
        // unlike the whole numbers above.
        std::string Text(float value)
        {
            return Engine::Text::Culture::Current().Format(value);
        }

        bool SameName(const std::string& a, const std::string& b)
        {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                      [](char x, char y) {
                                                          // The cast to unsigned char is needed because
                                                          // tolower is undefined for negative values, which a
                                                          // plain char can hold for non-ASCII bytes.
                                                          return std::tolower(static_cast<unsigned char>(x)) ==
                                                                 std::tolower(static_cast<unsigned char>(y));
                                                      });
        }

        // The saved objects' names are matched without regard to case, as their reader did.
        const Json* Field(const Json& object, const std::string& name)
        {
            // A value that is not an object counts as having no fields, so the readers below fall
            // back to their defaults instead of throwing.
            if (!object.is_object())
                return nullptr;
            // A linear scan, since a keyed lookup would be case-sensitive. If two names differ
            // only in case, the first one met wins. The returned pointer refers into the object
            // and is valid only while that object lives.
            for (auto it = object.begin(); it != object.end(); ++it)
                if (SameName(it.key(), name))
                    return &it.value();
            return nullptr;
        }

        // Reads a whole number. A missing or null field gives 0, so callers cannot tell it from a
        // stored 0, while a value of another type throws with the field's name in the message.
        int32_t Int(const Json& object, const std::string& name)
        {
            const Json* value = Field(object, name);
            if (value == nullptr || value->is_null())
                return 0;
            if (!value->is_number_integer())
                throw std::runtime_error("'" + name + "' is not a whole number");
            return value->get<int32_t>();
        }

        float Float(const Json& object, const std::string& name)
        {
            const Json* value = Field(object, name);
            if (value == nullptr || value->is_null())
                return 0.0f;
            if (!value->is_number())
                throw std::runtime_error("'" + name + "' is not a number");
            return value->get<float>();
        }

        std::string String(const Json& object, const std::string& name)
        {
            const Json* value = Field(object, name);
            if (value == nullptr || value->is_null())
                return {};
            if (!value->is_string())
                throw std::runtime_error("'" + name + "' is not a text");
            return value->get<std::string>();
        }

        // Returns copies of the elements, so the result outlives the JSON it was read from.
        // Callers rely on this when they pass a temporary from Parse or keep the list after the
        // record is gone.
        std::vector<Json> List(const Json& object, const std::string& name)
        {
            const Json* value = Field(object, name);
            if (value == nullptr || value->is_null())
                return {};
            if (!value->is_array())
                throw std::runtime_error("'" + name + "' is not a list");
            return std::vector<Json>(value->begin(), value->end());
        }

        Json Parse(const ProfileParts& parts, const std::string& key)
        {
            // The last argument turns off the parser's own exceptions. Bad text then comes back as
            // a discarded value, and the throw below can name the part that failed. Callers check
            // ContainsKey first.
            Json json = Json::parse(parts.At(key), nullptr, false);
            if (json.is_discarded() || !json.is_object())
                throw std::runtime_error("the saved '" + key + "' is not a JSON object");
            return json;
        }

        // Card id to level from a card record.
        std::map<int32_t, int32_t> ReadCards(const ProfileParts& parts, const std::string& key, std::set<int32_t>& ids)
        {
            std::map<int32_t, int32_t> cards;
            // A profile without this part yields an empty map and adds no ids, so Levels later
            // prints -1 for it in every card column.
            if (!parts.ContainsKey(key))
                return cards;
            for (const Json& card : List(Parse(parts, key), "CardStats"))
            {
                const int32_t id = Int(card, "id");
                // If an id occurs twice in the list, the later level replaces the earlier one.
                cards[id] = Int(card, "level");
                // The set is shared by all profiles of one saver and only grows. It ends up as the
                // sorted union of card ids, which fixes the column order.
                ids.insert(id);
            }
            return cards;
        }

        // Writes one level per id in the shared set, in the same order as Joined writes the
        // header. With ids 1, 2, 5 and cards {1: 3, 5: 7} the result is "3 -1 7", so -1 marks a
        // card the profile lacks and keeps the columns aligned.
        std::string Levels(const std::map<int32_t, int32_t>& cards, const std::set<int32_t>& ids)
        {
            std::string text;
            for (int32_t id : ids)
            {
                if (!text.empty())
                    text += " ";
                const auto found = cards.find(id);
                text += found != cards.end() ? Text(found->second) : "-1";
            }
            return text;
        }

        std::string Joined(const std::set<int32_t>& ids)
        {
            std::string text;
            for (int32_t id : ids)
                text += (text.empty() ? "" : " ") + Text(id);
            return text;
        }
    } // namespace

    void ExportSaver::AppendLine(const std::string& line)
    {
        _builder += line + "\n";
    }

    void ExportSaver::Save(const std::filesystem::path& folder)
    {
        // The hook must run before the write, because some savers add their rows only there.
        // Calling Save a second time would run it again and append those rows twice.
        OnBeforeSave();
        Engine::Storage::AtomicFile::Write(folder / FileName(), _builder);
    }

    ResourcesExportSaver::ResourcesExportSaver()
    {
        AppendLine("user_index Gold Gem Wood Ore Iron Sulphur Acid Diamond Ruby Amber");
    }

    void ResourcesExportSaver::AppendData(const std::string& key, const ProfileParts& value)
    {
        // The order must match the header written by the constructor, since values are placed by
        // position alone. The stored texts are copied as they are, without parsing.
        static const std::vector<std::string> keys = {"Gold",    "Gems", "Wood",    "Ore",  "Iron",
                                                      "Sulphur", "Acid", "Diamond", "Ruby", "Amber"};
        std::string line = key;
        for (const std::string& name : keys)
        {
            const std::string* stored = value.TryGet(name);
            if (stored == nullptr)
            {
                // One missing resource drops the values gathered so far, and the row holds the
                // profile key alone.
                AppendLine(key);
                return;
            }
            line += " " + *stored;
        }
        AppendLine(line);
    }

    ArmyDetailsSaver::ArmyDetailsSaver()
    {
        // The header sits in the same collection as the rows, under its own key, because the card
        // id columns can be added only once all profiles are in.
        armyDetails.Add(Header, "user_index main_hero_name main_hero_level max_hero_level heroes_over_ten unit_1 "
                                "unit_2 unit_3 unit_4 unit_5 unit_6");
    }

    void ArmyDetailsSaver::AppendData(const std::string& key, const ProfileParts& value)
    {
        // The older layout finds the main hero by name, the other one by id. If a profile has
        // both, the older one is used.
        const bool oldFormat = value.ContainsKey("Player_Army_Details") && value.ContainsKey("Player_Unit_Cards");
        const bool heroCards = value.ContainsKey("Player_Hero_Cards") && value.ContainsKey("Player_Unit_Cards");
        if (!oldFormat && !heroCards)
        {
            // Ten separators stand here and OnBeforeSave adds one more before the levels. That
            // leaves ten empty columns, matching the four hero and six unit columns of the header,
            // so the card levels still line up.
            armyDetails.Set(key, key + " " + std::string(9, ' '));
            cardDetails[key] = {};
            return;
        }
        std::string mainName;
        const Json* mainHero = nullptr;
        // Owns copies of the heroes. mainHero points into this vector, so it must not be changed
        // after the search, though the parsed record may go out of scope.
        std::vector<Json> heroes;
        if (oldFormat)
        {
            const Json record = Parse(value, "Player_Army_Details");
            heroes = List(record, "Heroes");
            const std::string selected = String(record, "HeroName");
            for (const Json& hero : heroes)
                if (String(hero, "HeroName") == selected)
                {
                    mainHero = &hero;
                    break;
                }
            mainName = selected;
            // A space separates columns, so a name such as "Old Knight" is written as
            // "Old_Knight". This comes after the search, which needs the name as stored.
            std::replace(mainName.begin(), mainName.end(), ' ', '_');
        }
        else
        {
            const Json record = Parse(value, "Player_Hero_Cards");
            heroes = List(record, "Heroes");
            const int32_t selected = Int(record, "SelectedHero");
            for (const Json& hero : heroes)
                if (Int(hero, "Id") == selected)
                {
                    mainHero = &hero;
                    break;
                }
            mainName = Text(selected);
        }
        // Also reached when the hero list is empty. Nothing in SaveToCsv catches this, so the
        // export ends before any file is written.
        if (mainHero == nullptr)
            throw std::runtime_error("profile " + key + ": the main hero is not among its heroes");

        int32_t maxLevel = 0;
        int32_t overTen = 0;
        for (const Json& hero : heroes)
        {
            const int32_t level = Int(hero, "Level");
            maxLevel = std::max(maxLevel, level);
            // Level 10 is counted, level 9 is not.
            if (level > 9)
                ++overTen;
        }
        std::vector<std::string> units;
        for (const Json& unit : List(*mainHero, "Units"))
            units.push_back(Text(Int(unit, "CardId")));
        // Fills short armies up to the six unit columns. Units 12 and 40 alone give "12 40 -1 -1
        // -1 -1".
        while (units.size() < 6)
            units.push_back("-1");
        std::string unitText;
        for (const std::string& unit : units)
            unitText += (unitText.empty() ? "" : " ") + unit;
        armyDetails.Set(key, key + " " + mainName + " " + Text(Int(*mainHero, "Level")) + " " + Text(maxLevel) + " " +
                                 Text(overTen) + " " + unitText);
        cardDetails[key] = ReadCards(value, "Player_Unit_Cards", cardIds);
    }

    void ArmyDetailsSaver::OnBeforeSave()
    {
        // By now cardIds holds the ids of all profiles, so the header and each row get the same
        // set of card columns.
        armyDetails.At(Header) += " " + Joined(cardIds);
        for (const auto& [key, line] : armyDetails)
        {
            if (key == Header)
                AppendLine(line);
            else
                AppendLine(line + " " + Levels(cardDetails[key], cardIds));
        }
    }

    // Only the ids are used in this code, as a filter on which saved maps count. Ids 8 to 10 are
    // not listed, so maps with them are skipped.
    const std::map<int32_t, std::string> MapDetailSaver::_campaignMaps = {
        {1, "Homeland Straits"},   {2, "Woodland Road"},   {3, "Remulan Region"},    {4, "Lanjars Crossing"},
        {5, "Eastern Borderland"}, {6, "Forgotten Lake"},  {7, "Cross Isle"},        {11, "Frozen Plains"},
        {12, "Distant Oasis"},     {13, "Blazing Fields"}, {14, "Marsh of sadness"},
    };

    MapDetailSaver::MapDetailSaver()
    {
        AppendLine("user_index current_map_id maps_opened total_progress");
    }

    void MapDetailSaver::AppendData(const std::string& key, const ProfileParts& value)
    {
        if (!value.ContainsKey("Map_Data_v2"))
        {
            AppendLine(key);
            return;
        }
        const Json record = Parse(value, "Map_Data_v2");
        int32_t opened = 0;
        float progress = 0.0f;
        for (const Json& map : List(record, "Maps"))
        {
            if (!_campaignMaps.contains(Int(map, "MapId")))
                continue;
            ++opened;
            // The number of interactables still active, so a shorter list means more progress.
            const int32_t active = static_cast<int32_t>(List(map, "ActiveInteractables").size());
            // The share of the map still to do, leaving out the ignored ones. With 3 active, 1
            // ignored and a count of 8, x is 0.25 and the map adds 0.75.
            const float x = static_cast<float>(active - Int(map, "ProgressIgnore")) /
                            static_cast<float>(Int(map, "ProgresInteractablesCount"));
            // Keeps each map's share between 0 and 1: a negative x counts as complete, and an x
            // above 1 as no progress.
            progress += x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f);
        }
        AppendLine(key + " " + Text(Int(record, "CurrentMapId")) + " " + Text(opened) + " " +
                   Text(progress / static_cast<float>(opened)));
    }

    ArenaDetailSaver::ArenaDetailSaver()
    {
        AppendLine("user_index arena_rank total_winrate");
    }

    void ArenaDetailSaver::AppendData(const std::string& key, const ProfileParts& value)
    {
        if (!value.ContainsKey("Battle_Progress"))
        {
            AppendLine(key);
            return;
        }
        const Json record = Parse(value, "Battle_Progress");
        const Json* arena = Field(record, "ArenaProgres");
        // A profile with battles but no arena entry gets rank 0.
        const int32_t rank = arena != nullptr ? Int(*arena, "ArenaRank") : 0;
        // Both counts become floats before the division, as whole numbers would turn 3 wins in 4
        // battles into 0 instead of 0.75.
        AppendLine(
            key + " " + Text(rank) + " " +
            Text(static_cast<float>(Int(record, "BattlesWon")) / static_cast<float>(Int(record, "BattlesFought"))));
    }

    void SpellDetailSaver::AppendData(const std::string& key, const ProfileParts& value)
    {
        // Rows keep the order in which profiles first arrived. A key appended again replaces its
        // levels but keeps its place and does not produce a second row.
        if (!cardDetails.contains(key))
            m_Order.push_back(key);
        cardDetails[key] = ReadCards(value, "Player_Spell_Cards", cardIds);
    }

    void SpellDetailSaver::OnBeforeSave()
    {
        // This saver has no fixed card columns, so even its header has to wait until all ids are
        // known.
        AppendLine("user_index " + Joined(cardIds));
        for (const std::string& key : m_Order)
            AppendLine(key + " " + Levels(cardDetails[key], cardIds));
    }

    DungeonDetailSaver::DungeonDetailSaver()
    {
        AppendLine("user_index bronze_opened bronze_finished bronze_progressed silver_opened silver_finished "
                   "silver_progressed gold_opened gold_finished gold_progressed");
    }

    void DungeonDetailSaver::AppendData(const std::string& key, const ProfileParts& value)
    {
        if (!value.ContainsKey("Dungeon_Data"))
        {
            AppendLine(key);
            return;
        }
        struct Dungeon
        {
            int32_t Id;
            int32_t State;
            float Progress;
        };
        std::vector<Dungeon> dungeons;
        for (const Json& entry : List(Parse(value, "Dungeon_Data"), "Data"))
            dungeons.push_back({Int(entry, "ID"), Int(entry, "State"), Float(entry, "Progress")});
        // Tiers are cut by position below, so the entries must be in id order first. The stable
        // sort leaves entries with equal ids in their saved order.
        std::stable_sort(dungeons.begin(), dungeons.end(),
                         [](const Dungeon& a, const Dungeon& b) { return a.Id < b.Id; });
        constexpr size_t TIER = 11;
        std::string line = key;
        for (size_t tier = 0; tier < 3; ++tier)
        {
            int32_t opened = 0;
            int32_t finished = 0;
            float progress = 0.0f;
            // Tiers cover sorted positions 0 to 10, 11 to 21 and 22 to 32, and later entries are
            // ignored. The min ends the loop early when there are fewer dungeons, leaving zeros
            // for the tiers not reached.
            for (size_t i = tier * TIER; i < std::min(dungeons.size(), (tier + 1) * TIER); ++i)
            {
                if (dungeons[i].State > 1)
                    ++opened;
                // A finished dungeon is counted as opened too. States 1, 2, 3, 3 with progress 0.5
                // and 1.0 on the last two give 3 opened, 2 finished and an average of 0.75.
                if (dungeons[i].State > 2)
                {
                    ++finished;
                    progress += dungeons[i].Progress;
                }
            }
            // The average is taken over finished dungeons only, with 0 when there are none, which
            // avoids dividing by zero.
            line += " " + Text(opened) + " " + Text(finished) + " " +
                    Text(finished > 0 ? progress / static_cast<float>(finished) : 0.0f);
        }
        AppendLine(line);
    }

    std::filesystem::path UserProfilesStatisticExport::ExportCsvPath(const std::filesystem::path& dataFolder)
    {
        return dataFolder / "exports";
    }

    // Builds new savers on each call, because they gather text and ids as they go and cannot be
    // reused for another export. A new kind of table has to be added here to be exported.
    std::vector<std::unique_ptr<ExportSaver>> UserProfilesStatisticExport::GetSavers()
    {
        std::vector<std::unique_ptr<ExportSaver>> savers;
        savers.push_back(std::make_unique<ResourcesExportSaver>());
        savers.push_back(std::make_unique<ArmyDetailsSaver>());
        savers.push_back(std::make_unique<MapDetailSaver>());
        savers.push_back(std::make_unique<ArenaDetailSaver>());
        savers.push_back(std::make_unique<SpellDetailSaver>());
        savers.push_back(std::make_unique<DungeonDetailSaver>());
        return savers;
    }

    Profiles UserProfilesStatisticExport::ParseProfiles(AccountOverrideData& data)
    {
        Profiles profiles;
        const auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<UserProfilesStatisticExport>();
        for (int32_t i = 0; i < data.GetCount(); ++i)
        {
            // The try is inside the loop so that one unreadable account is logged and skipped
            // while the rest are still exported.
            try
            {
                data.SelectOverride(i);
                data.ParseProfileData();
                const std::string id = AccountOverrideData::ProfileId(AccountOverrideData::SelectedOverride);
                // The first account with a given id is kept. A later one is thrown to the handler
                // below and logged like any other failure.
                if (profiles.ContainsKey(id))
                    throw std::runtime_error("profile " + id + " came before");
                profiles.Add(id, data.UserDataParts);
            }
            catch (const std::exception& error)
            {
                // Accounts are numbered from 1 in the log, though the index starts at 0.
                logger.Warning("Account {} left out of the export: {}", i + 1, error.what());
            }
        }
        // The selection is static state that outlives this call, so it is cleared rather than left
        // on the last account.
        AccountOverrideData::SelectedOverride.clear();
        return profiles;
    }

    void UserProfilesStatisticExport::SaveToCsv(const Profiles& profiles, const std::filesystem::path& folder)
    {
        auto savers = GetSavers();
        // Every profile must reach every saver before the first Save, since the card columns come
        // from all of them. It also means that a throw here leaves no folder or file behind.
        for (const auto& [id, parts] : profiles)
            for (const auto& saver : savers)
                saver->AppendData(id, parts);
        std::filesystem::create_directories(folder);
        for (const auto& saver : savers)
            saver->Save(folder);
    }

    const std::vector<std::string>& DumpPersistenMonos::DefaultKeys()
    {
        // Built on the first call and kept for the life of the program, so the returned reference
        // stays valid.
        static const std::vector<std::string> keys = {
            "04c4d73d-cd71-4da1-8370-3499b975b645",
            "081316dc-3ee9-4a4d-8477-06bf5c8d9111",
            "263a08a3-1e91-48f7-85c5-5e3915f3e709",
            "2b0724c0-ad05-4021-9490-59bf655ba914",
            "498f61db-8812-44d0-867c-24960d24d63f",
            "4b52b73d-4b12-40c4-bbf8-e4f2959033a8",
            "53b5f73b-8a93-4818-8213-2df12b780e8b",
            "62b41e01-1b68-49d0-b1d2-b6e71bc1b042",
            "83aa2849-0e63-4d17-b729-2b038a20c7c8",
            "b66c4afa-3690-415f-ad73-c9e20ac60a19",
            "c04dca34-99ad-4cca-b651-0b2368b2da3a",
            "c27ecbba-51b1-4bd7-8c05-51cfcf1e1f0b",
            "Cards",
            "cb765c03-3ea7-492a-97a8-cfcd7f2e8008",
            "d4e9d214-10d5-4485-afec-8e38fb013080",
            "e14cfabc-03fa-42d8-bf72-4201b27d84fd",
            "e1bc833a-586c-4e84-8a5f-d4f39e44498a",
            "e60d64f3-4721-49dd-b0ea-4322ec5e1f72",
            "EnergySystem_EnergySystem",
            "f790dd06-4049-4227-9a51-9a88163b768d",
            "Settings",
            "Spell_Cards",
        };
        return keys;
    }

    void DumpPersistenMonos::DumpPlayerPrefs(const std::filesystem::path& dataFolder,
                                             const std::vector<std::string>& keys)
    {
        std::string text;
        // Writes values without their keys, in the order of the list. Keys that are not stored
        // leave no line, so a line's position does not tell which key it came from.
        for (const std::string& key : keys)
            if (Engine::Storage::Prefs::HasKey(key))
                text += Engine::Storage::Prefs::GetString(key) + "\n";
        // The file is written even when no key was found, and its text is then empty.
        Engine::Storage::AtomicFile::Write(dataFolder / FileName, text);
    }
} // namespace Scripts::Runtime::DebugConsole
