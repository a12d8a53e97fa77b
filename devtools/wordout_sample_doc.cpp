/*
 * Runs the document output from end to end on invented content: it writes three section templates
 * and a figure into a work folder, then fills them through WordPrintOut into one document. Each
 * section is opened with FormName, its placeholders are set, and the next FormName or WordEnd
 * appends it to the document. The two functions share only file names and `#...#` marks, so a name
 * or mark changed in one has to be changed in the other.
 */
#include "devtools/wordout_sample_doc.h"

#include <QDir>
#include <QFile>

#include "docout/word_print_out.h"
#include "platform/word/document.h"

namespace wordout_sample {

namespace {

using word::Align;
using word::Cell;
using word::Merge;
using word::Run;
using word::Script;

// A slope with a lattice frame, the figure "Keijyou" of the sample.
const char* const kFigure = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120mm" height="60mm" viewBox="0 0 120 60">
  <rect x="0" y="0" width="120" height="60" fill="white"/>
  <polyline points="5,55 40,55 95,12 115,12" fill="none" stroke="black" stroke-width="0.6"/>
  <g stroke="#404040" stroke-width="1.4">
    <line x1="47" y1="49" x2="88" y2="17"/>
    <line x1="52" y1="55" x2="44" y2="44"/><line x1="66" y1="44" x2="58" y2="33"/><line x1="80" y1="33" x2="72" y2="22"/>
  </g>
  <path d="M40,55 L95,12 L95,55 Z" fill="none" stroke="black" stroke-dasharray="2,1.5" stroke-width="0.3"/>
  <text x="62" y="54" font-size="4" font-family="IPAMincho">のり面</text>
  <text x="97" y="35" font-size="4" font-family="IPAMincho">H = 12.0 m</text>
  <text x="44" y="50" font-size="4" font-family="IPAMincho">θ</text>
</svg>
)";

void Save(word::Document& doc, const QString& path) { doc.Save(path.toStdString()); }

}  // namespace

void WriteTemplates(const std::string& workFolder) {
  const QDir dir(QString::fromStdString(workFolder));
  dir.mkpath("WORDFORM");
  dir.mkpath("Report");
  QFile figure(dir.filePath("Report/Keijyou.svg"));
  if (figure.open(QIODevice::WriteOnly)) figure.write(kFigure);
  figure.close();

  // 1: chapter title, a formula line with scripts, the first part of a table.
  {
    auto doc = word::Document::NewFromBase();
    doc->AddParagraph({{"#cno#"}}, "見出し 1");
    doc->AddParagraph({{"設計条件は次のとおりとする。"}});
    doc->AddParagraph({{"σ"}, {"ck", Script::Subscript}, {" = #L1# N/mm"}, {"2", Script::Superscript},
                       {"　　A"}, {"s", Script::Subscript}, {" = #L2# mm"}, {"2", Script::Superscript}});
    // Four columns, 8400 wide in all. Template 2 repeats the same widths so that its row continues
    // this grid once the tables are joined.
    word::Table t = doc->AddTable({2400, 1800, 1800, 2400});
    // The outer cells start vertical merges that the empty cells of the next row continue; the
    // middle cell spans two columns, so three cells fill the four columns (1 + 2 + 1).
    doc->AddRow(t, {Cell({{"項目"}}, 1, Merge::Restart, Align::Center), Cell({{"縦枠・横枠"}}, 2, Merge::None, Align::Center),
                    Cell({{"判定"}}, 1, Merge::Restart, Align::Center)});
    doc->AddRow(t, {Cell({}, 1, Merge::Continue), Cell({{"縦枠"}}, 1, Merge::None, Align::Center),
                    Cell({{"横枠"}}, 1, Merge::None, Align::Center), Cell({}, 1, Merge::Continue)});
    doc->AddRow(t, {Cell({{"M"}, {"max", Script::Subscript}, {" (kN・m)"}}), Cell({{"#L3#"}}, 1, Merge::None, Align::Right),
                    Cell({{"#L4#"}}, 1, Merge::None, Align::Right), Cell({{"#L5#"}}, 1, Merge::None, Align::Center)});
    // Word joins two tables only when no paragraph stands between them, so this one keeps the
    // table apart until it is deleted.
    doc->AddParagraph({});
    Save(*doc, dir.filePath("WORDFORM/WrdSample1.doc"));
  }
  // 2: the table continued (joined to the one before), and the figure.
  {
    auto doc = word::Document::NewFromBase();
    word::Table t = doc->AddTable({2400, 1800, 1800, 2400});
    doc->AddRow(t, {Cell({{"S"}, {"max", Script::Subscript}, {" (kN)"}}), Cell({{"#L1#"}}, 1, Merge::None, Align::Right),
                    Cell({{"#L2#"}}, 1, Merge::None, Align::Right), Cell({{"#L3#"}}, 1, Merge::None, Align::Center)});
    doc->AddParagraph({});
    doc->AddParagraph({{"図-1 のり面形状"}}, "", Align::Center);
    doc->AddParagraph({{"#ImgKeijyou#"}}, "", Align::Center);
    Save(*doc, dir.filePath("WORDFORM/WrdSample2.doc"));
  }
  // 3: a page of values, one per member.
  {
    auto doc = word::Document::NewFromBase();
    doc->AddParagraph({{"#L1#"}}, "見出し 2");
    doc->AddParagraph({{"曲げモーメント M = #L2# kN・m"}});
    doc->AddParagraph({{"せん断力 S = #L3# kN"}});
    doc->AddParagraph({{"備考: #L4#"}});
    // WriteSample never sets `#L9#`; it shows what becomes of a placeholder still unset when
    // WordEnd calls RemovePlaceholders.
    doc->AddParagraph({{"未記入の項目: #L9#"}});
    Save(*doc, dir.filePath("WORDFORM/WrdSample3.doc"));
  }
}

