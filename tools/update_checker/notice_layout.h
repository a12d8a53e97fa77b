// The update notice's geometry in pixels, from the measured texts. Kept
// apart from the window so that the rules can be checked on plain numbers.
#pragma once

#include <string>
#include <vector>

namespace brisnel {

inline constexpr int kMinNoticeWidth = 520;
inline constexpr int kMinNoticeHeight = 270;
inline constexpr int kTextLeft = 160;
inline constexpr int kTextTop = 70;
inline constexpr int kDragBandHeight = 32;

// The server's message as lines: CR dropped, every LF ends a line, the text
// after the last LF is a line only when not empty.
std::vector<std::string> SplitMessageLines(const std::string& msg);

struct TextSize {
  int width = 0;
  int height = 0;
};

struct NoticeMeasures {
  TextSize headlineWithMarker;      // the headline always measured with " （必須）"
  std::vector<TextSize> messageLines;
};

struct NoticeLayout {
  int width = 0;
  int height = 0;
  int downloadX = 0;
  int closeX = 0;
  int buttonsY = 0;
  int checkX = 0;
  int checkY = 0;
};

NoticeLayout LayoutNotice(const NoticeMeasures& measures, int downloadButtonWidth);

}  // namespace brisnel
