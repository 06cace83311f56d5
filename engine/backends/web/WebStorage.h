#pragma once
// The app's writable folder in the browser: a folder of the page's file system kept in IndexedDB, so
// settings survive a reload. What an earlier visit saved is read before the app starts; every file
// written there (the key-value store's flush, a saved picture) is written back once it is complete.
// IndexedDB missing, full or refused costs one console line: the game goes on with what it has in
// memory.

#include <string>

#include "engine/resources/FileUtils.h"

namespace gk::web {

/// Mounts `path` on IndexedDB and reads it; `ready` runs when the folder can be used (at once when
/// IndexedDB cannot). Once a page.
void mountWritableFolder(const char* path, void (*ready)());

/// Writes the folder back to IndexedDB (in the background; a write asked for during one follows it).
void saveWritableFolder();

/// Offers the file at `path` (of the page's file system) to the player as a download named `name`.
void offerDownload(const std::string& path, const std::string& name);

/// Saves the folder after every file written into it (the store tells its observer of a flush before
/// the file is written, so the file's own write is the moment); install with
/// `FileUtils::setWriteObserver`.
class SaveAfterWrite final : public FileWriteObserver {
public:
    void onFileWritten(const std::string& path, size_t bytes) override;
};

}  // namespace gk::web