int WriteSample(const std::string& workFolder, const std::string& outPath) {
  WriteTemplates(workFolder);
  // The folder on disk is WORDFORM and its separators may differ; FormName looks the path up
  // without regard to case.
  const std::string forms = workFolder + "\\WordForm\\";  // as the writers spell it
  docout::WordPrintOut out;
  out.Settings.outputPath = outPath;
  try {
    out.WordStart();
    out.FormName(forms + "WrdSample1.doc");
    out.SetFieldText("#cno#", "3 限界状態設計", false);
    out.SetFieldText("#L1#", 24.0, false);
    out.SetFieldText("#L2#", "  506.7", false);
    out.SetFieldText("#L3#", "  12.50", false);
    out.SetFieldText("#L4#", "   8.25", false);
    out.SetFieldText("#L5#", "OK", false);

    // Opening this template first appends the filled section 1 to the document, so LastDelete has
    // to come after it, not before.
    out.FormName(forms + "WrdSample2.doc");
    out.LastDelete();  // the tables join
    out.SetFieldText("#L1#", "  31.40", false);
    out.SetFieldText("#L2#", "  27.05", false);
    // 255 is pure red in Word's colour order and reaches the document as "FF0000".
    out.SetFieldText2("#L3#", "OUT", false, 255);
    // No .wmf file is written: InsertImage swaps the extension and finds Keijyou.svg.
    out.SetFieldImage("#ImgKeijyou#", workFolder + "\\Report\\Keijyou.wmf");
    out.NewPage();

    const char* const members[][4] = {{"3.1 縦枠の照査", "  12.50", "  31.40", "縦枠は\r\n許容値以内"},
                                      {"3.2 横枠の照査", "   8.25", "  27.05", "横枠は OUT"}};
    for (const auto& m : members) {
      out.FormName(forms + "WrdSample3.doc");
      out.SetFieldText("#L1#", m[0], false);
      out.SetFieldText("#L2#", m[1], false);
      out.SetFieldText("#L3#", m[2], false);
      out.SetFieldText("#L4#", m[3], false);
      // The break is only noted here and appended when the next section opens. The one noted after
      // the last member is dropped by WordEnd, so no empty page follows.
      out.NewPage();
    }
    // Centred, in the footer. It has to precede WordEnd, which releases the main document; without
    // that document SetPageNo does nothing.
    out.SetPageNo(0, 1);
    out.WordEnd();
  } catch (const docout::WordOutError&) {
    return -1;
  }
  return out.WordOutErr();
}

}  // namespace wordout_sample
