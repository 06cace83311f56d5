/*
 * Imitates the Java side in memory, with a table of registered methods and a map from handles to
 * the text of each object. A lookup turns class, name and signature into a method id; a call uses
 * that id to find the entry, writes its arguments as text, reports the event and then runs the
 * handler. Class references, strings and results all come from one handle counter and stay in the
 * map until deleteLocalRef removes them.
 */
#include "recording/StandInJava.h"

#include <cstdio>

namespace gk {

namespace {

uintptr_t handleValue(JavaObject object) { return reinterpret_cast<uintptr_t>(object); }

}  // namespace

StandInJava::StandInJava() = default;
StandInJava::~StandInJava() = default;

// Registering the same class, name and signature again replaces the handler in place, so the entry
// keeps its index and ids already handed out still reach it.
void StandInJava::addMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                            Handler handler)
{
    for (auto& entry : m_methods) {
        if (entry.className == className && entry.method == methodName && entry.signature == signature) {
            entry.handler = std::move(handler);
            return;
        }
    }
    m_methods.push_back({className, methodName, signature, std::move(handler)});
}

void StandInJava::addMethod(const JavaMethodSpec& spec)
{
    // Stays empty for a method that returns no object, so its calls are recorded and yield
    // nothing.
    Handler handler;
    if (returnsObject(spec)) {
        // "()Lcom/example/Main;" returns a com/example/Main: the object's text is that class.
        const std::string signature = spec.signature;
        const size_t start = signature.find(')') + 1;
        std::string returned = signature.substr(start);
        // Strips the leading L and the closing semicolon; another form, such as the array type
        // "[I", is kept as it stands.
        if (returned.size() > 2 && returned.front() == 'L' && returned.back() == ';') {
            returned = returned.substr(1, returned.size() - 2);
        }
        handler = [returned](const std::vector<std::string>&) -> std::optional<std::string> { return returned; };
    }
    addMethod(spec.className, spec.method, spec.signature, std::move(handler));
}

void StandInJava::clearMethods() { m_methods.clear(); }

std::string StandInJava::textOf(JavaObject object) const
{
    auto it = m_objects.find(handleValue(object));
    return it == m_objects.end() ? std::string() : it->second;
}

JavaObject StandInJava::newObject(std::string text)
{
    // Counting starts at 1, so a handle is not null, and numbers are not reused: a released handle
    // does not come to mean a newer object.
    const uintptr_t handle = m_nextObject++;
    m_objects.emplace(handle, std::move(text));
    return reinterpret_cast<JavaObject>(handle);
}

void StandInJava::record(JavaEvent event)
{
    // The observer goes first because storing the event moves its contents away.
    if (m_observer) m_observer->onJavaEvent(event);
    if (m_keepsEvents) m_events.push_back(std::move(event));
}

// A failed lookup is recorded too, with `found` false, and creates no class reference. On success
// the caller has one reference to release.
JavaMethod StandInJava::getStaticMethod(const char* className, const char* methodName, const char* signature)
{
    JavaMethod result;
    for (size_t i = 0; i < m_methods.size(); ++i) {
        const MethodEntry& entry = m_methods[i];
        if (entry.className == className && entry.method == methodName && entry.signature == signature) {
            result.found = true;
            // Like FindClass, the lookup hands the caller a local reference to the class.
            result.classRef = newObject("class " + entry.className);
            // The index is shifted by one so that the first entry's id is not null; entry 0 gets
            // id 1, and `invoke` subtracts it again.
            result.methodId = reinterpret_cast<void*>(i + 1);
            result.env = this;
            break;
        }
    }
    JavaEvent event;
    event.kind = JavaEvent::Kind::Lookup;
    event.className = className;
    event.method = methodName;
    event.signature = signature;
    event.found = result.found;
    record(std::move(event));
    return result;
}

// Shared path of both call operations. The result is empty for an unknown method, for one without
// a handler, and when the handler itself returns nothing.
std::optional<std::string> StandInJava::invoke(const JavaMethod& method, const JavaArg* args, size_t count)
{
    const auto index = reinterpret_cast<uintptr_t>(method.methodId);
    // Accepts only an id from a successful lookup on this object that still falls inside the
    // table; after clearMethods empties it, older ids fail here.
    const bool known = method.found && method.env == this && index >= 1 && index <= m_methods.size();

    JavaEvent event;
    event.kind = JavaEvent::Kind::Call;
    event.found = known;
    if (known) {
        const MethodEntry& entry = m_methods[index - 1];
        event.className = entry.className;
        event.method = entry.method;
        event.signature = entry.signature;
    }
    event.args.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const JavaArg& arg = args[i];
        char number[64];
        switch (arg.kind) {
        case JavaArg::Kind::Object:
            // A null object is written as "null", while a handle missing from the map gives an
            // empty text.
            event.args.push_back(arg.object ? textOf(arg.object) : std::string("null"));
            break;
        case JavaArg::Kind::Int:
            std::snprintf(number, sizeof number, "%d", arg.i);
            event.args.emplace_back(number);
            break;
        case JavaArg::Kind::Long:
            std::snprintf(number, sizeof number, "%lld", static_cast<long long>(arg.j));
            event.args.emplace_back(number);
            break;
        case JavaArg::Kind::Float:
            // Nine significant digits are enough to recover a float exactly, as 17 are for a
            // double below.
            std::snprintf(number, sizeof number, "%.9g", static_cast<double>(arg.f));
            event.args.emplace_back(number);
            break;
        case JavaArg::Kind::Double:
            std::snprintf(number, sizeof number, "%.17g", arg.d);
            event.args.emplace_back(number);
            break;
        case JavaArg::Kind::Bool:
            event.args.emplace_back(arg.z ? "true" : "false");
            break;
        }
    }
    // Taken before `event` is moved into `record`, since the handler needs the arguments
    // afterwards.
    std::vector<std::string> argsCopy = event.args;
    record(std::move(event));
    if (!known) return std::nullopt;
    // Copy the handler: it may register or clear methods while it runs.
    Handler handler = m_methods[index - 1].handler;
    if (!handler) return std::nullopt;
    return handler(argsCopy);
}

void StandInJava::callStaticVoid(const JavaMethod& method, const JavaArg* args, size_t count)
{
    // A text returned by the handler is dropped here without becoming an object, so a void call
    // leaves no reference behind.
    invoke(method, args, count);
}

JavaObject StandInJava::callStaticObject(const JavaMethod& method, const JavaArg* args, size_t count)
{
    std::optional<std::string> result = invoke(method, args, count);
    // Without a result no handle is made; an empty text, by contrast, is an object and gets one.
    if (!result) return nullptr;
    return newObject(std::move(*result));
}

// Each call makes a new handle, even for equal texts, and a null pointer is taken as the empty
// text.
JavaObject StandInJava::newString(const char* utf8) { return newObject(utf8 ? utf8 : ""); }

// Null or an already released handle matches no entry, so erasing it has no effect.
void StandInJava::deleteLocalRef(JavaObject object) { m_objects.erase(handleValue(object)); }

}  // namespace gk
