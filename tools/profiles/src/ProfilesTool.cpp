/*
 * Exports profile tables from an account list, or dumps the preferences of a data folder.
 * RunProfilesTool chooses by the first word and turns exceptions into a message and status 1, so
 * Export and DumpPrefs deal only with wrong usage and missing input themselves.
 */
#include "tools/profiles/ProfilesTool.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "game/DebugConsole/AccountOverrideData.h"
#include "game/DebugConsole/ProfileExporters.h"

#include <exception>
#include <filesystem>

namespace Zelvan::Tools
{
    namespace
    {
        using namespace Scripts::Runtime::DebugConsole;

        const char* const Usage = "usage: zelvan-profiles export ACCOUNTS [--data-dir DIR] [--out DIR]\n"
                                  "       zelvan-profiles dump-prefs DATA_DIR\n";

        // Relies on RunProfilesTool having checked that there are at least two words, the second
        // being the account list.
        int Export(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
        {
            std::filesystem::path dataDir = ".";
            std::filesystem::path folder;
            // Options are read as pairs from index 2. With {"export", "x", "--colour"}, i + 1 is 3
            // and reaches the size, so the usage is printed before a file is touched. A repeated
            // option keeps its last value.
            for (size_t i = 2; i < arguments.size(); i += 2)
            {
                if (i + 1 >= arguments.size() || (arguments[i] != "--data-dir" && arguments[i] != "--out"))
                {
                    err << Usage;
                    return 2;
                }
                (arguments[i] == "--data-dir" ? dataDir : folder) = arguments[i + 1];
            }
            // Decided after the loop, because the default folder depends on --data-dir, which may
            // stand anywhere among the options.
            if (folder.empty())
                folder = UserProfilesStatisticExport::ExportCsvPath(dataDir);
            const auto text = Engine::Storage::AtomicFile::Read(arguments[1]);
            if (!text)
            {
                err << "The account list '" << arguments[1] << "' does not exist.\n";
                return 1;
            }
            AccountOverrideData accounts;
            accounts.LoadAccountsInput(*text);
            const Profiles profiles = UserProfilesStatisticExport::ParseProfiles(accounts);
            UserProfilesStatisticExport::SaveToCsv(profiles, folder);
            // The first number counts the parsed profiles and the second the accounts in the list,
            // so a difference between them shows up here.
            out << "Wrote the profile tables of " << profiles.Count() << " of " << accounts.GetCount()
                << " accounts to " << folder.string() << ".\n";
            return 0;
        }

        int DumpPrefs(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
        {
            if (arguments.size() != 2)
            {
                err << Usage;
                return 2;
            }
            const std::filesystem::path dataDir = arguments[1];
            std::error_code error;
            // The overload with an error code returns false instead of throwing when the path
            // cannot be examined. Checking before Prefs::Open means a mistyped folder is reported
            // and not opened as a store.
            if (!std::filesystem::is_directory(dataDir, error))
            {
                err << "The data folder '" << dataDir.string() << "' does not exist.\n";
                return 1;
            }
            // The dump takes its values from the open store, so it has to stand between Open and
            // Close.
            Engine::Storage::Prefs::Open(dataDir);
            DumpPersistenMonos::DumpPlayerPrefs(dataDir);
            Engine::Storage::Prefs::Close();
            out << "Wrote " << (dataDir / DumpPersistenMonos::FileName).string() << ".\n";
            return 0;
        }
    } // namespace

    int RunProfilesTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        try
        {
            // "export" without a list fails this test and falls through to the usage below.
            // DumpPrefs checks its own word count, so one word is enough for it here.
            if (arguments.size() >= 2 && arguments[0] == "export")
                return Export(arguments, out, err);
            if (!arguments.empty() && arguments[0] == "dump-prefs")
                return DumpPrefs(arguments, out, err);
        }
        catch (const std::exception& error)
        {
            err << "zelvan-profiles: " << error.what() << "\n";
            return 1;
        }
        err << Usage;
        return 2;
    }
} // namespace Zelvan::Tools
