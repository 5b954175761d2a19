/*
 * Forks a child that keeps writing to a store and reports its progress over a pipe, while the
 * parent counts the reports, kills it and inspects the file. RecordText is the shared yardstick:
 * the child stores its result, and the parent rebuilds the same text from the generation number
 * found in the store. The file stays in place across the runs, so generations go on rising and
 * each run starts from what the last kill left.
 */
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>

// A child process writes generations of records and is killed with SIGKILL at a random
// point of its work; the store must then hold one whole generation, never a mix, and
// never one older than a generation the child had committed.
namespace
{
    using Engine::Storage::PrefsStore;

    constexpr int Records = 8;
    constexpr size_t RecordSize = 3000;

    std::string RecordText(int record, int32_t generation)
    {
        std::string text = "{\"record\":" + std::to_string(record) + ",\"generation\":" + std::to_string(generation) +
                           ",\"filler\":\"";
        // Shifts the letter with both numbers: record 0 is filled with b in generation 1 and c in
        // generation 2, so a stale record differs in its whole body as well as its header.
        const char fill = static_cast<char>('a' + (generation + record) % 26);
        text.append(RecordSize, fill);
        text += "\"}";
        return text;
    }

    enum class Note : uint8_t
    {
        Wrote,
        Committed,
    };

    // Sent as raw bytes, which works because both ends are the same program after a fork and agree
    // on the layout.
    struct Message
    {
        Note Kind;
        int32_t Generation;
    };

    void Tell(int fd, Note kind, int32_t generation)
    {
        const Message message{kind, generation};
        const char* bytes = reinterpret_cast<const char*>(&message);
        size_t left = sizeof(message);
        while (left > 0)
        {
            const ssize_t written = ::write(fd, bytes, left);
            if (written < 0 && errno == EINTR)
                continue;
            // Leaves with a plain exit code, which the parent tells apart from death by SIGKILL.
            if (written <= 0)
                ::_exit(3);
            bytes += written;
            left -= static_cast<size_t>(written);
        }
    }

    [[noreturn]] void WriteForever(const std::filesystem::path& file, int fd)
    {
        PrefsStore store(file);
        // Continues from the stored number: a file holding generation 7 makes this child begin
        // with 8.
        for (int32_t generation = store.GetInt("generation", 0) + 1;; ++generation)
        {
            for (int record = 0; record < Records; ++record)
            {
                store.SetString("record" + std::to_string(record), RecordText(record, generation));
                // Reporting after each record gives the parent places to kill in the middle of a
                // generation.
                Tell(fd, Note::Wrote, generation);
            }
            store.SetFloat("half", static_cast<float>(generation) / 2.0f);
            store.SetInt("generation", generation);
            // Every other generation is only committed, as the end of a frame does.
            const bool committed = generation % 2 == 0 ? store.Save() : store.Commit();
            if (!committed)
                ::_exit(4);
            // Sent after the commit has succeeded, so a reported generation must be in the file. A
            // kill between the commit and this report leaves the file one generation ahead of what
            // the parent heard.
            Tell(fd, Note::Committed, generation);
        }
    }

    bool ReadMessage(int fd, Message& message)
    {
        char* bytes = reinterpret_cast<char*>(&message);
        size_t left = sizeof(message);
        while (left > 0)
        {
            const ssize_t got = ::read(fd, bytes, left);
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means the write end is closed, so a message cut short also counts as none.
            if (got <= 0)
                return false;
            bytes += got;
            left -= static_cast<size_t>(got);
        }
        return true;
    }

    TEST(PrefsCrashTest, AKillAtAnyMomentLeavesOneWholeCommittedGeneration)
    {
        Engine::Testing::TemporaryFolder folder;
        const auto file = folder.Path() / "prefs.sqlite3";
        // The fixed seed repeats the same message counts; the exact moment of the kill still
        // depends on scheduling.
        std::mt19937 random(20240611);
        // A generation sends nine messages, eight for records and one for the commit, so the upper
        // bound of 36 spans four generations. A draw of 20 stops after two commits and two further
        // records.
        std::uniform_int_distribution<int> messagesBeforeKill(1, 4 * (Records + 1));

        int32_t lastCommitted = 0;
        constexpr int Runs = 40;
        for (int run = 0; run < Runs; ++run)
        {
            int pipeFds[2];
            ASSERT_EQ(::pipe(pipeFds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                ::close(pipeFds[0]);
                // Does not return, so the child never runs the parent's checks below.
                WriteForever(file, pipeFds[1]);
            }
            ::close(pipeFds[1]);

            const int wanted = messagesBeforeKill(random);
            Message message{};
            for (int seen = 0; seen < wanted && ReadMessage(pipeFds[0], message); ++seen)
                if (message.Kind == Note::Committed)
                    lastCommitted = message.Generation;
            ::kill(child, SIGKILL);
            int status = 0;
            // The child must be gone before the store is opened here, as a file still in use by
            // another store is refused.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ::close(pipeFds[0]);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "run " << run << ": the child ended on its own with status " << status;

            PrefsStore store(file);
            const int32_t generation = store.GetInt("generation", 0);
            EXPECT_GE(generation, lastCommitted) << "run " << run << " lost a committed generation";
            // The child was killed before its first commit, so no record may be visible either.
            if (generation == 0)
            {
                EXPECT_FALSE(store.HasKey("record0")) << "run " << run;
                continue;
            }
            for (int record = 0; record < Records; ++record)
                EXPECT_EQ(store.GetString("record" + std::to_string(record)), RecordText(record, generation))
                    << "run " << run << ", record " << record << " is not of generation " << generation;
            // Halves of such small whole numbers are exact in a float, so plain equality is
            // enough.
            EXPECT_EQ(store.GetFloat("half"), static_cast<float>(generation) / 2.0f) << "run " << run;
            // Raises the floor to what was actually found, so a later run may not fall back behind
            // it even if the commit was never reported.
            lastCommitted = generation;
        }
        // Guards against a test that passes because no run ever got as far as a commit.
        EXPECT_GT(lastCommitted, 0);
    }
} // namespace
