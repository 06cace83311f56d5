#pragma once
// An in-process Java side for hosts and tests: methods are registered by class (slash form), name and
// signature with a C++ handler, and every lookup and call is reported to an observer so a host can
// trace what the game asked of Java. Objects are strings held by the stand-in; each handle it hands
// out is a "local reference" counted until released, so leaks show.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaContract.h"

namespace gk {

/// One lookup or call the stand-in saw.
struct JavaEvent {
    enum class Kind { Lookup, Call };
    Kind kind = Kind::Lookup;
    std::string className;  ///< slash form
    std::string method;
    std::string signature;
    std::vector<std::string> args;  ///< each argument as text: a string's contents, a number, "true"/"false", "null"
    bool found = false;
};

/// Receives the stand-in's events as they happen. Not owned.
class JavaEventObserver {
public:
    virtual ~JavaEventObserver() = default;
    virtual void onJavaEvent(const JavaEvent& event) = 0;
};

class StandInJava final : public JavaBackend {
public:
    /// Runs a registered method: gets the arguments as text, returns the text of the object it returns
    /// (nullopt for null or for void methods).
    using Handler = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    /// An empty Java side: no methods, no events, no references.
    StandInJava();
    ~StandInJava() override;

    /// Makes `className.methodName` with `signature` exist; `handler` may be empty (records only).
    void addMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                   Handler handler = {});
    /// Makes the method `spec` declares exist, answering as a Java side that does its work out of
    /// sight: an object-returning method hands back an object naming the class it returns.
    void addMethod(const JavaMethodSpec& spec);
    /// Removes every registered method (events and references are kept).
    void clearMethods();

    /// Observer of lookups and calls (not owned; null for none).
    void setObserver(JavaEventObserver* observer) { m_observer = observer; }

    /// Every event since construction or the last `clearEvents`, oldest first.
    [[nodiscard]] const std::vector<JavaEvent>& getEvents() const { return m_events; }
    /// Forgets the recorded events.
    void clearEvents() { m_events.clear(); }
    /// False: events go to the observer only and none is kept (a host that runs for hours).
    void setKeepsEvents(bool keeps) { m_keepsEvents = keeps; }

    /// Local references handed out and not yet released (class references, strings, results).
    [[nodiscard]] int getLiveLocalRefs() const { return static_cast<int>(m_objects.size()); }
    /// The text of an object handle handed out by this stand-in ("" for null or unknown handles).
    [[nodiscard]] std::string textOf(JavaObject object) const;

    // The JavaBackend operations; each lookup and call is recorded and reported to the observer.
    JavaMethod getStaticMethod(const char* className, const char* methodName, const char* signature) override;
    void callStaticVoid(const JavaMethod& method, const JavaArg* args, size_t count) override;
    JavaObject callStaticObject(const JavaMethod& method, const JavaArg* args, size_t count) override;
    JavaObject newString(const char* utf8) override;
    void deleteLocalRef(JavaObject object) override;

private:
    struct MethodEntry {
        std::string className;
        std::string method;
        std::string signature;
        Handler handler;
    };
    JavaObject newObject(std::string text);
    std::optional<std::string> invoke(const JavaMethod& method, const JavaArg* args, size_t count);
    void record(JavaEvent event);

    std::vector<MethodEntry> m_methods;  // a lookup hands out an index + 1 as the method id
    std::map<uintptr_t, std::string> m_objects;
    uintptr_t m_nextObject = 1;
    std::vector<JavaEvent> m_events;
    JavaEventObserver* m_observer = nullptr;
    bool m_keepsEvents = true;
};

}  // namespace gk
