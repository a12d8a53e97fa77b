/*
 * Adds pugixml nodes and prepares the folder of a file path, which EnsureFileFolder gets from
 * SplitPath.
 */
#include "shell/xml_module.h"

#include <filesystem>

#include "platform/text/vb_number.h"

namespace XMLModule {

pugi::xml_node AppendElement(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

void AppendTextElement(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void EnsureFileFolder(const std::string& path) {
  std::string folder, fileName;
  SplitPath(path, folder, fileName);
  if (folder.empty()) return;
  std::error_code ec;
  // Both calls use the ec overload, so a file system error raises no filesystem_error.
  if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directory(folder, ec);
}

void SplitPath(const std::string& path, std::string& folder, std::string& fileName) {
  // Cleared before path is read, so path must be neither of the two output strings.
  folder.clear();
  fileName.clear();
  const std::string trimmed(vb::Trim(path));
  // Our paths separate folders with "/", those of the design's platform with "\".
  const auto slash = trimmed.find_last_of("\\/");
  if (slash == std::string::npos) return;
  // a/b\c.xml gives a/b and c.xml; /c.xml gives an empty folder, for which EnsureFileFolder
  // creates nothing.
  folder = trimmed.substr(0, slash);
  fileName = trimmed.substr(slash + 1);
}

}  // namespace XMLModule
