/*
 * Builds a small content folder on disk, scans it through its plain path, then again through four
 * other spellings of that path. Each scan points the one catalogue at a root and copies its
 * answers into a plain record. The first record is checked against literal values and then serves
 * as the yardstick for the rest, so files and links must all exist before the first scan.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
    // Holds copies of the answers, so the first result stays comparable after the catalogue has
    // moved on to another root.
    struct Scan
    {
        std::vector<std::string> Texts;
        std::vector<std::string> Greeting;
        std::string Twice;
        std::string Linked;
        std::string Packed;
        bool Mirrored = false;
    };

    // The root is set before any query, because the same catalogue is reused and must answer for
    // the new spelling.
    Scan ScanOf(Engine::Catalog& catalog, const std::filesystem::path& root)
    {
        catalog.SetContentRoot(root);
        Scan scan;
        scan.Texts = catalog.Addresses("texts/");
        for (const auto& location : catalog.Locations("greeting"))
            scan.Greeting.push_back(location.Address + " " + location.PrimaryKey);
        // A failed cast, whether from a null result or another asset type, becomes "(none)", so
        // the comparison fails instead of a null pointer being read.
        const auto text = [&catalog](const std::string& address)
        {
            const auto asset = std::dynamic_pointer_cast<Engine::TextAsset>(catalog.LoadPinned(address));
            return asset != nullptr ? asset->Text() : "(none)";
        };
        scan.Twice = text("twice/Same");
        scan.Linked = text("linked");
        scan.Packed = catalog.BundleOf("texts/packed");
        scan.Mirrored = catalog.Contains("mirror/hello");
        return scan;
    }
} // namespace

// However the content folder is named, the catalogue finds the same files under the same
// addresses: a linked file is read, a linked folder is not walked, of two files with one address
// (or two packs with one bundle) the first in path order is kept.
TEST(ContentScanTest, EveryFormOfTheContentFolderGivesTheSameAddresses)
{
    Engine::Testing::TemporaryFolder folder;
    const std::filesystem::path root = folder.Path() / "content";
    const auto write = [&root](const std::string& file, const std::string& text)
    {
        // An ofstream does not create folders, so the parents come first. The temporary stream
        // closes at the end of its statement, leaving the file complete before the scan.
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("texts/hello.txt", "hello");
    write("texts/a-b.txt", "dash");
    write("texts/a/b.txt", "nested");
    write("twice/Same.json", "\"json\"");
    write("twice/Same.txt", "text");
    write("packs/p1/b1/texts/packed.txt", "packed");
    // One bundle in two packs: the pack first in path order has it ("p" before "p-1").
    write("packs/p/b2/texts/early.txt", "early");
    // As whole strings "packs/p-1/" would sort before "packs/p/", since '-' precedes '/'.
    // Comparing folder by folder puts "p" first, so texts/early is expected and texts/late is not.
    write("packs/p-1/b2/texts/late.txt", "late");
    write("labels.json", R"({"greeting": ["texts/hello", "linked"]})");
    std::filesystem::create_symlink(root / "texts/hello.txt", root / "linked.txt");
    std::filesystem::create_directory_symlink(root / "texts", root / "mirror");
    std::filesystem::create_directory_symlink(root, folder.Path() / "linked-content");

    Engine::Testing::HeadlessRuntime runtime;
    Engine::Catalog& catalog = Engine::Catalog::Current();
    const Scan expected = ScanOf(catalog, root);
    // Addresses are expected in plain string order: "texts/a-b" comes before "texts/a/b".
    EXPECT_EQ(expected.Texts,
              (std::vector<std::string>{"texts/a-b", "texts/a/b", "texts/early", "texts/hello", "texts/packed"}));
    EXPECT_EQ(expected.Greeting, (std::vector<std::string>{"linked linked.txt", "texts/hello texts/hello.txt"}));
    EXPECT_EQ(expected.Twice, "\"json\"");
    EXPECT_EQ(expected.Linked, "hello");
    EXPECT_EQ(expected.Packed, "b1");
    EXPECT_FALSE(expected.Mirrored);

    // In order: a trailing separator, a detour through a subfolder, a path relative to the working
    // directory, and a symlink to the root itself.
    const std::vector<std::filesystem::path> forms = {
        root.string() + "/",
        root / "texts" / "..",
        root.lexically_proximate(std::filesystem::current_path()),
        folder.Path() / "linked-content",
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.string());
        const Scan scan = ScanOf(catalog, form);
        EXPECT_EQ(scan.Texts, expected.Texts);
        EXPECT_EQ(scan.Greeting, expected.Greeting);
        EXPECT_EQ(scan.Twice, expected.Twice);
        EXPECT_EQ(scan.Linked, expected.Linked);
        EXPECT_EQ(scan.Packed, expected.Packed);
        EXPECT_EQ(scan.Mirrored, expected.Mirrored);
    }
}
