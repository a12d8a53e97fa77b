#include "core/reference/reference_tables.h"

#include "core/shared_state.h"

namespace IniModule {

void SetDefaultSettings() {
  MainWidth = 14000;
  MainHeight = 11300;
  UsedFileCount = 0;
  UsedFiles.fill("");
  CheckKidouValue = 1;

  KikakuTekkin = {{
      {"D10", 0.56, 10, 0.7133, 3.0},
      {"D13", 0.995, 13, 1.267, 4.0},
      {"D16", 1.56, 16, 1.986, 5.0},
      {"D19", 2.25, 19, 2.865, 6.0},
      {"D22", 3.04, 22, 3.871, 7.0},
      {"D25", 3.98, 25, 5.067, 8.0},
      {"D29", 5.04, 29, 6.424, 9.0},
      {"D32", 6.23, 32, 7.942, 10.0},
      {"D35", 7.51, 35, 9.566, 11.0},
      {"D38", 8.95, 38, 11.4, 12.0},
      {"D41", 10.5, 41, 13.4, 13.0},
      {"D51", 15.9, 51, 20.27, 16.0},
  }};
}

}  // namespace IniModule

namespace MainModule2 {

std::string GetTekkinNameList() {
  std::string list;
  for (int i = 0; i < kTekkinCount; ++i) {
    if (i > 0) list += '\t';
    list += KikakuTekkin[static_cast<std::size_t>(i)].Name;
  }
  return list;
}

}  // namespace MainModule2
