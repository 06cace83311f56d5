/*
 * Checks how file names become paths, which files may be read, and how files are replaced on disk,
 * all against real temporary directories. The fixture points the shared FileUtils instance at a
 * new asset root and writable directory before each test, and clears the write observer
 * afterwards. Most failure tests capture the log as well as the result, because a refused or
 * failed operation must leave one error line. The write tests also count directory entries, which
 * is how a leftover temporary file is noticed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../base/TestSupport.h"
#include "engine/resources/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using gk::FileUtils;
using gk::test::FileSizeLimit;
using gk::test::LogCapture;
using gk::test::TempDir;

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file on
// return. Earlier contents are truncated.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// FileUtils is a single shared instance, so its paths and observer carry over from test to test
// unless they are set again here.
class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override
    {
        files->setAssetRoot(assets.path());
        files->setWritablePath(writable.path());
    }
    // Recorders are locals of the test bodies, so the instance must not keep a pointer to one
    // after its test.
    void TearDown() override { files->setWriteObserver(nullptr); }
    TempDir assets;
    TempDir writable;
    FileUtils* files = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, AssetNamesResolveUnderTheRootAndMayContainSpaces)
{
    // The setters add the closing slash, and resolving a name is then plain joining.
    EXPECT_EQ(files->getAssetRoot(), assets.path() + "/");
    EXPECT_EQ(files->getWritablePath(), writable.path() + "/");
    EXPECT_EQ(files->fullPathForFilename("background sound.mp3"), assets.path() + "/background sound.mp3");
    EXPECT_EQ(files->fullPathForFilename("sub/x.png"), assets.path() + "/sub/x.png");
    EXPECT_EQ(files->fullPathInWritableDir("Image_Save.png"), writable.path() + "/Image_Save.png");

    writeText(assets.file("background sound.mp3"), "ID3");
    EXPECT_TRUE(files->isFileExist("background sound.mp3"));
    // An existence check also takes a full path, although fullPathForFilename refuses names that
    // begin with a slash.
    EXPECT_TRUE(files->isFileExist(assets.file("background sound.mp3")));
    EXPECT_FALSE(files->isFileExist("other.mp3"));
    fs::create_directory(assets.file("folder"));
    EXPECT_FALSE(files->isFileExist("folder"));  // a directory is not a file
    EXPECT_EQ(files->getFileData("background sound.mp3"), (std::vector<uint8_t>{'I', 'D', '3'}));
}

TEST_F(FileUtilsTest, NamesThatWouldEscapeTheAssetOrWritableDirectoryAreRefusedWithOneErrorLine)
{
    // The rule goes by component, not by where the path ends up: sub/../x.png would stay under the
    // root and is still refused. The empty name is refused too.
    for (const char* name : {"/etc/passwd", "..", "../secret", "a/../../b", "a/..", "sub/../x.png", ""}) {
        LogCapture log;
        EXPECT_EQ(files->fullPathForFilename(name), "") << name;
        EXPECT_EQ(log.errors().size(), 1u) << name;
        log.clear();
        EXPECT_EQ(files->fullPathInWritableDir(name), "") << name;
        EXPECT_EQ(log.errors().size(), 1u) << name;
    }
    // A real file one level up stays out of reach through an asset name.
    writeText(writable.file("secret"), "x");
    // Goes up from the asset root and down into the writable directory by name. With both
    // directories under one parent this names a file that exists, so only the name check can keep
    // it out.
    const std::string escape = "../" + fs::path(writable.path()).filename().string() + "/secret";
    LogCapture log;
    EXPECT_FALSE(files->isFileExist(escape));
    EXPECT_TRUE(files->getFileData(escape).empty());
    // The two calls above share this single line, so one of them refuses without logging.
    EXPECT_EQ(log.errors().size(), 1u);
    // Dots that are not a ".." component are ordinary names.
    for (const char* name : {"a..b.png", "..hidden", "x/.../y", "./x.png"}) {
        // Three dots, a leading "./" and dots inside a longer name are all accepted, as no
        // component is exactly "..".
        EXPECT_TRUE(FileUtils::isSafeRelativeName(name)) << name;
        EXPECT_NE(files->fullPathForFilename(name), "") << name;
    }
}

TEST_F(FileUtilsTest, ReadingAMissingFileGivesNothingAndOneErrorLineNamingIt)
{
    LogCapture log;
    EXPECT_TRUE(files->getFileData("missing.plist").empty());
    gk::test::expectOneErrorNaming(log, "missing.plist");
}

TEST_F(FileUtilsTest, OnlyARegularFileWithinTheLimitIsRead)
{
    ::alarm(30);  // a FIFO or device that held the read would fail the test, not stall it
    writeText(writable.file("small"), "12345");
    fs::create_directory(writable.file("folder"));
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so the file
    // type has to be found out without a blocking open.
    ASSERT_EQ(::mkfifo(writable.file("fifo").c_str(), 0644), 0);
    // /dev/zero has no end, so it must be turned away by its type and not by its size.
    fs::create_symlink("/dev/zero", writable.file("zero"));
    fs::create_symlink(writable.file("small"), writable.file("link-to-small"));
    struct Case {
        const char* name;
        size_t limit;
        gk::FileReadStatus status;
        size_t bytes;
    };
    // The limit is inclusive: 5 bytes pass at 5 and are too large at 4. A path that goes through a
    // regular file counts as missing, a link is judged by what it points to, and SIZE_MAX on the
    // device leaves the type check as the only thing that can refuse it.
    const Case cases[] = {
        {"small", 5, gk::FileReadStatus::Read, 5},
        {"link-to-small", 100, gk::FileReadStatus::Read, 5},
        {"small", 4, gk::FileReadStatus::TooLarge, 0},
        {"nothing", 100, gk::FileReadStatus::Missing, 0},
        {"small/below", 100, gk::FileReadStatus::Missing, 0},
        {"folder", 100, gk::FileReadStatus::NotRegular, 0},
        {"fifo", 100, gk::FileReadStatus::NotRegular, 0},
        {"zero", SIZE_MAX, gk::FileReadStatus::NotRegular, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The three old bytes show that the buffer is replaced, not added to: a good read ends at
        // 5 bytes, not 8, and a failed one at 0.
        std::vector<uint8_t> out{1, 2, 3};
        const gk::FileRead read = FileUtils::readRegularFile(writable.file(c.name), c.limit, out);
        EXPECT_EQ(read.status, c.status) << read.reason;
        EXPECT_EQ(out.size(), c.bytes);
        // A reason is given exactly when the read did not succeed.
        EXPECT_EQ(read.reason.empty(), c.status == gk::FileReadStatus::Read);
        EXPECT_TRUE(log.lines.empty()) << "the caller decides what to say";
    }
    LogCapture log;
    EXPECT_TRUE(files->getFileData(writable.file("fifo")).empty());
    gk::test::expectOneErrorNaming(log, "fifo");
    ::alarm(0);
}

TEST_F(FileUtilsTest, TemporaryFilesAKilledWriteLeftAreRemovedWhenTheWritableDirectoryIsTaken)
{
    // The pattern is a name, then ".tmp-", then six letters or digits at the very end.
    const std::vector<std::string> stale = {"UserDefault.xml.tmp-Ab12Cd", "Image_Save.png.tmp-x9Y8z7"};
    // Each name misses the pattern in one way: a suffix too short, text after the suffix, no
    // suffix at all, an underscore among the six characters, and nothing before ".tmp-".
    const std::vector<std::string> kept = {"notes.tmp-abc", "UserDefault.xml.tmp-Ab12Cd.keep", "UserDefault.xml",
                                           "x.tmp-ab_12c", ".tmp-ABCDEF"};
    for (const std::string& name : stale) writeText(writable.file(name), "half a store");
    for (const std::string& name : kept) writeText(writable.file(name), "mine");
    // The directory and the link below have matching names but are not regular files, so the sweep
    // must leave them in place.
    fs::create_directory(writable.file("folder.tmp-ABCDEF"));
    fs::create_symlink(writable.file("UserDefault.xml"), writable.file("link.tmp-ABCDEF"));

    LogCapture log;
    // Taking the directory triggers the sweep even when the path is unchanged. SetUp took it too,
    // but before these files existed.
    files->setWritablePath(writable.path());
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(writable.file(name))) << name;
    for (const std::string& name : kept) EXPECT_EQ(readText(writable.file(name)), "mine") << name;
    EXPECT_TRUE(fs::is_directory(writable.file("folder.tmp-ABCDEF")));
    EXPECT_TRUE(fs::is_symlink(writable.file("link.tmp-ABCDEF")));
    EXPECT_TRUE(log.errors().empty());

    // A real interrupted write: the temporary file of a write that never got to its rename.
    const std::string target = writable.file("UserDefault.xml");
    // mkstemp writes the chosen name over the six X characters in place, so it needs the string's
    // own buffer, and temp then holds the real name. Closing the descriptor leaves an empty file
    // behind, as an interrupted write would.
    std::string temp = target + ".tmp-XXXXXX";
    ::close(::mkstemp(temp.data()));
    // Exactly one, because the earlier stale files are already gone and the kept ones still do not
    // match.
    EXPECT_EQ(FileUtils::removeStaleTemporaryFiles(writable.path()), 1);
    EXPECT_FALSE(fs::exists(temp));
}

// Stores each notification in order with its own copy of the path, so the tests can look at them
// after the write has returned.
struct WriteRecorder final : gk::FileWriteObserver {
    std::vector<std::pair<std::string, size_t>> writes;
    void onFileWritten(const std::string& path, size_t bytes) override { writes.emplace_back(path, bytes); }
};

TEST_F(FileUtilsTest, AnAtomicWriteReplacesTheFileLeavesNoTemporaryAndIsObserved)
{
    WriteRecorder recorder;
    files->setWriteObserver(&recorder);
    const std::string target = files->fullPathInWritableDir("Image_Save.png");
    writeText(target, "old contents");
    const std::string fresh = "new contents, longer than before";
    ASSERT_TRUE(files->writeFileAtomically(target, reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size()));
    EXPECT_EQ(readText(target), fresh);
    // mkstemp creates files that only their owner can read, so a write that goes through such a
    // file has to widen the mode for the result to be readable by others.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read, fs::perms::others_read);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(writable.path())) ++entries;
    // The target is the only entry, so the temporary was renamed over it and not copied and left.
    EXPECT_EQ(entries, 1u);
    ASSERT_EQ(recorder.writes.size(), 1u);
    // For a file in the writable directory the observer gets the name relative to that directory.
    EXPECT_EQ(recorder.writes[0].first, "Image_Save.png");
    EXPECT_EQ(recorder.writes[0].second, fresh.size());

    // Outside the writable directory the observer gets the full path.
    const std::string elsewhere = assets.file("out.bin");
    ASSERT_TRUE(files->writeFileAtomically(elsewhere, std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(recorder.writes.back().first, elsewhere);
}

TEST_F(FileUtilsTest, AFailedWriteKeepsTheOldFileRemovesItsTemporaryAndNamesTheFile)
{
    WriteRecorder recorder;
    files->setWriteObserver(&recorder);
    const std::string target = writable.file("UserDefault.xml");
    writeText(target, "last good");
    const std::vector<uint8_t> big(64 * 1024, 'x');
    {
        // The limit of 1024 bytes is far below the 65536 being written. The inner block keeps it
        // to this one write, so the failures further down have causes of their own.
        FileSizeLimit limit(1024);  // the write stops part-way
        LogCapture log;
        EXPECT_FALSE(files->writeFileAtomically(target, big));
        gk::test::expectOneErrorNaming(log, target);
    }
    EXPECT_EQ(readText(target), "last good");

    // A target that is a directory fails at the rename; a parent that is a regular file fails at once.
    fs::create_directory(writable.file("dir"));
    // This file sits inside the subdirectory, so the count below, which looks at the top level
    // only, does not include it.
    writeText(writable.file("dir/inside"), "x");
    writeText(writable.file("plain"), "I am a file");
    for (const std::string& path : {writable.file("dir"), writable.file("plain/child.png")}) {
        LogCapture log;
        EXPECT_FALSE(files->writeFileAtomically(path, big)) << path;
        gk::test::expectOneErrorNaming(log, path);
    }
    EXPECT_EQ(readText(writable.file("plain")), "I am a file");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(writable.path())) ++entries;
    // The three are UserDefault.xml, dir and plain. A fourth would be the temporary of one of the
    // failed writes.
    EXPECT_EQ(entries, 3u) << "a temporary file was left behind";
    // The observer hears of completed writes only, and all three attempts here failed.
    EXPECT_TRUE(recorder.writes.empty());
}

}  // namespace
