/*
 * Converts between XML property lists and Value trees. parse loads the XML with pugixml, steps
 * inside the plist element if there is one, and lets Reader build the tree recursively, stopping
 * at the first error. readDictionary and readArray add file loading and a check of the root type,
 * and return an empty container on any failure. write goes the other way, emitting a fixed header
 * and then one element per value through writeValue.
 */
#include "engine/resources/PropertyList.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "engine/base/Fail.h"
#include "engine/resources/FileUtils.h"

namespace gk {

namespace {

// Nesting deeper than this is refused, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Carries the first error out of the recursion: fail stores the text and returns false, and each
// level passes that false upwards without touching the message.
struct Reader {
    std::string error;

    bool fail(const pugi::xml_node& node, const char* what)
    {
        error = std::string(what) + " (element <" + node.name() + ">)";
        return false;
    }

    // Number parsing below insists on using up the whole text, so surrounding white space has to
    // go first: " 42\n" becomes "42". Text of nothing but white space becomes empty, which the
    // number branches refuse.
    static std::string trimmed(const char* text)
    {
        std::string_view view(text);
        const size_t first = view.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return {};
        const size_t last = view.find_last_not_of(" \t\r\n");
        return std::string(view.substr(first, last - first + 1));
    }

    // Sets out only when the element was read completely. The root has depth 0 and each array or
    // dictionary adds one, so elements at depth 64 are accepted and those at 65 refused. An
    // unknown element fails the whole document rather than being skipped.
    bool read(const pugi::xml_node& node, Value& out, int depth)
    {
        if (depth > kMaxDepth) return fail(node, "nested too deeply");
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) return readDict(node, out, depth);
        if (std::strcmp(name, "array") == 0) {
            ValueVector items;
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                // Skips nodes that are not elements, such as stray text between the items.
                if (child.type() != pugi::node_element) continue;
                Value item;
                if (!read(child, item, depth + 1)) return false;
                items.push_back(std::move(item));
            }
            out = Value(std::move(items));
            return true;
        }
        // Not trimmed, unlike the branches below, because white space in a string is content.
        // Dates stay plain text, and after loading they cannot be told apart from strings.
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
            out = Value(std::string(node.child_value()));
            return true;
        }
        if (std::strcmp(name, "data") == 0) {
            out = Value(trimmed(node.child_value()));  // base64 text, kept as written
            return true;
        }
        if (std::strcmp(name, "integer") == 0) {
            const std::string text = trimmed(node.child_value());
            int64_t v = 0;
            const char* begin = text.c_str();
            // from_chars accepts a minus sign but no plus sign, so "+5" has to be read from its
            // second character.
            if (!text.empty() && *begin == '+') ++begin;
            auto [end, ec] = std::from_chars(begin, text.c_str() + text.size(), v);
            // The error code catches missing digits and values outside 64 bits, such as
            // 9223372036854775808, one above the maximum. The end check catches trailing
            // characters: "12px" stops after 12.
            if (ec != std::errc() || end != text.c_str() + text.size() || text.empty())
                return fail(node, "not an integer");
            out = Value(v);
            return true;
        }
        if (std::strcmp(name, "real") == 0) {
            const std::string text = trimmed(node.child_value());
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // strtod stops quietly at the first character it cannot use, so "1.5x" is recognised
            // as bad only because end is not at the end of the text.
            if (text.empty() || end != text.c_str() + text.size()) return fail(node, "not a number");
            out = Value(v);
            return true;
        }
        if (std::strcmp(name, "true") == 0) {
            out = Value(true);
            return true;
        }
        if (std::strcmp(name, "false") == 0) {
            out = Value(false);
            return true;
        }
        return fail(node, "unknown element");
    }

    // Walks the children as pairs of a key element and the next element after it, then continues
    // behind that value. Two keys in a row therefore make the second one the value of the first,
    // and read refuses it as an unknown element.
    bool readDict(const pugi::xml_node& node, Value& out, int depth)
    {
        ValueMap map;
        pugi::xml_node child = node.first_child();
        while (child) {
            if (child.type() != pugi::node_element) {
                child = child.next_sibling();
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) return fail(child, "expected <key> in a dictionary");
            // Taken as written, without trimming, so white space inside the key element is part of
            // the key.
            std::string key = child.child_value();
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            if (!valueNode) return fail(child, ("key \"" + key + "\" has no value").c_str());
            Value value;
            if (!read(valueNode, value, depth + 1)) return false;
            map[std::move(key)] = std::move(value);  // a repeated key keeps its last value
            child = valueNode.next_sibling();
        }
        out = Value(std::move(map));
        return true;
    }
};

// Works character by character, so the ampersand of an entity just added is not escaped again:
// "a<b" becomes "a&lt;b". Quotes can stay as they are because the result is used only as element
// text, not in attributes.
void appendEscaped(std::string& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
            break;
        }
    }
}

