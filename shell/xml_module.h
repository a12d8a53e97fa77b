// Small DOM and path helpers of the drafting exchange file.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace XMLModule {

// A new element of that name appended to parent.
pugi::xml_node AppendElement(pugi::xml_node parent, const char* name);
// A new element holding one text node with the text (possibly empty).
void AppendTextElement(pugi::xml_node parent, const char* name, const std::string& text);
// Creates the folder part of the path when it does not exist (one level).
void EnsureFileFolder(const std::string& path);
// The trimmed path split at its last separator; both empty for an empty
// path or one without a separator.
void SplitPath(const std::string& path, std::string& folder, std::string& fileName);

}  // namespace XMLModule
