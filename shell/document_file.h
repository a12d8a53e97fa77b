// The open document: new, open and save, its path, header and caption.
//
// A document is the document-wide settings, the 24 cases of the working set
// and the case lists of all six construction methods, in one "tv5" file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class RecordIO;

inline constexpr const char* kUntitled = "無題";
inline constexpr const char* kCurrentFileHeader = "TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp.";

// Full path of the open document; "無題" for an untitled new one, empty
// before any document.
inline std::string CurFilePath;
// The path the file dialog returned.
inline std::string DlgFilePath;
inline std::string FileHeader;
inline std::string AppTitle;

namespace MainModule2 {

// The document-wide settings of a new document.
void ResetDocumentState();
// AppTitle + "　［" + file name + "］".
std::string MakeWindowCaption(const std::string& path);
// The document-wide settings with their version rules, then the 24 cases.
void SerializeDocument(RecordIO& io, bool isLoad, int16_t docver);

}  // namespace MainModule2

namespace FileModule {

// Every case and method list back to its defaults, untitled, unmodified,
// no recalculation pending.
void NewDocument();
// The text after the last path separator ("\" or "/"), or the whole text.
std::string FileNameOfPath(const std::string& path);

// The bytes of the whole current document as the save writes them (the
// working set is stored into the list of its method first).
std::string DocumentBytes();

// Reads a document, or imports a predecessor document into the working
// set; non-zero when one was read. A missing, unreadable, foreign or
// damaged file changes nothing of the open document and says why in a
// message.
int16_t OpenDocument(const std::string& path);
// Versions 2, 300 and 400 had no switch for the anchor-bar check: cases
// 0 to 19 check it when its section and safety factor are given.
void FixOldAnchorBars(const std::string& header);
// Writes the document; -1 when written, 0 when nothing was written. ask is
// -1 for Save, 0 for Save As. The previous file stays intact until the new
// one is complete.
int16_t SaveDocument(const std::string& path, int16_t ask);
// -1 when the command may go on (nothing to save, saved, or not wanted).
int16_t ConfirmSaveChanges();
// Kind 1 open, 2 save; 1 with DlgFilePath set, 2 when cancelled.
int16_t ShowFileDialog(int16_t kind, int16_t showDialog, const std::string& name);

// Called after new, open, save and a change of the recent-file list, so
// the main window can show the caption and the recent files again.
inline std::function<void()> OnDocumentShown;

}  // namespace FileModule