// Appends the value as whole lines, with indent counting the leading tabs. Containers call it
// again with one tab more. Items of a map follow their key on a line of their own, in the pairing
// that readDict expects.
void writeValue(std::string& out, const Value& value, int indent)
{
    const std::string pad(static_cast<size_t>(indent), '\t');
    switch (value.getType()) {
    case Value::Type::None:
        // The format has no element for an absent value, so it is written as an empty string and
        // comes back as a string when read.
        out += pad + "<string></string>\n";
        break;
    case Value::Type::Bool:
        out += pad + (value.asBool() ? "<true/>\n" : "<false/>\n");
        break;
    case Value::Type::Integer:
        out += pad + "<integer>" + value.asString() + "</integer>\n";
        break;
    case Value::Type::Real:
        out += pad + "<real>" + value.asString() + "</real>\n";
        break;
    case Value::Type::String:
        out += pad + "<string>";
        appendEscaped(out, value.asString());
        out += "</string>\n";
        break;
    case Value::Type::Vector:
        out += pad + "<array>\n";
        for (const Value& item : value.asValueVector()) writeValue(out, item, indent + 1);
        out += pad + "</array>\n";
        break;
    case Value::Type::Map:
        out += pad + "<dict>\n";
        for (const auto& [key, item] : value.asValueMap()) {
            out += pad + "\t<key>";
            appendEscaped(out, key);
            out += "</key>\n";
            writeValue(out, item, indent + 1);
        }
        out += pad + "</dict>\n";
        break;
    }
}

}  // namespace

// The out value is reset first and stays empty on failure, so nothing of an earlier value or a
// half-read tree remains. An error goes either to errorOut or to the log, never to both. On
// success errorOut is not touched, so callers should go by the return value.
bool PropertyList::parse(const uint8_t* data, size_t size, const std::string& nameForErrors, Value& out,
                         std::string* errorOut)
{
    out = Value();
    std::string error;
    pugi::xml_document document;
    // The extra flag keeps white space that is the only content of an element, so a string of two
    // spaces is not read as empty. Indentation between elements is still dropped.
    const pugi::xml_parse_result parsed =
        document.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        error = std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " + parsed.description();
    } else {
        pugi::xml_node root = document.document_element();
        // The plist wrapper is optional: a document whose root is already a dict or array is read
        // directly. Inside the wrapper only the first element counts, and an empty wrapper leaves
        // root null for the check below.
        if (root && std::strcmp(root.name(), "plist") == 0) {
            pugi::xml_node first = root.first_child();
            while (first && first.type() != pugi::node_element) first = first.next_sibling();
            root = first;
        }
        Reader reader;
        if (!root) {
            error = "no property list inside";
        } else if (!reader.read(root, out, 0)) {
            error = reader.error;
            out = Value();
        }
    }
    if (error.empty()) return true;
    if (errorOut) {
        *errorOut = error;
    } else {
        GK_ERROR("plist \"%s\": %s", nameForErrors.c_str(), error.c_str());
    }
    return false;
}

// An empty map can be a failure or a dictionary without entries; only the error line tells them
// apart. The path may be absolute or an asset name, as in getFileData.
ValueMap PropertyList::readDictionary(const std::string& path)
{
    const std::vector<uint8_t> data = FileUtils::getInstance()->getFileData(path);
    if (data.empty()) {
        if (FileUtils::getInstance()->isFileExist(path)) GK_ERROR("plist \"%s\": file is empty", path.c_str());
        return {};  // a missing or unreadable file was reported by the read
    }
    Value root;
    if (!parse(data.data(), data.size(), path, root)) return {};
    if (root.getType() != Value::Type::Map) {
        GK_ERROR_RETURN({}, "plist \"%s\": the root is not a dictionary", path.c_str());
    }
    return std::move(root.asValueMap());
}

// Follows the same steps as readDictionary but demands an array at the root, so a valid file
// holding a dictionary is reported and gives an empty result.
ValueVector PropertyList::readArray(const std::string& path)
{
    const std::vector<uint8_t> data = FileUtils::getInstance()->getFileData(path);
    if (data.empty()) {
        if (FileUtils::getInstance()->isFileExist(path)) GK_ERROR("plist \"%s\": file is empty", path.c_str());
        return {};
    }
    Value root;
    if (!parse(data.data(), data.size(), path, root)) return {};
    if (root.getType() != Value::Type::Vector) {
        GK_ERROR_RETURN({}, "plist \"%s\": the root is not an array", path.c_str());
    }
    return std::move(root.asValueVector());
}

// Returns the text without saving it. The wrapper around the root is the one parse steps through,
// so the output can be read back. The root starts without indentation, level with the plist tag.
std::string PropertyList::write(const Value& root)
{
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace gk
