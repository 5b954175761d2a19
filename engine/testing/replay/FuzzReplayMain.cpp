// Feeds every file of the folders named on the command line (and every file named there) to a
// fuzz target's entry point once, in name order: its seeds and kept findings, replayed under the
// test build's sanitizers so that a fixed finding stays fixed. No fuzzer is involved.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace
{
    // Hidden files (a folder's .gitkeep) are not inputs.
    bool IsInput(const std::filesystem::path& file)
    {
        return !file.filename().string().starts_with(".");
    }

    bool Collect(const std::filesystem::path& where, std::vector<std::filesystem::path>& files)
    {
        std::error_code error;
        if (std::filesystem::is_regular_file(where, error))
        {
            files.push_back(where);
            return true;
        }
        if (!std::filesystem::is_directory(where, error))
        {
            std::fprintf(stderr, "fuzz replay: %s is neither a file nor a folder\n", where.c_str());
            return false;
        }
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(where))
            if (entry.is_regular_file() && IsInput(entry.path()))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
        return true;
    }
} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i)
        if (!Collect(argv[i], files))
            return 2;
    if (files.empty())
    {
        std::fprintf(stderr, "fuzz replay: no inputs\n");
        return 2;
    }
    for (const auto& file : files)
    {
        // Named first, so that a sanitizer report below it says which input it was.
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
