// The local store's "prefs.dat" (with its ".bak"), read as the game reads it on first use.
// The first byte picks what the input is:
//  0: the main file's bytes as they stand (a checksum that does not match sets it aside);
//  1: the same bytes as the backup, beside no main file;
//  2: keys and values separated by NUL bytes, written as a correctly checksummed main file,
//     so that reading gets past the checksum.
// Nothing may throw: an unreadable file is set aside and the store starts from what is left.
// Every value is then read as each kind, and one change is written back.
#include "framework/Storage/LocalPrefsStore.h"

#include "engine/testing/Fuzz.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace
{
    struct Setting
    {
        int32_t Level = 0;
        std::vector<std::string> Names;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Setting>()
{
    return Record<Setting>("Setting").Field("Level", &Setting::Level).Field("Names", &Setting::Names);
}

namespace
{
    using Korvel::Framework::Core::Utils::Storage::LocalPrefsStore;

    std::string SignedFile(std::string_view fields)
    {
        LocalPrefsStore::Container container;
        bool key = true;
        size_t start = 0;
        while (start <= fields.size())
        {
            size_t end = fields.find('\0', start);
            if (end == std::string_view::npos)
                end = fields.size();
            (key ? container.k : container.v).emplace_back(fields.substr(start, end - start));
            key = !key;
            start = end + 1;
        }
        container.c = LocalPrefsStore::Checksum(LocalPrefsStore::Serialize(container));
        return LocalPrefsStore::Serialize(container);
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    const size_t mode = Engine::Testing::Fuzz::TakeMode(data, size, 3);
    const auto bytes = Engine::Testing::Fuzz::Text(data, size);
    const auto folder = Engine::Testing::Fuzz::Scratch::Fresh();
    if (mode == 0)
        Engine::Testing::Fuzz::Scratch::Put(folder / "prefs.dat", bytes);
    else if (mode == 1)
        Engine::Testing::Fuzz::Scratch::Put(folder / "prefs.dat.bak", bytes);
    else
        Engine::Testing::Fuzz::Scratch::Put(folder / "prefs.dat", SignedFile(bytes));

    LocalPrefsStore store("prefs.dat", nullptr, folder.string());
    (void)store.Has("PlayerId");
    (void)store.Get("PlayerId", "");
    (void)store.Get("Level", int32_t{0});
    (void)store.Get("Volume", 1.0f);
    (void)store.Get("Music", true);
    (void)store.Get("Setting", Setting{});
    store.Set("Visits", int32_t{1});
    return 0;
}
