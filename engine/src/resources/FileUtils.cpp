#include "engine/resources/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace gk {

namespace {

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
    std::string dir = withTrailingSlash(directory);
    if (dir.front() == '/') return dir;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return dir;
    std::string absolute(cwd);
    if (absolute.back() != '/') absolute.push_back('/');
    if (dir.rfind("./", 0) == 0) dir.erase(0, 2);
    return absolute + dir;
}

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

// Makes the rename itself durable; a failure here does not undo the write, so it is not reported.
void syncDirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils::FileUtils() : m_assetRoot(absoluteDirectory("assets/")), m_writablePath(absoluteDirectory("./")) {}

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

void FileUtils::setAssetRoot(const std::string& directory) { m_assetRoot = absoluteDirectory(directory); }

void FileUtils::setWritablePath(const std::string& directory) { m_writablePath = absoluteDirectory(directory); }

bool FileUtils::isSafeRelativeName(std::string_view name)
{
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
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
    if (!isSafeRelativeName(name)) {
        logError("file \"%s\": refused (asset names must be relative and without \"..\")", name.c_str());
        return {};
    }
    return m_assetRoot + name;
}

std::string FileUtils::fullPathInWritableDir(const std::string& name) const
{
    if (!isSafeRelativeName(name)) {
        logError("file \"%s\": refused (names in the writable directory must be relative and without \"..\")",
                 name.c_str());
        return {};
    }
    return m_writablePath + name;
}

std::string FileUtils::resolve(const std::string& path) const
{
    if (!path.empty() && path.front() == '/') return path;
    return fullPathForFilename(path);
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

std::vector<uint8_t> FileUtils::getFileData(const std::string& path) const
{
    std::vector<uint8_t> data;
    const std::string full = resolve(path);
    if (full.empty()) return data;  // refusal already reported

    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        logError("file \"%s\": cannot open: %s", full.c_str(), std::strerror(errno));
        return data;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        logError("file \"%s\": not a regular file", full.c_str());
        ::close(fd);
        return data;
    }
    data.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const bool failed = n < 0;
            const int error = errno;
            ::close(fd);
            data.clear();
            logError("file \"%s\": read failed: %s", full.c_str(), failed ? std::strerror(error) : "file shrank while reading");
            return data;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return data;
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const uint8_t* data, size_t size)
{
    if (fullPath.empty() || fullPath.back() == '/') {
        logError("file \"%s\": cannot write: not a file name", fullPath.c_str());
        return false;
    }
    // The temporary file sits next to the target so the rename stays within one file system.
    std::string temp = fullPath + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        logError("file \"%s\": cannot write: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    const char* failedStep = nullptr;
    int error = 0;
    if (::fchmod(fd, 0644) != 0) {
        failedStep = "chmod";
    } else if (!writeAll(fd, data, size)) {
        failedStep = "write";
    } else if (::fsync(fd) != 0) {
        failedStep = "sync";
    }
    if (failedStep) error = errno;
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
        logError("file \"%s\": cannot write (%s): %s", fullPath.c_str(), failedStep, std::strerror(error));
        return false;
    }
    syncDirectoryOf(fullPath);

    if (m_writeObserver) {
        const bool inWritable = fullPath.compare(0, m_writablePath.size(), m_writablePath) == 0;
        m_writeObserver->onFileWritten(inWritable ? fullPath.substr(m_writablePath.size()) : fullPath, size);
    }
    return true;
}

}  // namespace gk
