/*
 * Checks how FileUtils turns names into paths under an asset root and a writable directory, and
 * how its atomic writes behave when they succeed and when they fail. The tests share one FileUtils
 * singleton, so the fixture points it at fresh temporary directories before each test and detaches
 * the write observer afterwards. Files are prepared and read back with plain streams, so the
 * results don't depend on the code under test. Failures are judged by captured error lines and by
 * what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/TestSupport.h"
#include "engine/resources/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using gk::FileUtils;
using gk::test::LogCapture;
using gk::test::FileSizeLimit;
using gk::test::TempDir;

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller's next line.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override
    {
        files->setAssetRoot(assets.path());
        files->setWritablePath(writable.path());
    }
    // Recorders are locals of a test body and are gone by now, while the singleton lives on and
    // would keep a dangling pointer.
    void TearDown() override { files->setWriteObserver(nullptr); }
    TempDir assets;
    TempDir writable;
    FileUtils* files = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, AssetNamesResolveUnderTheRootAndMayContainSpaces)
{
    // The directories were set without a closing slash and read back with one.
    EXPECT_EQ(files->getAssetRoot(), assets.path() + "/");
    EXPECT_EQ(files->getWritablePath(), writable.path() + "/");
    EXPECT_EQ(files->fullPathForFilename("background sound.mp3"), assets.path() + "/background sound.mp3");
    EXPECT_EQ(files->fullPathForFilename("sub/x.png"), assets.path() + "/sub/x.png");
    EXPECT_EQ(files->fullPathInWritableDir("Image_Save.png"), writable.path() + "/Image_Save.png");

    writeText(assets.file("background sound.mp3"), "ID3");
    EXPECT_TRUE(files->isFileExist("background sound.mp3"));
    EXPECT_TRUE(files->isFileExist(assets.file("background sound.mp3")));
    EXPECT_FALSE(files->isFileExist("other.mp3"));
    fs::create_directory(assets.file("folder"));
    EXPECT_FALSE(files->isFileExist("folder"));  // a directory is not a file
    EXPECT_EQ(files->getFileData("background sound.mp3"), (std::vector<uint8_t>{'I', 'D', '3'}));
}

TEST_F(FileUtilsTest, NamesThatWouldEscapeTheAssetOrWritableDirectoryAreRefusedWithOneErrorLine)
{
    // The rule looks at components, not at where the path ends up: "sub/../x.png" would stay
    // inside the directory and is refused all the same. The empty name is refused too.
    for (const char* name : {"/etc/passwd", "..", "../secret", "a/../../b", "a/..", "sub/../x.png", ""}) {
        LogCapture log;
        EXPECT_EQ(files->fullPathForFilename(name), "") << name;
        EXPECT_EQ(log.errors().size(), 1u) << name;
        // Without this the second count would include the line from the first call.
        log.clear();
        EXPECT_EQ(files->fullPathInWritableDir(name), "") << name;
        EXPECT_EQ(log.errors().size(), 1u) << name;
    }
    // A real file one level up stays out of reach through an asset name.
    writeText(writable.file("secret"), "x");
    const std::string escape = "../" + fs::path(writable.path()).filename().string() + "/secret";
    LogCapture log;
    EXPECT_FALSE(files->isFileExist(escape));
    EXPECT_TRUE(files->getFileData(escape).empty());
    // One capture spans both calls, so the existence check and the read may log only one line
    // between them.
    EXPECT_EQ(log.errors().size(), 1u);
    // Dots that are not a ".." component are ordinary names.
    for (const char* name : {"a..b.png", "..hidden", "x/.../y", "./x.png"}) {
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
    // A rename keeps the mode of the temporary, so one created readable by its owner alone would
    // fail here.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read, fs::perms::others_read);
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(writable.path())) ++entries;
    EXPECT_EQ(entries, 1u);
    ASSERT_EQ(recorder.writes.size(), 1u);
    // Inside the writable directory the observer gets the name relative to it, not the full target
    // path.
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
        // The data is 65536 bytes, so a limit of 1024 lets the write begin but not finish.
        FileSizeLimit limit(1024);  // the write stops part-way
        LogCapture log;
        EXPECT_FALSE(files->writeFileAtomically(target, big));
        gk::test::expectOneErrorNaming(log, target);
    }
    EXPECT_EQ(readText(target), "last good");

    // A target that is a directory fails at the rename; a parent that is a regular file fails at once.
    fs::create_directory(writable.file("dir"));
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
    // The three are UserDefault.xml, dir and plain; the iterator doesn't descend, so dir/inside
    // isn't counted.
    EXPECT_EQ(entries, 3u) << "a temporary file was left behind";
    // The observer hears of completed writes only; none of the three failures above may reach it.
    EXPECT_TRUE(recorder.writes.empty());
}

}  // namespace
