#pragma once
// Where the game's files live: the read-only asset root and the app's writable directory.
//
// Asset names come from game code and data files, so a name that is absolute or has a ".." component
// is refused: nothing outside may reach beyond the asset or writable directory. Writes are atomic
// (temporary file in the same directory, sync, rename), so a failed write leaves the old file intact.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

/// How reading a file ended (`FileUtils::readRegularFile`).
enum class FileReadStatus {
    Read,  ///< the whole file is in the buffer
    Missing,  ///< nothing at the path
    NotRegular,  ///< a folder, a FIFO, a device (or a link to one): never opened for reading
    TooLarge,  ///< larger than the caller's limit
    Failed,  ///< open or read failed
};

/// What `readRegularFile` found: the status and, unless read, the reason for an error line.
struct FileRead {
    FileReadStatus status = FileReadStatus::Failed;
    std::string reason;
};

/// Told about every file the engine wrote (for the hosts' trace). Not owned.
class FileWriteObserver {
public:
    virtual ~FileWriteObserver() = default;
    /// `path` is relative to the writable directory when the file lies inside it, else the full path.
    virtual void onFileWritten(const std::string& path, size_t bytes) = 0;
};

class FileUtils {
public:
    /// The process-wide instance (the asset root defaults to "assets/", the writable path to "./").
    static FileUtils* getInstance();

    /// Directory asset names are resolved against; a trailing slash is added when missing.
    void setAssetRoot(const std::string& directory);
    /// The asset root, always ending in '/'.
    [[nodiscard]] const std::string& getAssetRoot() const { return m_assetRoot; }

    /// The app's writable directory; a trailing slash is added when missing. Taking it is the app's
    /// start: temporary files that writes of an earlier run left there when it was killed are removed
    /// (see `removeStaleTemporaryFiles`).
    void setWritablePath(const std::string& directory);
    /// The writable directory, always ending in '/'.
    [[nodiscard]] const std::string& getWritablePath() const { return m_writablePath; }

    /// Asset root + `name` (names may contain spaces, "rain sound.mp3"). Returns "" and logs one
    /// error line when `name` is empty, absolute or contains a ".." component.
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    /// Writable directory + `name`, with the same refusal rules as `fullPathForFilename`.
    [[nodiscard]] std::string fullPathInWritableDir(const std::string& name) const;

    /// Where the engine reads `nameOrPath` from: an absolute path (one the engine resolved itself, or a
    /// test's file) as it is, anything else as an asset name (`fullPathForFilename`, with its refusal).
    /// Names read from data files never come here: they go to `fullPathForFilename`.
    [[nodiscard]] std::string resolvePath(const std::string& nameOrPath) const;
    /// True when `path` names a regular file (path rules as `resolvePath`; a refused name is simply
    /// not there, without an error line).
    [[nodiscard]] bool isFileExist(const std::string& path) const;
    /// The whole file (path rules as `resolvePath`). Empty, with one error line naming the file, when
    /// it is missing, not a regular file, larger than `maxBytes` or unreadable.
    [[nodiscard]] std::vector<uint8_t> getFileData(const std::string& path, size_t maxBytes = SIZE_MAX) const;
    /// Reads the regular file at `fullPath` into `out`, if it is one of at most `maxBytes`: a folder, a
    /// FIFO or a device (which could hang or never end) is not opened for reading. Logs nothing.
    static FileRead readRegularFile(const std::string& fullPath, size_t maxBytes, std::vector<uint8_t>& out);

    /// Replaces the file at `fullPath` atomically. False, with one error line naming the file, on any
    /// failure; the old file is then untouched and no temporary file is left behind.
    bool writeFileAtomically(const std::string& fullPath, const uint8_t* data, size_t size);
    bool writeFileAtomically(const std::string& fullPath, const std::vector<uint8_t>& data)
    {
        return writeFileAtomically(fullPath, data.data(), data.size());
    }

    /// Removes the temporary files of `writeFileAtomically` ("NAME.tmp-XXXXXX", regular files only)
    /// in `directory`: left by a process killed while writing, never renamed into place. Returns how
    /// many went; one log line says so when any did.
    static int removeStaleTemporaryFiles(const std::string& directory);

    /// Observer of successful writes (not owned; null for none).
    void setWriteObserver(FileWriteObserver* observer) { m_writeObserver = observer; }

    /// True when `name` is a relative name without ".." components (what `fullPathForFilename` accepts).
    [[nodiscard]] static bool isSafeRelativeName(std::string_view name);

private:
    FileUtils();

    std::string m_assetRoot;
    std::string m_writablePath;
    FileWriteObserver* m_writeObserver = nullptr;
};

}  // namespace gk
