#pragma once
// The persistent key-value store: bools, integers and floats by key, kept in one property-list file,
// "UserDefault.xml", in the writable directory.
//
// `flush` writes the whole store atomically (temporary file, sync, rename), so a failed write never
// loses the last good file. A file that is not a store at start is set aside as
// "UserDefault.xml.corrupt" (or ".corrupt.1", ... when that name is taken) and the store starts
// empty. Only a regular file of at most `kMaxFileBytes` is read: anything else at the path (a
// folder, a FIFO, a link to a device, a huge file) gets one error line, the game runs on defaults in
// memory and no flush replaces it. Nothing the player had is overwritten unseen.

#include <cstddef>
#include <string>

#include "engine/resources/Value.h"

namespace gk {

/// What a store event did (the trace's `store` ops).
enum class StoreOp { SetBool, SetInt, SetFloat, Flush };
/// "setBool", "setInt", "setFloat", "flush".
const char* storeOpName(StoreOp op);

/// Told about every set and flush (for the hosts' trace). Not owned.
class UserDefaultObserver {
public:
    virtual ~UserDefaultObserver() = default;
    /// `value` is the bool, integer or real set; the empty value and key "" for a flush.
    virtual void onStoreEvent(StoreOp op, const std::string& key, const Value& value) = 0;
};

class UserDefault {
public:
    /// The store's file name inside the writable directory.
    static constexpr const char* kFileName = "UserDefault.xml";
    /// The largest store file read (bytes); the game's is a few hundred.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;

    /// The store, loaded from the writable directory the first time it is asked for.
    static UserDefault* getInstance();
    /// Drops the loaded store without writing it; the next `getInstance` loads afresh from the writable
    /// directory set then (for tests and hosts).
    static void purge();
    /// Observer of sets and flushes (not owned; kept across `purge`; null for none).
    static void setObserver(UserDefaultObserver* observer);

    /// The value under `key`, or `defaultValue` when the key is missing.
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;

    /// Sets `key` in memory; `flush` makes it persistent.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);

    /// Writes the store to its file. False, with one error line naming the file, when it cannot.
    bool flush();

    /// Full path of the store's file.
    [[nodiscard]] const std::string& getFilePath() const { return m_path; }

    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    UserDefault();
    void load();
    void notify(StoreOp op, const std::string& key, const Value& value);

    std::string m_path;
    ValueMap m_values;
    bool m_blockedByCorruptFile = false;  // a corrupt file could not be set aside: never overwrite it
};

}  // namespace gk
