// The open document: its path, header and window caption, and the new
// document.
#pragma once

#include <string>

inline constexpr const char* kUntitled = "無題";
inline constexpr const char* kCurrentFileHeader = "TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp.";

// Full path of the open document; "無題" for an untitled new one, empty
// before any document.
inline std::string CurFilePath;
inline std::string FileHeader;
inline std::string AppTitle;

namespace MainModule2 {

// The document-wide settings of a new document.
void ResetDocumentState();
// AppTitle + "　［" + file name + "］".
std::string MakeWindowCaption(const std::string& path);

}  // namespace MainModule2

namespace FileModule {

// Every case and method list back to its defaults, untitled, unmodified,
// no recalculation pending.
void NewDocument();
// The text after the last path separator ("\" or "/"), or the whole text.
std::string FileNameOfPath(const std::string& path);

}  // namespace FileModule
