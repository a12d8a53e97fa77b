#include "shell/document_file.h"

#include "core/shared_state.h"
#include "core/working_set.h"

namespace MainModule2 {

void ResetDocumentState() {
  CurNoriNo = 3;
  CurSyousaType = 0;
  KouhouType = kKouhouFukituke;
  InternetFlag = -1;
}

std::string MakeWindowCaption(const std::string& path) {
  return AppTitle + "　［" + FileModule::FileNameOfPath(path) + "］";
}

}  // namespace MainModule2

namespace FileModule {

void NewDocument() {
  MainModule2::ResetDocumentState();
  MainModule2::InitAllCases();
  MainModule2::CreateMethodLists();
  CurFilePath = kUntitled;
  FileHeader = kCurrentFileHeader;
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  MainModule2::ClearAllCasesDirty();
}

std::string FileNameOfPath(const std::string& path) {
  // Documents of the design's platform name folders with "\"; ours with "/".
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace FileModule
