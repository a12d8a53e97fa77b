// Names of the WordprocessingML package: namespaces, relationship and
// content types, and the order the schema wants for the children of the
// property elements we write into.
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>

namespace word::ooxml {

inline constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* kNsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kNsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* kNsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr const char* kNsPackageRels = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kNsContentTypes = "http://schemas.openxmlformats.org/package/2006/content-types";

inline constexpr const char* kRelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
inline std::string RelType(const char* name) { return std::string(kRelBase) + name; }

inline constexpr const char* kCtDocument =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr const char* kCtTemplate =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
inline constexpr const char* kCtStyles = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr const char* kCtSettings =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
inline constexpr const char* kCtNumbering =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";
inline constexpr const char* kCtHeader = "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
inline constexpr const char* kCtFooter = "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
inline constexpr const char* kCtRels = "application/vnd.openxmlformats-package.relationships+xml";

// Schema order of the children we may add.
extern const std::initializer_list<const char*> kPPrOrder;
extern const std::initializer_list<const char*> kRPrOrder;
extern const std::initializer_list<const char*> kSectPrOrder;
extern const std::initializer_list<const char*> kStyleOrder;
extern const std::initializer_list<const char*> kTcPrOrder;
extern const std::initializer_list<const char*> kBorderOrder;
extern const std::initializer_list<const char*> kSettingsOrder;

// The child `name` of `parent`, made at its place in `order` when missing.
pugi::xml_node Child(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order);
// The property element (w:pPr, w:rPr, w:tcPr, ...) of a node, made as its
// first child when missing.
pugi::xml_node Props(pugi::xml_node node, const char* name);
// Sets an attribute, adding it when missing.
void Set(pugi::xml_node node, const char* attribute, const std::string& value);

}  // namespace word::ooxml
