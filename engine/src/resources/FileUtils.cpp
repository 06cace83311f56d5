/*
 * Turns asset names into absolute paths, reads whole regular files into memory and replaces files
 * atomically. Two roots, one for assets and one for writable data, are stored absolute with a
 * trailing slash, so a checked relative name can simply be appended. Reads go from resolvePath to
 * readRegularFile, which reports a status that getFileData turns into an error line. Writes go
 * through a temporary sibling file that is synced and renamed over the target. setWritablePath
 * sweeps up temporary files that an interrupted write left in that directory.
 */
#include "engine/resources/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Fail.h"
#include "engine/base/Log.h"

namespace gk {

namespace {

// Gives a form that a file name can be appended to directly: "saves" becomes "saves/", "saves/"
// stays as it is, and an empty string becomes "./" rather than "/", which would mean the file
// system root.
std::string withTrailingSlash(const std::string& directory)
{
    if (directory.empty()) return "./";
    if (directory.back() == '/') return directory;
    std::string withSlash;
    withSlash.reserve(directory.size() + 1);
    withSlash.append(directory).append(1, '/');
    return withSlash;
}

// Roots are kept absolute: a full path handed back to the loaders must never be taken for an asset
// name again (a relative root would be prefixed twice), and a later chdir must not move the files.
std::string absoluteDirectory(const std::string& directory)
{
    // The result is never empty, so front() on the next line is valid even for an empty argument.
    std::string dir = withTrailingSlash(directory);
    if (dir.front() == '/') return dir;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return dir;
    std::string absolute(cwd);
    if (absolute.back() != '/') absolute.push_back('/');
    // Drops the leading "./" so it does not end up in the middle of the path. With the working
    // directory "/home/app", "./" becomes "/home/app/" and "assets/" becomes "/home/app/assets/".
    if (dir.rfind("./", 0) == 0) dir.erase(0, 2);
    return absolute + dir;
}

// A single write may accept fewer bytes than asked, so the loop advances by what was taken until
// nothing is left. An interrupted call is repeated. On failure errno is left as write set it, and
// writeFileAtomically reads it for its message.
bool writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The suffix mkostemp fills in: ".tmp-" and six letters or digits.
constexpr std::string_view kTempMarker = ".tmp-";
constexpr size_t kTempRandomChars = 6;

// Recognises the names writeFileAtomically builds, such as "save.plist.tmp-a1B2c3". The marker and
// random part take 11 characters, and the name must be longer than that because a target name
// comes first: ".tmp-a1B2c3" alone does not match. The sweep deletes what matches, so this must
// stay in step with the suffix used for writing.
bool isTemporaryName(std::string_view name)
{
    if (name.size() <= kTempMarker.size() + kTempRandomChars) return false;
    const std::string_view tail = name.substr(name.size() - kTempMarker.size() - kTempRandomChars);
    if (tail.substr(0, kTempMarker.size()) != kTempMarker) return false;
    for (char c : tail.substr(kTempMarker.size())) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

// Closes a descriptor when the reader returns, whichever way.
struct ClosedAtExit {
    explicit ClosedAtExit(int descriptor) : fd(descriptor) {}
    ~ClosedAtExit() { ::close(fd); }
    // A copy would close the same descriptor number twice, and by the second time that number
    // could belong to another file.
    ClosedAtExit(const ClosedAtExit&) = delete;
    ClosedAtExit& operator=(const ClosedAtExit&) = delete;
    int fd;
};

// Makes the rename itself durable; a failure here does not undo the write, so it is not reported.
void syncDirectoryOf(const std::string& path)
{
    // The slash is kept in the directory name, so "/a.txt" gives "/" and not an empty string. A
    // path without a slash lies in the current directory.
    const size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// The default roots depend on the working directory when the object is built, which getInstance
// does on its first call. No sweep for temporary files happens here; only setWritablePath does
// that.
FileUtils::FileUtils() : m_assetRoot(absoluteDirectory("assets/")), m_writablePath(absoluteDirectory("./")) {}

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

void FileUtils::setAssetRoot(const std::string& directory) { m_assetRoot = absoluteDirectory(directory); }

void FileUtils::setWritablePath(const std::string& directory)
{
    m_writablePath = absoluteDirectory(directory);
    // The sweep goes by name and cannot tell a leftover from a temporary file still being written,
    // so set the path while no write into that directory is running.
    removeStaleTemporaryFiles(m_writablePath);
}

// Checks the text only and never looks at the disk. A component is refused when it is exactly
// "..", so "a/../b" fails while "a..b" passes. A NUL byte is refused because the system calls take
// C strings and would see only the part before it.
bool FileUtils::isSafeRelativeName(std::string_view name)
{
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes size() itself so the piece after a final slash is looked at too. For "a/"
    // the passes see "a" and then an empty piece at position 2, and the loop ends with start at 3.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (!isSafeRelativeName(name))
        GK_ERROR_RETURN({}, "file \"%s\": refused (asset names must be relative and without \"..\")", name.c_str());
    return m_assetRoot + name;
}

std::string FileUtils::fullPathInWritableDir(const std::string& name) const
{
    if (!isSafeRelativeName(name)) {
        GK_ERROR_RETURN({},
                        "file \"%s\": refused (names in the writable directory must be relative and without \"..\")",
                        name.c_str());
    }
    return m_writablePath + name;
}

// Absolute paths pass through unchecked, which lets a path returned by fullPathForFilename be used
// again. Everything else, an empty name included, goes through the name check and yields an empty
// string when refused.
std::string FileUtils::resolvePath(const std::string& nameOrPath) const
{
    if (!nameOrPath.empty() && nameOrPath.front() == '/') return nameOrPath;
    return fullPathForFilename(nameOrPath);
}

bool FileUtils::isFileExist(const std::string& path) const
{
    // Asked before loading optional files: a refused name is simply "not there", without an error line.
    if (path.empty()) return false;
    const std::string full = path.front() == '/' ? path : (isSafeRelativeName(path) ? m_assetRoot + path : "");
    if (full.empty()) return false;
    struct stat info {};
    return ::stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The out vector holds data only when the status is Read; on every other return it is empty. An
// empty file also gives Read with an empty vector, so callers must use the status to tell the two
// apart. Nothing is logged here.
FileRead FileUtils::readRegularFile(const std::string& fullPath, size_t maxBytes, std::vector<uint8_t>& out)
{
    out.clear();
    struct stat info {};
    if (::stat(fullPath.c_str(), &info) != 0) {
        // ENOTDIR means that something used as a folder in the path is a file, so the wanted file
        // cannot exist there either.
        if (errno == ENOENT || errno == ENOTDIR) return {FileReadStatus::Missing, "no such file"};
        return {FileReadStatus::Failed, std::string("cannot open: ") + std::strerror(errno)};
    }
    // Checked before opening: opening a FIFO waits for a writer, reading a device may never end.
    if (!S_ISREG(info.st_mode)) return {FileReadStatus::NotRegular, "not a regular file"};
    // Non-blocking, so a FIFO swapped in after the check cannot hold the open either.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {FileReadStatus::Failed, std::string("cannot open: ") + std::strerror(errno)};
    const ClosedAtExit closer{fd};
    // The path may name another file by the time it is opened. Asking the descriptor again makes
    // both the type and the size below belong to the file that is really being read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return {FileReadStatus::NotRegular, "not a regular file"};
    // Compared before the resize, so an oversized file costs no allocation.
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        return {FileReadStatus::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes"};
    }
    out.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    // Reads exactly the size fstat gave. Bytes appended meanwhile are left out, while an early end
    // of file (n is 0) counts as a failure rather than returning a partly filled buffer.
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why =
                n < 0 ? std::string("read failed: ") + std::strerror(errno) : "read failed: file shrank while reading";
            out.clear();
            return {FileReadStatus::Failed, why};
        }
        got += static_cast<size_t>(n);
    }
    return {FileReadStatus::Read, {}};
}

// An empty result can mean a refused name, a failed read or a file of zero bytes. Only the first
// two log an error, so callers that care about an empty file ask isFileExist afterwards.
std::vector<uint8_t> FileUtils::getFileData(const std::string& path, size_t maxBytes) const
{
    std::vector<uint8_t> data;
    const std::string full = resolvePath(path);
    if (full.empty()) return data;  // refusal already reported
    const FileRead read = readRegularFile(full, maxBytes, data);
    if (read.status != FileReadStatus::Read) GK_ERROR("file \"%s\": %s", full.c_str(), read.reason.c_str());
    return data;
}

int FileUtils::removeStaleTemporaryFiles(const std::string& directory)
{
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return 0;  // nothing there yet: nothing left over either
    const std::string prefix = withTrailingSlash(directory);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        const std::string path = prefix + entry->d_name;
        struct stat info {};
        // lstat: a link or folder of that name is not ours.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    if (removed > 0)
        log("files: removed %d temporary file(s) an interrupted write left in \"%s\"", removed, prefix.c_str());
    return removed;
}

// Readers of the target see either the old content or the complete new one, because the data is
// written and synced under another name before the rename. If any step up to the rename fails, the
// temporary file is removed and the target stays as it was.
bool FileUtils::writeFileAtomically(const std::string& fullPath, const uint8_t* data, size_t size)
{
    if (fullPath.empty() || fullPath.back() == '/')
        GK_ERROR_RETURN(false, "file \"%s\": cannot write: not a file name", fullPath.c_str());
    // The temporary file sits next to the target so the rename stays within one file system.
    std::string temp = fullPath;
    // mkostemp needs the name to end in six X characters and overwrites them in place, so temp
    // holds the real name afterwards. "save.plist" first becomes "save.plist.tmp-XXXXXX".
    temp.append(kTempMarker).append(kTempRandomChars, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) GK_ERROR_RETURN(false, "file \"%s\": cannot write: %s", fullPath.c_str(), std::strerror(errno));
    const char* failedStep = nullptr;
    int error = 0;
    // mkostemp creates files readable by their owner only, and the rename would carry that mode
    // over to the target.
    if (::fchmod(fd, 0644) != 0) {
        failedStep = "chmod";
    } else if (!writeAll(fd, data, size)) {
        failedStep = "write";
    } else if (::fsync(fd) != 0) {
        failedStep = "sync";
    }
    // Saved at once, because the close and unlink below may change errno before the message is
    // built.
    if (failedStep) error = errno;
    // The descriptor is closed on every path, but a close error is recorded only when no earlier
    // step failed, so the message names the first cause.
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
        error = errno;
    }
    if (!failedStep && ::rename(temp.c_str(), fullPath.c_str()) != 0) {
        failedStep = "rename";
        error = errno;
    }
    if (failedStep) {
        ::unlink(temp.c_str());
        GK_ERROR_RETURN(false, "file \"%s\": cannot write (%s): %s", fullPath.c_str(), failedStep,
                        std::strerror(error));
    }
    syncDirectoryOf(fullPath);

    if (m_writeObserver) {
        // The root ends in a slash, so "/data/save/" does not match "/data/saved.txt". For a file
        // inside, the observer gets the name relative to the root: "/data/save/a/b.txt" is passed
        // as "a/b.txt". It is called only after a successful rename.
        const bool inWritable = fullPath.compare(0, m_writablePath.size(), m_writablePath) == 0;
        m_writeObserver->onFileWritten(inWritable ? fullPath.substr(m_writablePath.size()) : fullPath, size);
    }
    return true;
}

}  // namespace gk
