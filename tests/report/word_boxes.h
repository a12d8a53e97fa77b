// The text boxes of a Word report's PDF as the office set it, read by
// pdftotext -bbox-layout, and the faults of its pages: words over words,
// text past the body or over the page number, and a number or unit of a
// table cell broken over two lines.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace word_boxes {

// In points from the page's top left corner.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Height() const { return bottom - top; }
};

struct Word {
  Box box;
  QString text;
};

struct Line {
  Box box;
  std::vector<Word> words;
};

struct Block {
  Box box;
  std::vector<Line> lines;
};

struct Page {
  double width = 0, height = 0;
  std::vector<Block> blocks;
};

// The pages of pdftotext's -bbox-layout listing; empty for a listing it
// cannot read.
std::vector<Page> ReadListing(const QString& xhtml);
// The same of a PDF, through pdftotext.
std::vector<Page> PdfPages(const QString& pdf);

// A line's text: its words joined, with a space where the office left a
// gap between them.
QString LineText(const Line& line);
// The page's lines as they read: pdftotext sets a raised or lowered letter
// apart as a line of its own, which here goes on the line it touches.
std::vector<Line> TextLines(const Page& page);

// The page's text area, in twips as the document sets it up, and the
// header's and footer's distances from the sheet's edge.
struct Body {
  int width = 0, height = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  int header = 0, footer = 0;
};
Body DocumentBody(const std::string& docx);

// Words over words, past the body and over the page number ("page 3:
// ..."), pages from 1.
std::vector<std::string> PageFaults(const std::vector<Page>& pages, const Body& body);

// The texts of the table cells' paragraphs; std::exception for a file that
// is no document.
std::vector<QString> CellTexts(const std::string& docx);
// The numbers (with their units) and units of the cells that no line of
// the pages shows whole.
std::vector<std::string> BrokenInCells(const std::vector<Page>& pages, const std::vector<QString>& cells);

}  // namespace word_boxes
