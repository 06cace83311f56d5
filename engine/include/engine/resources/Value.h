#pragma once
// A property-list value: nothing, a bool, an integer, a real, a string, an array or a dictionary.
//
// Conversions never fail: a string converts to a number the way C's atof/atoi do ("12abc" -> 12,
// "" -> 0), and looking up a key that is missing (or indexing something that is not a dictionary)
// gives the empty value, which reads as 0, false, "" and an empty container.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gk {

class Value;
/// A dictionary, keys in sorted order.
using ValueMap = std::map<std::string, Value>;
/// An array.
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type : uint8_t { None, Bool, Integer, Real, String, Vector, Map };

    /// The empty value; the others hold what they are given (containers by value, deep-copied on copy).
    Value();
    Value(bool v);
    Value(int v);
    Value(int64_t v);
    Value(double v);
    Value(float v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// What the value holds.
    [[nodiscard]] Type getType() const { return m_type; }
    /// True for the empty value (what a missing key reads as).
    [[nodiscard]] bool isNull() const { return m_type == Type::None; }

    /// Numbers as they are; strings like atof; bools as 1/0; anything else 0.
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] float asFloat() const { return static_cast<float>(asDouble()); }
    /// Integers as they are; reals truncated; strings like atoi; bools as 1/0; anything else 0.
    [[nodiscard]] int asInt() const;
    /// Bools as they are; numbers non-zero; strings "true"/"yes" or a non-zero number; else false.
    [[nodiscard]] bool asBool() const;
    /// Strings as they are; numbers in decimal; bools "true"/"false"; anything else "".
    [[nodiscard]] std::string asString() const;
    /// The dictionary, or an empty one when this is not a dictionary.
    [[nodiscard]] const ValueMap& asValueMap() const;
    /// The array, or an empty one when this is not an array.
    [[nodiscard]] const ValueVector& asValueVector() const;
    /// Mutable access; turns this value into an empty dictionary / array first when it is not one.
    ValueMap& asValueMap();
    ValueVector& asValueVector();

    /// The value under `key` of a dictionary; the empty value when missing or when this is no dictionary.
    const Value& operator[](const std::string& key) const;

    /// Same type and same contents (containers compared deeply).
    bool operator==(const Value& other) const;

    /// The shared empty value (what a missing key reads as).
    static const Value& null();

private:
    void clear();
    void copyFrom(const Value& other);
    void takeScalar(const Value& other);

    Type m_type = Type::None;
    union {
        int64_t m_int = 0;
        bool m_bool;
        double m_real;
    };
    std::string m_string;
    std::unique_ptr<ValueVector> m_vector;
    std::unique_ptr<ValueMap> m_map;
};

/// `map[key]`, or the empty value when the key is missing.
const Value& valueForKey(const ValueMap& map, const std::string& key);

}  // namespace gk
