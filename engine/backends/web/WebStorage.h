#pragma once
// The app's writable folder in the browser: a folder of the page's file system kept in IndexedDB, so
// settings survive a reload. What an earlier visit saved is read before the app starts; every flush
// of the key-value store is written back. IndexedDB missing, full or refused costs one console line:
// the game goes on with what it has in memory.

#include "engine/resources/UserDefault.h"

namespace gk::web {

/// Mounts `path` on IndexedDB and reads it; `ready` runs when the folder can be used (at once when
/// IndexedDB cannot). Once a page.
void mountWritableFolder(const char* path, void (*ready)());

/// Writes the folder back to IndexedDB (in the background; a write asked for during one follows it).
void saveWritableFolder();

/// Offers the file at `path` (of the page's file system) to the player as a download named `name`.
void offerDownload(const std::string& path, const std::string& name);

/// Saves the folder after every flush of the store; install with `UserDefault::setObserver`.
class SaveAfterFlush final : public UserDefaultObserver {
public:
    void onStoreEvent(StoreOp op, const std::string& key, const Value& value) override;
};

}  // namespace gk::web
