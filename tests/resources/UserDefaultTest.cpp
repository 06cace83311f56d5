/*
 * Checks the key-value settings store through whole life cycles: start, set, flush and start again
 * in a temporary directory. Values live in memory until a flush writes them to one file, and a
 * restart is imitated by purging the singleton and fetching it anew. Much of the code plants
 * damaged, oversized or non-regular files at the store's path and checks that the user's data
 * survives, that one error line is logged and that the store still works from memory. An observer
 * test pins the order and text of the reported operations.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../base/TestSupport.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/UserDefault.h"

namespace {

namespace fs = std::filesystem;
using gk::StoreOp;
using gk::UserDefault;
using gk::test::LogCapture;
using gk::test::TempDir;

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, not an error.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UserDefaultTest : public testing::Test {
protected:
    void SetUp() override { startIn(dir.path()); }
    void TearDown() override
    {
        // The store keeps a pointer to an observer that is local to a test and already destroyed
        // by now, so it is cleared before anything else touches the store.
        UserDefault::setObserver(nullptr);
        UserDefault::purge();
    }
    /// A fresh process's view of the store in `directory`.
    UserDefault* startIn(const std::string& directory)
    {
        // The path must be set first: the instance made after the purge loads its file from there.
        // The purge discards unflushed values, as the end of a process would.
        gk::FileUtils::getInstance()->setWritablePath(directory);
        UserDefault::purge();
        return UserDefault::getInstance();
    }
    [[nodiscard]] std::string storeFile() const { return dir.file(UserDefault::kFileName); }
    TempDir dir;
};

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaultsAndSetValuesReadBack)
{
    UserDefault* store = UserDefault::getInstance();
    EXPECT_FALSE(store->getBoolForKey("Ad_Gravity_Bottom"));
    // The same missing key gives both answers, so a read must not store the default it was given.
    EXPECT_TRUE(store->getBoolForKey("Ad_Gravity_Bottom", true));
    EXPECT_EQ(store->getIntegerForKey("n", 5), 5);
    EXPECT_EQ(store->getFloatForKey("Scale_Ratio", 2.5f), 2.5f);
    EXPECT_EQ(store->getFloatForKey("Scale_Ratio"), 0.0f);

    store->setBoolForKey("isAdColonyAdAvailable", true);
    store->setIntegerForKey("n", -3);
    store->setFloatForKey("Scale_Ratio", 0.91f);
    EXPECT_TRUE(store->getBoolForKey("isAdColonyAdAvailable"));
    EXPECT_EQ(store->getIntegerForKey("n"), -3);
    EXPECT_EQ(store->getFloatForKey("Scale_Ratio"), 0.91f);
    store->setBoolForKey("isAdColonyAdAvailable", false);
    // The default is true on purpose: a stored false must win over it and not pass for a missing
    // key.
    EXPECT_FALSE(store->getBoolForKey("isAdColonyAdAvailable", true));
    EXPECT_FALSE(fs::exists(storeFile())) << "nothing is written before a flush";
}

TEST_F(UserDefaultTest, AFlushedStoreIsWhatTheNextRunFindsExactly)
{
    UserDefault* store = UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 0.91f);
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    // The largest 32-bit int, and below a float under the smallest normal one (about 1.18e-38).
    // Together with the exact comparisons they require a text form that loses no bits.
    store->setIntegerForKey("plays", 2147483647);
    store->setFloatForKey("tiny", 1.0e-38f);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->getFilePath(), storeFile());
    store->setIntegerForKey("unsaved", 1);  // set after the flush: lost with the process

    UserDefault* next = startIn(dir.path());
    EXPECT_EQ(next->getFloatForKey("Scale_Ratio"), 0.91f);
    EXPECT_TRUE(next->getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(next->getIntegerForKey("plays"), 2147483647);
    EXPECT_EQ(next->getFloatForKey("tiny"), 1.0e-38f);
    // The pointer from before startIn is dead after its purge, so reads go through the new one.
    EXPECT_EQ(next->getIntegerForKey("unsaved", -1), -1);
}

TEST_F(UserDefaultTest, ACorruptFileIsKeptAsideNeverOverwrittenAndTheStoreStartsEmpty)
{
    const std::string damaged = "<?xml version=\"1.0\"?><plist><dict><key>Scale_Ratio</key>";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store is started.
    std::ofstream(storeFile()) << damaged;
    // Occupies the first set-aside name, which forces the store to look for a free one,
    // ".corrupt.1", rather than overwrite older evidence.
    std::ofstream(storeFile() + ".corrupt") << "an earlier corrupt copy";

    // Must exist before startIn, because the error is logged while the file loads.
    LogCapture log;
    UserDefault* store = startIn(dir.path());
    gk::test::expectOneErrorNaming(log, storeFile());
    EXPECT_EQ(store->getFloatForKey("Scale_Ratio", -1.0f), -1.0f);
    // The damaged file was moved, not copied, so the next flush can't write over the only copy.
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_EQ(readText(storeFile() + ".corrupt"), "an earlier corrupt copy");
    EXPECT_EQ(readText(storeFile() + ".corrupt.1"), damaged);

    // The store works on from empty; the set-aside copies stay untouched.
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(startIn(dir.path())->getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(readText(storeFile() + ".corrupt.1"), damaged);
}

TEST_F(UserDefaultTest, FilesThatAreNotAStoreCountAsCorrupt)
{
    for (const std::string& text :
         {std::string(), std::string("plain text"), std::string("<plist><array><true/></array></plist>")}) {
        std::ofstream(storeFile()) << text;
        LogCapture log;
        UserDefault* store = startIn(dir.path());
        gk::test::expectOneErrorNaming(log, storeFile());
        EXPECT_EQ(store->getIntegerForKey("x", 9), 9);
        EXPECT_FALSE(fs::exists(storeFile()));
        // Frees the ".corrupt" name, so every round starts from the same state and the copies
        // don't pile up.
        fs::remove(storeFile() + ".corrupt");
    }
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheLastGoodFile)
{
    UserDefault* store = UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 1.0f);
    ASSERT_TRUE(store->flush());
    const std::string good = readText(storeFile());

    // The 200 extra keys need well over 64 more bytes, so the new file can't fit under the limit
    // set below.
    for (int i = 0; i < 200; ++i) store->setIntegerForKey("filler" + std::to_string(i), i);
    {
        // Room for the old contents plus a little, so the write fails part of the way through. The
        // inner block ends the limit before the file is read back.
        gk::test::FileSizeLimit limit(good.size() + 64);
        LogCapture log;
        EXPECT_FALSE(store->flush());
        gk::test::expectOneErrorNaming(log, storeFile());
    }
    // The old file is intact byte for byte, so a flush must not truncate it before the new
    // contents are completely written.
    EXPECT_EQ(readText(storeFile()), good);
    EXPECT_EQ(startIn(dir.path())->getFloatForKey("Scale_Ratio"), 1.0f);
}

TEST_F(UserDefaultTest, AWritableDirectoryThatCannotHoldFilesFailsTheFlushWithOneErrorLine)
{
    // A path below a regular file can't be created, whatever the user's rights, so the flush fails
    // even for root.
    std::ofstream(dir.file("plain")) << "a regular file, not a directory";
    UserDefault* store = startIn(dir.file("plain"));
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    // Starts after startIn, so only what the set and the flush log is counted.
    LogCapture log;
    EXPECT_FALSE(store->flush());
    gk::test::expectOneErrorNaming(log, UserDefault::kFileName);
    EXPECT_TRUE(store->getBoolForKey("Ad_Gravity_Bottom"));  // nothing lost in memory either
}

TEST_F(UserDefaultTest, ASettingsPathThatIsNoRegularFileGetsOneErrorLineDefaultsAndIsNeverReplaced)
{
    // A hang (a FIFO without a writer, a device that never ends) fails the test instead of stalling it.
    ::alarm(30);
    // The lambdas below capture nothing, which lets them convert to plain function pointers. The
    // first plants the obstacle and the second tells whether it is still as planted.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        bool (*unchanged)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder",
         [](const std::string& path) {
             fs::create_directory(path);
             // The marker inside shows that the folder was not emptied or replaced by another one.
             std::ofstream(path + "/inside") << "kept";
         },
         [](const std::string& path) { return fs::is_directory(path) && readText(path + "/inside") == "kept"; }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         [](const std::string& path) { return fs::is_fifo(fs::symlink_status(path)); }},
        {"a link to an endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         [](const std::string& path) { return fs::is_symlink(path) && fs::read_symlink(path) == "/dev/zero"; }},
        {"a dangling link", [](const std::string& path) { fs::create_symlink(path + ".gone", path); },
         [](const std::string& path) { return fs::is_symlink(path) && !fs::exists(path); }},
        {"a file too large to be a store",
         [](const std::string& path) {
             std::ofstream(path).put('<');
             // Extends the file with zero bytes to one byte over the limit, the smallest size that
             // has to be refused.
             fs::resize_file(path, UserDefault::kMaxFileBytes + 1);
         },
         [](const std::string& path) { return fs::file_size(path) == UserDefault::kMaxFileBytes + 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so an obstacle can't affect the next case.
        TempDir folder;
        const std::string path = folder.file(UserDefault::kFileName);
        c.make(path);
        // Covers the load and both flushes: one line in all, so the refused flushes must not
        // repeat the complaint.
        LogCapture log;
        UserDefault* store = startIn(folder.path());
        store->setFloatForKey("Scale_Ratio", 1.0f);
        EXPECT_EQ(store->getFloatForKey("Scale_Ratio"), 1.0f);  // runs on in memory
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(store->flush());
        gk::test::expectOneErrorNaming(log, path);
        EXPECT_TRUE(c.unchanged(path));
        // Drops the store before its folder is deleted at the end of this pass.
        UserDefault::purge();
    }
    ::alarm(0);
}

struct StoreRecorder final : gk::UserDefaultObserver {
    std::vector<std::string> seen;
    void onStoreEvent(StoreOp op, const std::string& key, const gk::Value& value) override
    {
        // Joins name, key and value with single spaces. A flush has no key and its value reads as
        // empty, which is why it appears as "flush" with two trailing spaces.
        seen.push_back(std::string(gk::storeOpName(op)) + " " + key + " " + value.asString());
    }
};

TEST_F(UserDefaultTest, EverySetAndFlushIsObservedInOrder)
{
    StoreRecorder recorder;
    UserDefault::setObserver(&recorder);
    UserDefault* store = UserDefault::getInstance();
    // The float 1.0 is reported as "1", without a decimal point.
    store->setFloatForKey("Scale_Ratio", 1.0f);
    store->flush();
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    store->setIntegerForKey("n", 4);
    store->flush();
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"setFloat Scale_Ratio 1", "flush  ", "setBool Ad_Gravity_Bottom true",
                                        "setInt n 4", "flush  "}));
}

}  // namespace
