#pragma once
// XML property lists (particle descriptions, configuration files, the settings file) read into
// `Value`s, and dictionaries written back out.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/resources/Value.h"

namespace gk {

class PropertyList {
public:
    /// Reads a property list whose root is a dictionary. `path` is an asset name or an absolute path
    /// (as `FileUtils::getFileData`). Empty, with one error line naming the file, on any failure: a
    /// missing file, malformed XML, an unknown element or a root that is not a dictionary.
    static ValueMap readDictionary(const std::string& path);
    /// Reads a property list whose root is an array; empty on failure, as `readDictionary`.
    static ValueVector readArray(const std::string& path);

    /// Parses a whole property list held in memory into `out`. False when it is malformed (then `out`
    /// is the empty value), with one error line naming `nameForErrors`; when `errorOut` is given the
    /// reason goes there instead of the log, for callers that report the failure themselves.
    static bool parse(const uint8_t* data, size_t size, const std::string& nameForErrors, Value& out,
                      std::string* errorOut = nullptr);

    /// The XML text of a property list whose root is `root` (bools, integers, reals written so they
    /// read back exactly, strings escaped).
    static std::string write(const Value& root);
};

}  // namespace gk
