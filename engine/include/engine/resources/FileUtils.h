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

    /// The app's writable directory; a trailing slash is added when missing.
    void setWritablePath(const std::string& directory);
    /// The writable directory, always ending in '/'.
    [[nodiscard]] const std::string& getWritablePath() const { return m_writablePath; }

    /// Asset root + `name` (names may contain spaces, "background sound.mp3"). Returns "" and logs one
    /// error line when `name` is empty, absolute or contains a ".." component.
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    /// Writable directory + `name`, with the same refusal rules as `fullPathForFilename`.
    [[nodiscard]] std::string fullPathInWritableDir(const std::string& name) const;

    /// True when `path` names a regular file. An absolute path is taken as is (the engine's own resolved
    /// paths); anything else is an asset name resolved with `fullPathForFilename`.
    [[nodiscard]] bool isFileExist(const std::string& path) const;
    /// The whole file (path rules as `isFileExist`). Empty, with one error line naming the file, when it
    /// is missing or unreadable.
    [[nodiscard]] std::vector<uint8_t> getFileData(const std::string& path) const;

    /// Replaces the file at `fullPath` atomically. False, with one error line naming the file, on any
    /// failure; the old file is then untouched and no temporary file is left behind.
    bool writeFileAtomically(const std::string& fullPath, const uint8_t* data, size_t size);
    bool writeFileAtomically(const std::string& fullPath, const std::vector<uint8_t>& data)
    {
        return writeFileAtomically(fullPath, data.data(), data.size());
    }

    /// Observer of successful writes (not owned; null for none).
    void setWriteObserver(FileWriteObserver* observer) { m_writeObserver = observer; }

    /// True when `name` is a relative name without ".." components (what `fullPathForFilename` accepts).
    [[nodiscard]] static bool isSafeRelativeName(std::string_view name);

private:
    FileUtils();
    [[nodiscard]] std::string resolve(const std::string& path) const;

    std::string m_assetRoot;
    std::string m_writablePath;
    FileWriteObserver* m_writeObserver = nullptr;
};

}  // namespace gk
