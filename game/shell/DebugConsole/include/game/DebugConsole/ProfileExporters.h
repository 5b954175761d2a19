#pragma once

#include "engine/core/InsertionOrderedMap.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Scripts::Runtime::DebugConsole
{
    class AccountOverrideData;

    // One profile's saved data: preference key to stored text.
    using ProfileParts = Engine::InsertionOrderedMap<std::string, std::string>;
    // Profile id to its saved data, in the order the profiles were read.
    using Profiles = Engine::InsertionOrderedMap<std::string, ProfileParts>;

    // One statistics table of the exported profiles: space-separated columns, one line per
    // profile under a header line, written as UTF-8 into the export folder.
    class ExportSaver
    {
    public:
        virtual ~ExportSaver() = default;
        virtual std::string FileName() const = 0;
        // Throws for a profile whose data cannot be read the way the table needs.
        virtual void AppendData(const std::string& key, const ProfileParts& value) = 0;
        virtual void OnBeforeSave() {}
        // Atomic: the old table stays whole when the write fails (std::system_error).
        void Save(const std::filesystem::path& folder);

    protected:
        void AppendLine(const std::string& line);
        std::string _builder;
    };

    class ResourcesExportSaver final : public ExportSaver
    {
    public:
        ResourcesExportSaver();
        std::string FileName() const override { return "user_resources.csv"; }
        void AppendData(const std::string& key, const ProfileParts& value) override;
    };

    class ArmyDetailsSaver final : public ExportSaver
    {
    public:
        static constexpr const char* Header = "Header";
        ArmyDetailsSaver();
        std::string FileName() const override { return "army_details.csv"; }
        void AppendData(const std::string& key, const ProfileParts& value) override;
        void OnBeforeSave() override;

    private:
        Engine::InsertionOrderedMap<std::string, std::string> armyDetails;
        std::map<std::string, std::map<int32_t, int32_t>> cardDetails;
        std::set<int32_t> cardIds;
    };

    class MapDetailSaver final : public ExportSaver
    {
    public:
        // The campaign's maps by id; only the ids count.
        static const std::map<int32_t, std::string> _campaignMaps;
        MapDetailSaver();
        std::string FileName() const override { return "map_detail.csv"; }
        void AppendData(const std::string& key, const ProfileParts& value) override;
    };

    class ArenaDetailSaver final : public ExportSaver
    {
    public:
        ArenaDetailSaver();
        std::string FileName() const override { return "arena_detail.csv"; }
        void AppendData(const std::string& key, const ProfileParts& value) override;
    };

    class SpellDetailSaver final : public ExportSaver
    {
    public:
        std::string FileName() const override { return "spell_detail.csv"; }
        void AppendData(const std::string& key, const ProfileParts& value) override;
        void OnBeforeSave() override;

    private:
        std::vector<std::string> m_Order;
        std::map<std::string, std::map<int32_t, int32_t>> cardDetails;
        std::set<int32_t> cardIds;
    };

    class DungeonDetailSaver final : public ExportSaver
    {
    public:
        DungeonDetailSaver();
        std::string FileName() const override { return "dungeon_detail.csv"; }
        void AppendData(const std::string& key, const ProfileParts& value) override;
    };

    class UserProfilesStatisticExport
    {
    public:
        // The export folder under a data folder.
        static std::filesystem::path ExportCsvPath(const std::filesystem::path& dataFolder);

        static std::vector<std::unique_ptr<ExportSaver>> GetSavers();
        // Every account that reads, by its profile id; an account that does not read, or whose id
        // came before, is logged and left out.
        static Profiles ParseProfiles(AccountOverrideData& data);
        // Every table is filled before any is written; the folder is created first.
        static void SaveToCsv(const Profiles& profiles, const std::filesystem::path& folder);
    };

    // The stored texts of a fixed list of preference keys, one a line, without their keys.
    class DumpPersistenMonos
    {
    public:
        static const std::vector<std::string>& DefaultKeys();
        static constexpr const char* FileName = "playerPrefsDump.json";
        // From the open preferences store into the data folder's dump, atomically.
        static void DumpPlayerPrefs(const std::filesystem::path& dataFolder,
                                    const std::vector<std::string>& keys = DefaultKeys());
    };
} // namespace Scripts::Runtime::DebugConsole
