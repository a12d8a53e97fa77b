// The identity of the document-output library, its error states and the
// error it raises towards the caller.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace docout {

// The component identifiers the library is known by; kept for reference,
// nothing registers them on this platform.
inline constexpr const char* kServerFile = "Quarlen6";
inline constexpr const char* kFileVersion = "6.00.0007";
inline constexpr const char* kTypeLibraryName = "Quarlen";
inline constexpr const char* kTypeLibraryVersion = "9.0";
inline constexpr const char* kLibId = "{F2DB4838-990F-4A22-AEBF-36E91CA666C7}";
inline constexpr const char* kClsidWordPrintOut = "{00BA9AEB-9810-4D3A-A32C-7C185ED20F23}";
inline constexpr const char* kIidWordPrintOut = "{3C871A81-AD2B-4331-98C9-49D1B33CE244}";
inline constexpr const char* kGuidWordOutErrNo = "{54F8CC10-8804-4ED3-92E5-B364382F28BA}";
inline constexpr const char* kIidWordApplication = "{00020970-0000-0000-C000-000000000046}";
inline constexpr const char* kIidWordTable = "{00020951-0000-0000-C000-000000000046}";
inline constexpr const char* kClsidCollection = "{A4C46780-499F-101B-BB78-00AA00383CBB}";

// Caption of the library's own message boxes.
inline constexpr const char* kAppTitle = "Quarlen6";

enum WordOutErr_No : int32_t {
  NonErr = 0,
  OpenErr = 1,
  OutCancel = 2,
  VertionErr = 3,
  NonExistence = 4,
  OthersErr = 99,
};

// The failure code of a missing template, a cancel or a failed replacement.
inline constexpr int32_t kWordOutFailure = static_cast<int32_t>(0x80040201u);

// Raised "towards the caller"; carries no description, as the code says it.
class WordOutError : public std::runtime_error {
 public:
  WordOutError() : std::runtime_error("") {}
  int32_t HResult() const { return kWordOutFailure; }
};

}  // namespace docout
