// The drafting exchange file "tmpTarvo.xml" and the join tool of the
// optional drafting program, which draws the structural drawing of the
// current design case from it.
#pragma once

#include <cstdint>
#include <functional>
#include <pugixml.hpp>
#include <string>

namespace Lintrexcall {

inline constexpr const char* kExchangeFileName = "tmpTarvo.xml";
inline constexpr const char* kJoinToolName = "Veskjoin";
inline constexpr const char* kDraftingLibraryName = "liblintrex.so";

// stage: 1 the upper stage of a two-stage slope (spans of the second
// layout and its gradient), otherwise 0 or 2. designFlag: -1 limit-state,
// 0 allowable-stress design. The values come from the current case, whose
// results are expected to be computed.
std::string CadXmlBytes(int16_t stage, int16_t designFlag);
// Writes the exchange file (creating its missing last folder); false when
// it could not be written.
bool ExportCadXml(const std::string& path, int16_t stage, int16_t designFlag);
// Starts the join tool of the program folder with the file's path and
// waits until it ends; its exit code is not used. Returns 0.
int16_t RunCadJoin(const std::string& path);
// An Item with its Name and Value appended to the category.
pugi::xml_node AddCadItem(pugi::xml_node category, const std::string& name, const std::string& value);

// Full paths in the program folder; nothing is looked up on the search path.
std::string JoinToolPath();
std::string DraftingLibraryPath();
// True when the drafting program's library in the program folder loads.
bool DraftingProgramPresent();
// Tests answer the question themselves; an empty probe restores the look-up.
void SetDraftingProbe(std::function<bool()> probe);
// The exchange file in the program folder, the join tool, then the file
// removed again. A file that cannot be written is reported and the tool
// is not started. False in that case.
bool DrawWithDraftingProgram(int16_t stage, int16_t designFlag);

}  // namespace Lintrexcall
