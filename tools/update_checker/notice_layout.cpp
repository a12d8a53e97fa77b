/*
 * Splits the server's message into lines and, from the sizes of texts measured elsewhere, works
 * out window and button positions by plain arithmetic.
 */
#include "tools/update_checker/notice_layout.h"

#include <algorithm>

namespace brisnel {

std::vector<std::string> SplitMessageLines(const std::string& msg) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : msg) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // "a\n\nb" gives "a", "" and "b": an empty line inside the message is kept as spacing, while
  // "a\n" gives "a" alone.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

NoticeLayout LayoutNotice(const NoticeMeasures& measures, int downloadButtonWidth) {
  int widest = measures.headlineWithMarker.width;
  int textHeight = measures.headlineWithMarker.height + 15;
  for (const TextSize& line : measures.messageLines) {
    widest = std::max(widest, line.width);
    textHeight += line.height;
  }
  NoticeLayout layout;
  // A widest text of 400 gives a width of 590; one of 300 gives 490, raised to 520. With 100-pixel
  // buttons and width 590, downloadX is 370 and closeX 475.
  layout.width = std::max(widest + 190, kMinNoticeWidth);
  layout.height = std::max(textHeight + 160, kMinNoticeHeight);
  layout.downloadX = layout.width - 2 * downloadButtonWidth - 20;
  layout.closeX = layout.width - downloadButtonWidth - 15;
  layout.buttonsY = layout.height - 45;
  layout.checkX = 10;
  layout.checkY = layout.height - 28;
  return layout;
}

}  // namespace brisnel
