/*
 * Keeps typed settings in memory and saves them as one property list in the writable folder. The
 * first getInstance reads the file; getters and setters then work on the map alone, and nothing
 * reaches the disk until flush is called. A damaged file is renamed out of the way so that a fresh
 * one can be written. When the file cannot be read or moved, the store still works in memory, but
 * flush refuses to write.
 */
#include "engine/resources/UserDefault.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Fail.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"

namespace gk {

namespace {

std::unique_ptr<UserDefault>& instanceSlot()
{
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

UserDefaultObserver* g_observer = nullptr;

bool pathExists(const std::string& path)
{
    // lstat looks at the link itself, so a link whose target is gone still counts as existing.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The first of "X.corrupt", "X.corrupt.1", "X.corrupt.2", ... that is not taken, so an earlier
// corrupt copy is never replaced either.
std::string freeCorruptName(const std::string& path)
{
    std::string candidate = path + ".corrupt";
    // With "X.corrupt" and "X.corrupt.1" both present, the loop stops at "X.corrupt.2".
    for (int n = 1; pathExists(candidate) && n < 1000; ++n) candidate = path + ".corrupt." + std::to_string(n);
    return candidate;
}

}  // namespace

const char* storeOpName(StoreOp op)
{
    switch (op) {
    case StoreOp::SetBool:
        return "setBool";
    case StoreOp::SetInt:
        return "setInt";
    case StoreOp::SetFloat:
        return "setFloat";
    case StoreOp::Flush:
        return "flush";
    }
    return "?";
}

UserDefault* UserDefault::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new UserDefault);
        slot->load();
    }
    return slot.get();
}

// Drops the instance without saving: values set since the last flush are lost, and pointers from
// getInstance become invalid. The next getInstance reads the file again.
void UserDefault::purge() { instanceSlot().reset(); }

void UserDefault::setObserver(UserDefaultObserver* observer) { g_observer = observer; }

UserDefault::UserDefault() : m_path(FileUtils::getInstance()->getWritablePath() + kFileName) {}

UserDefault::~UserDefault() = default;

void UserDefault::load()
{
    std::vector<uint8_t> bytes;
    const FileRead read = FileUtils::readRegularFile(m_path, kMaxFileBytes, bytes);
    // A dangling link also reads as missing, so the path is checked a second time; only a path
    // with nothing at it counts as a first run.
    if (read.status == FileReadStatus::Missing && !pathExists(m_path)) return;  // first run: an empty store
    if (read.status != FileReadStatus::Read) {
        // A folder, a FIFO, a device, a dangling link, a huge file: whatever it is, it stays.
        m_blockedByCorruptFile = true;
        GK_ERROR_RETURN(void(), "store \"%s\": cannot read (%s); running on defaults, not saving over it",
                        m_path.c_str(),
                        read.status == FileReadStatus::Missing ? "a dangling link" : read.reason.c_str());
    }

    std::string reason;
    Value root;
    if (bytes.empty()) {
        reason = "file is empty";
    } else if (!PropertyList::parse(bytes.data(), bytes.size(), m_path, root, &reason)) {
        // reason filled in by the parser
    } else if (root.getType() != Value::Type::Map) {
        reason = "the root is not a dictionary";
    }
    if (reason.empty()) {
        // The non-const asValueMap returns the map inside root, so this moves the entries out
        // instead of copying them.
        m_values = std::move(root.asValueMap());
        return;
    }

    // Keep the damaged file where a person can find it; a later flush must not destroy it unseen.
    const std::string aside = freeCorruptName(m_path);
    // Once the rename succeeds the path is free and flush may write there, so the blocking flag
    // stays unset.
    if (::rename(m_path.c_str(), aside.c_str()) == 0) {
        GK_ERROR("store \"%s\": unreadable (%s); kept aside as \"%s\", starting empty", m_path.c_str(), reason.c_str(),
                 aside.c_str());
        return;
    }
    m_blockedByCorruptFile = true;
    GK_ERROR("store \"%s\": unreadable (%s) and cannot be set aside (%s); running on defaults, not saving over it",
             m_path.c_str(), reason.c_str(), std::strerror(errno));
}

void UserDefault::notify(StoreOp op, const std::string& key, const Value& value)
{
    if (g_observer) g_observer->onStoreEvent(op, key, value);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const
{
    auto it = m_values.find(key);
    // The default covers a missing key only. A value of another type is converted: a stored string
    // "yes" gives true, and a stored map gives false whatever the default.
    return it == m_values.end() ? defaultValue : it->second.asBool();
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const
{
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second.asInt();
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const
{
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second.asFloat();
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    m_values[key] = Value(value);
    // Stored before the observer is told, so an observer that reads the key back gets the new
    // value.
    notify(StoreOp::SetBool, key, m_values[key]);
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    m_values[key] = Value(value);
    notify(StoreOp::SetInt, key, m_values[key]);
}

void UserDefault::setFloatForKey(const std::string& key, float value)
{
    m_values[key] = Value(value);
    notify(StoreOp::SetFloat, key, m_values[key]);
}

bool UserDefault::flush()
{
    // Sent before the write and also when the write is refused below, so the event reports a
    // request, not a success.
    notify(StoreOp::Flush, std::string(), Value::null());
    // What is there could not be read: the line at start said it stays, so this says nothing more.
    if (m_blockedByCorruptFile) return false;
    // Writes the whole map each time, from a copy, so the store keeps its values whether or not
    // the write succeeds.
    const std::string text = PropertyList::write(Value(m_values));
    return FileUtils::getInstance()->writeFileAtomically(m_path, reinterpret_cast<const uint8_t*>(text.data()),
                                                         text.size());
}

}  // namespace gk
