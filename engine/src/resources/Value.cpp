/*
 * Holds one value of a changing type: nothing, a bool, an integer, a real, a string, a vector or a
 * map, with the type tag deciding which member counts. Containers are owned through pointers and
 * copied in depth, so two values share no children. The scalar readers convert between types and
 * fall back to zero, false or empty text instead of failing. Const container access leaves the
 * value alone, while non-const access turns it into the requested container.
 */
#include "engine/resources/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/FloatChars.h"

namespace gk {

namespace {

const ValueMap& emptyMap()
{
    static const ValueMap map;
    return map;
}

const ValueVector& emptyVector()
{
    static const ValueVector vector;
    return vector;
}

int clampToInt(double v)
{
    // Tested first because NaN fails both range comparisons and would reach the cast, which is
    // undefined for it and for numbers out of range. Examples: 3.9 gives 3, -3.9 gives -3, and
    // 1e12 gives 2147483647.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // truncates toward zero
}

int clampToInt(long long v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

Value::Value() = default;
Value::Value(bool v) : m_type(Type::Bool), m_bool(v) {}
Value::Value(int v) : m_type(Type::Integer), m_int(v) {}
Value::Value(int64_t v) : m_type(Type::Integer), m_int(v) {}
Value::Value(double v) : m_type(Type::Real), m_real(v) {}
// Widening is exact, so asString shows the float's own rounding: 0.1f becomes 0.10000000149011612.
Value::Value(float v) : m_type(Type::Real), m_real(static_cast<double>(v)) {}
// A null pointer becomes an empty string, since constructing std::string from null is undefined.
Value::Value(const char* v) : m_type(Type::String), m_string(v ? v : "") {}
Value::Value(std::string v) : m_type(Type::String), m_string(std::move(v)) {}
Value::Value(ValueVector v) : m_type(Type::Vector), m_vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : m_type(Type::Map), m_map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : m_type(other.m_type), m_string(std::move(other.m_string)), m_vector(std::move(other.m_vector)),
      m_map(std::move(other.m_map))
{
    // Reads the source's type to pick the scalar, so it must run before that type is reset.
    takeScalar(other);
    // Without this the source would still claim to be a map or vector while its pointer is null,
    // and the next container access would dereference null.
    other.m_type = Type::None;
    other.m_int = 0;
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        Value copy(other);  // `other` may live inside this value's own container
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        Value keep(std::move(*this));  // released after the move, in case `other` lives inside it
        m_type = other.m_type;
        takeScalar(other);
        m_string = std::move(other.m_string);
        m_vector = std::move(other.m_vector);
        m_map = std::move(other.m_map);
        other.m_type = Type::None;
        other.m_int = 0;
    }
    return *this;
}

Value::~Value() = default;

// Releases the children, so references taken earlier from asValueMap or asValueVector become
// invalid.
void Value::clear()
{
    m_type = Type::None;
    m_int = 0;
    m_string.clear();
    m_vector.reset();
    m_map.reset();
}

// Copies only the scalar that the source's type names; the other types get a zero integer.
void Value::takeScalar(const Value& other)
{
    switch (other.m_type) {
    case Type::Bool:
        m_bool = other.m_bool;
        break;
    case Type::Real:
        m_real = other.m_real;
        break;
    case Type::Integer:
        m_int = other.m_int;
        break;
    default:
        m_int = 0;
        break;
    }
}

void Value::copyFrom(const Value& other)
{
    m_type = other.m_type;
    takeScalar(other);
    m_string = other.m_string;
    // Copying the vector copies each element through this same code, so nested containers are
    // duplicated all the way down.
    m_vector = other.m_vector ? std::make_unique<ValueVector>(*other.m_vector) : nullptr;
    m_map = other.m_map ? std::make_unique<ValueMap>(*other.m_map) : nullptr;
}

double Value::asDouble() const
{
    switch (m_type) {
    case Type::Bool:
        return m_bool ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(m_int);
    case Type::Real:
        return m_real;
    case Type::String:
        // Reads the leading number and ignores the rest: "12.5px" gives 12.5 and "abc" gives 0.
        return std::strtod(m_string.c_str(), nullptr);  // exactly what atof does
    default:
        return 0.0;
    }
}

int Value::asInt() const
{
    switch (m_type) {
    case Type::Bool:
        return m_bool ? 1 : 0;
    case Type::Integer:
        return clampToInt(static_cast<long long>(m_int));
    case Type::Real:
        return clampToInt(m_real);
    case Type::String:
        // Stops at the first character that is not a digit, so "12.7" gives 12. Large numbers
        // saturate in strtoll and are then clamped: "9999999999" gives 2147483647.
        return clampToInt(std::strtoll(m_string.c_str(), nullptr, 10));  // atoi without its overflow
    default:
        return 0;
    }
}

bool Value::asBool() const
{
    switch (m_type) {
    case Type::Bool:
        return m_bool;
    case Type::Integer:
        return m_int != 0;
    case Type::Real:
        return m_real != 0.0;
    case Type::String:
        // Only these four spellings count as true words. Other text is read as a number, so "2" is
        // true while "True" is false.
        if (m_string == "true" || m_string == "TRUE" || m_string == "yes" || m_string == "YES") return true;
        return std::strtod(m_string.c_str(), nullptr) != 0.0;
    default:
        return false;
    }
}

std::string Value::asString() const
{
    char buffer[64];
    switch (m_type) {
    case Type::Bool:
        return m_bool ? "true" : "false";
    case Type::Integer: {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the buffer
        // cannot run out and the error code needs no check.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, m_int);
        return std::string(buffer, result.ptr);
    }
    case Type::Real: {
        // Shortest text that reads back as the same double.
        auto result = gk::toChars(buffer, buffer + sizeof buffer, m_real);
        return std::string(buffer, result.ptr);
    }
    case Type::String:
        return m_string;
    default:
        return {};
    }
}

const ValueMap& Value::asValueMap() const { return m_type == Type::Map ? *m_map : emptyMap(); }

const ValueVector& Value::asValueVector() const { return m_type == Type::Vector ? *m_vector : emptyVector(); }

// Destructive on a type mismatch: calling this on a string value discards the text and leaves an
// empty map. Use a const reference to look without changing.
ValueMap& Value::asValueMap()
{
    if (m_type != Type::Map) {
        clear();
        m_type = Type::Map;
        m_map = std::make_unique<ValueMap>();
    }
    return *m_map;
}

ValueVector& Value::asValueVector()
{
    if (m_type != Type::Vector) {
        clear();
        m_type = Type::Vector;
        m_vector = std::make_unique<ValueVector>();
    }
    return *m_vector;
}

const Value& Value::operator[](const std::string& key) const
{
    // A value that is not a map answers with the shared null, so chained lookups such as
    // v["a"]["b"] work even when "a" is missing.
    if (m_type != Type::Map) return null();
    return valueForKey(*m_map, key);
}

bool Value::operator==(const Value& other) const
{
    // No conversion between types: integer 1 and real 1.0 are unequal, though both read as 1
    // through asInt.
    if (m_type != other.m_type) return false;
    switch (m_type) {
    case Type::None:
        return true;
    case Type::Bool:
        return m_bool == other.m_bool;
    case Type::Integer:
        return m_int == other.m_int;
    case Type::Real:
        return m_real == other.m_real;
    case Type::String:
        return m_string == other.m_string;
    case Type::Vector:
        return *m_vector == *other.m_vector;
    case Type::Map:
        return *m_map == *other.m_map;
    }
    return false;
}

const Value& Value::null()
{
    // One shared object for the whole program, so a returned reference stays valid after the map
    // that was searched is gone.
    static const Value empty;
    return empty;
}

const Value& valueForKey(const ValueMap& map, const std::string& key)
{
    auto it = map.find(key);
    return it == map.end() ? Value::null() : it->second;
}

}  // namespace gk
