/*
 * Parses section sources and the styles into the structures that layout and the Word output work
 * from. ParseSource splits the text into lines that keep their place, then handles template, word
 * and section entries in order; a section's body goes through BodyReader, which takes apart the
 * items of a line with ParseItems and tables with their rows and groups. A section made from a
 * template is first expanded line by line and then read by the same BodyReader. LineReader is the
 * shared cursor, and functions that receive one go on where the last stopped. The first mistake
 * ends the parsing with a CompileError at its place.
 */
#include "report/sections/compiler/section_source.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace sections {

// The usual file:line:column form; line and column count from 1.
QString SourcePos::Text() const { return QStringLiteral("%1:%2:%3").arg(file).arg(line).arg(column); }

// The base class is built before the members, so the place is turned into text before it is moved
// into pos_.
CompileError::CompileError(SourcePos pos, const QString& message)
    : std::runtime_error((pos.Text() + QStringLiteral(": ") + message).toStdString()),
      pos_(std::move(pos)),
      message_(message) {}

// A negative index means the name was written without one; index 0 is a real one and gives
// "Name(0)".
QString Item::FullName() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }

// Lab5 and Label5 both give #L5#, TotalLabel gives #Total#, and other names stand whole between
// the signs. A plain "Label" is not cut down to nothing: it gives #Label#.
QString PlaceholderOf(const QString& name) {
  static const QRegularExpression numbered(QStringLiteral("^Lab(?:el)?(\\d+)$"));
  const QRegularExpressionMatch m = numbered.match(name);
  if (m.hasMatch()) return QStringLiteral("#L%1#").arg(m.captured(1));
  if (name.endsWith(QLatin1String("Label")) && name.size() > 5) return QLatin1Char('#') + name.chopped(5) + QLatin1Char('#');
  return QLatin1Char('#') + name + QLatin1Char('#');
}

namespace {

// One line of a source with where it came from (a template's lines keep
// their own place).
struct SourceLine {
  // The text has its comment and line end removed already. Since both are cut from the right,
  // columns in it still match the file.
  QString text;
  SourcePos pos;  // column 1
};

// Turns a cursor's offset from 0 into a column from 1.
SourcePos At(const SourceLine& line, int column) {
  SourcePos pos = line.pos;
  pos.column = column + 1;
  return pos;
}

// The first byte that is not UTF-8, as a place; nothing when all is well.
std::optional<SourcePos> FirstBadByte(const QByteArray& bytes, const QString& file) {
  // Columns count whole characters, not bytes, so that the place reported fits what an editor
  // shows.
  int line = 1, column = 1;
  for (qsizetype i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // The lead byte tells how many bytes follow: 0xC3 one, 0xE2 two, 0xF0 three. A continuation
    // byte in this place gives -1 and counts as bad.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text is bad too; the bounds are tested before the
    // following bytes are read.
    bool ok = extra >= 0 && i + extra < bytes.size();
    for (int k = 1; ok && k <= extra; ++k) ok = (static_cast<unsigned char>(bytes[i + k]) >> 6) == 0x2;
    if (!ok) return SourcePos{file, line, column};
    if (b == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
    i += extra + 1;
  }
  return std::nullopt;
}

// Drops a comment: "#" at the start or after a blank, outside quotes.
QString WithoutComment(const QString& text) {
  // A sign inside a word stays, as in word=#L44#, where "=" and "4" stand before the two signs. An
  // escaped quote does not end a quoted text, so a sign after it is still protected.
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('"') && (i == 0 || text[i - 1] != QLatin1Char('\\'))) quoted = !quoted;
    if (!quoted && c == QLatin1Char('#') && (i == 0 || text[i - 1].isSpace())) return text.left(i);
  }
  return text;
}

std::vector<SourceLine> SplitLines(const QByteArray& source, const QString& file) {
  // Checked on the bytes, because decoding puts replacement characters in place of bad ones and
  // the place would be lost.
  if (auto bad = FirstBadByte(source, file)) throw CompileError(*bad, QStringLiteral("a byte that is not UTF-8"));
  std::vector<SourceLine> lines;
  const QStringList texts = QString::fromUtf8(source).split(QLatin1Char('\n'));
  for (int i = 0; i < texts.size(); ++i) {
    QString text = texts[i];
    if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    // Blank and comment lines are kept as empty entries, so the index plus 1 remains the line
    // number.
    lines.push_back({WithoutComment(text), SourcePos{file, i + 1, 1}});
  }
  return lines;
}

// Letters of other alphabets count too. The null character that Peek gives at the end of a line is
// not a letter, so a name never starts there.
bool IsNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// A cursor over one line.
class LineReader {
 public:
  // Holds references to the line and its text; the SourceLine must outlive the reader and stay
  // unchanged.
  explicit LineReader(const SourceLine& line) : line_(line), text_(line.text) {}

  const SourceLine& Line() const { return line_; }
  int Column() const { return static_cast<int>(at_); }
  SourcePos Pos() const { return At(line_, Column()); }
  [[noreturn]] void Fail(const QString& message) const { throw CompileError(Pos(), message); }

  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_].isSpace()) ++at_;
  }
  // Moves the cursor past blanks as well as testing, so after a false answer Peek stands on a real
  // character.
  bool AtEnd() {
    SkipBlanks();
    return at_ >= text_.size();
  }
  QChar Peek() const { return at_ < text_.size() ? text_[at_] : QChar(); }
  // Does not skip blanks and compares only a prefix: "end" also matches "ending". Callers check
  // what follows where it matters.
  bool LooksAt(QStringView s) const { return QStringView(text_).mid(at_).startsWith(s); }
  void Skip(qsizetype n) { at_ += n; }
  bool Take(QStringView s) {
    if (!LooksAt(s)) return false;
    at_ += s.size();
    return true;
  }
  // Skips blanks first, in contrast to Take, and fails at the place where the text should have
  // stood.
  void Expect(QStringView s) {
    SkipBlanks();
    if (!Take(s)) Fail(QStringLiteral("expected \"%1\"").arg(s.toString()));
  }

  QString Name() {
    SkipBlanks();
    if (!IsNameStart(Peek())) Fail(QStringLiteral("expected a name"));
    const qsizetype start = at_;
    while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
    return text_.mid(start, at_ - start);
  }
  // An option's key: a name that may hold "-".
  QString Key() {
    SkipBlanks();
    if (!IsNameStart(Peek())) Fail(QStringLiteral("expected a name"));
    const qsizetype start = at_;
    while (at_ < text_.size() && (IsNameChar(text_[at_]) || text_[at_] == QLatin1Char('-'))) ++at_;
    return text_.mid(start, at_ - start);
  }
  // "(i)" right after a name; -1 without one.
  int Index() {
    // Blanks are not skipped, so the parenthesis must follow the name directly: "Lab (1)" has no
    // index and the rest is left for the caller.
    if (Peek() != QLatin1Char('(')) return -1;
    ++at_;
    const qsizetype start = at_;
    while (at_ < text_.size() && text_[at_].isDigit()) ++at_;
    // At least one digit is needed, so both "()" and "(-1)" are refused; a negative index stays
    // free to mean none.
    if (start == at_ || Peek() != QLatin1Char(')')) Fail(QStringLiteral("expected an index as (0)"));
    const int index = text_.mid(start, at_ - start).toInt();
    ++at_;
    return index;
  }
  int Number() {
    SkipBlanks();
    const qsizetype start = at_;
    if (Peek() == QLatin1Char('-')) ++at_;
    while (at_ < text_.size() && text_[at_].isDigit()) ++at_;
    bool ok = false;
    const int value = text_.mid(start, at_ - start).toInt(&ok);
    if (!ok) {
      at_ = start;
      Fail(QStringLiteral("expected a number"));
    }
    return value;
  }
  // A quoted text; \" stands for a quote.
  QString Quoted() {
    SkipBlanks();
    if (Peek() != QLatin1Char('"')) Fail(QStringLiteral("expected a quoted text"));
    // An unterminated quote is reported where it opens, since the end of the line would tell
    // little.
    const SourcePos open = Pos();
    ++at_;
    QString value;
    while (at_ < text_.size() && text_[at_] != QLatin1Char('"')) {
      // Only a backslash before a quote is an escape; before another character it stays in the
      // text.
      if (text_[at_] == QLatin1Char('\\') && at_ + 1 < text_.size() && text_[at_ + 1] == QLatin1Char('"')) ++at_;
      value += text_[at_++];
    }
    if (at_ >= text_.size()) throw CompileError(open, QStringLiteral("unterminated quote"));
    ++at_;
    return value;
  }
  // A bare word up to a blank, "}" or "|".
  QString Word() {
    // May return an empty word when the cursor stands on a closing sign or at the end. It leaves
    // "}" and "|" in place, so {Lab1 w=5} closes without a blank.
    SkipBlanks();
    const qsizetype start = at_;
    while (at_ < text_.size() && !text_[at_].isSpace() && text_[at_] != QLatin1Char('}') &&
           text_[at_] != QLatin1Char('|'))
      ++at_;
    return text_.mid(start, at_ - start);
  }

 private:
  // A reference to the same line as text_; at_ is the offset into that text, from 0.
  const SourceLine& line_;
  const QString& text_;
  qsizetype at_ = 0;
};

// "key=value" options of a header; the value may be quoted.
struct Option {
  QString key, value;
  SourcePos pos;
};

// Reads to the end of the line, so it can only come last. A key without "=" gets an empty value,
// which is enough for switches such as box and rpt. No blank may stand around the "=".
std::vector<Option> Options(LineReader& r) {
  std::vector<Option> options;
  while (!r.AtEnd()) {
    Option o;
    o.pos = r.Pos();
    o.key = r.Key();
    if (r.Take(u"=")) o.value = r.Peek() == QLatin1Char('"') ? r.Quoted() : r.Word();
    options.push_back(o);
  }
  return options;
}

// The error points at the key and not at the value, as the option keeps only that place.
int IntValue(const Option& o) {
  bool ok = false;
  const int v = o.value.toInt(&ok);
  if (!ok) throw CompileError(o.pos, QStringLiteral("%1 needs a whole number").arg(o.key));
  return v;
}

// Splits a quoted text at its _{…} and ^{…} into runs.
void AddTextRuns(const QString& text, Script outer, const SourcePos& pos, Items& out) {
  // The text f_{cd}= becomes three runs: "f" and "=" in the outer script and "cd" lowered. All of
  // them carry the place of the quoted text.
  QString run;
  auto flush = [&](Script script) {
    // Empty runs are dropped, so a text that starts with a script gives no empty item before it.
    if (run.isEmpty()) return;
    Item item;
    item.kind = Item::Kind::Text;
    item.pos = pos;
    item.script = script;
    item.text = run;
    out.push_back(item);
    run.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool lower = text[i] == QLatin1Char('_'), raise = text[i] == QLatin1Char('^');
    if ((lower || raise) && i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
      // The first closing brace ends the script; scripts within a quoted text do not nest.
      const qsizetype close = text.indexOf(QLatin1Char('}'), i + 2);
      if (close < 0) {
        SourcePos p = pos;
        // The place of the text is that of its opening quote, so the character at i stands i + 1
        // columns after it.
        p.column += static_cast<int>(i) + 1;
        throw CompileError(p, QStringLiteral("a script without its closing \"}\""));
      }
      // What was gathered before the script must go out first, or it would take on the script's
      // size and shift.
      flush(outer);
      run = text.mid(i + 2, close - i - 2);
      flush(lower ? Script::Lowered : Script::Raised);
      // The loop's own step then moves past the closing brace. In f_{cd} the scan goes on at 6
      // after the brace at 5.
      i = close;
      continue;
    }
    run += text[i];
  }
  flush(outer);
}

Items ParseItems(LineReader& r, Script script, const QString& stop);

// "color=N" of a designed text: a number (0x00BBGGRR, decimal or 0x hex)
// or one of the named colours.
uint32_t ParseColor(LineReader& r) {
  // Called with the cursor on "color=". The place is kept before reading, so the error points at
  // the option and not behind it.
  const SourcePos at = r.Pos();
  const QString word = r.Word();
  const QString value = word.mid(6);  // "color="
  // Blue is in the high byte and red in the low one, so red is 0x0000FF and blue 0xFF0000.
  static const QHash<QString, uint32_t> named = {{QStringLiteral("black"), 0x000000u},
                                                 {QStringLiteral("red"), 0x0000FFu},
                                                 {QStringLiteral("blue"), 0xFF0000u},
                                                 {QStringLiteral("green"), 0x008000u}};
  if (named.contains(value)) return named.value(value);
  bool ok = false;
  const uint number = value.startsWith(QLatin1String("0x")) ? value.mid(2).toUInt(&ok, 16) : value.toUInt(&ok, 10);
  // Values above three bytes are refused; the top byte of a colour stays 0.
  if (!ok || number > 0xFFFFFFu) throw CompileError(at, QStringLiteral("unknown colour \"%1\"").arg(value));
  return number;
}

// Reads "{Name(i) options}" with the options in any order. It starts as a value slot and becomes a
// letter when letter= is met.
Item ParseSlot(LineReader& r, Script script) {
  Item item;
  item.pos = r.Pos();
  item.script = script;
  r.Skip(1);  // "{"
  item.kind = Item::Kind::Slot;
  item.name = r.Name();
  item.index = r.Index();
  std::vector<QString> texts;
  for (;;) {
    r.SkipBlanks();
    if (r.Take(u"}")) break;
    // Must follow the test for "}": a slot closed at the very end of the line is complete.
    if (r.AtEnd()) r.Fail(QStringLiteral("a slot without its closing \"}\""));
    if (r.Peek() == QLatin1Char('"')) {
      texts.push_back(r.Quoted());
      continue;
    }
    const SourcePos at = r.Pos();
    const QString word = r.Word();
    if (word.startsWith(QLatin1String("w="))) {
      // The width counts characters, not twips; the layout multiplies it by the width of a "0".
      bool ok = false;
      item.width = word.mid(2).toInt(&ok);
      if (!ok || item.width < 1) throw CompileError(at, QStringLiteral("w needs a width of 1 or more"));
    } else if (word == QLatin1String("c")) {
      item.align = Align::Center;
    } else if (word == QLatin1String("r")) {
      item.align = Align::Right;
    } else if (word == QLatin1String("wrap")) {
      item.align = Align::Wrap;
    } else if (word == QLatin1String("h1") || word == QLatin1String("h2") || word == QLatin1String("h3")) {
      item.heading = word.mid(1).toInt();
    } else if (word == QLatin1String("word=none")) {
      // Tested before the general word= below, which would otherwise take "none" for a
      // placeholder.
      item.wordNone = true;
    } else if (word.startsWith(QLatin1String("word="))) {
      item.wordPlaceholder = word.mid(5);
    } else if (word == QLatin1String("letter=inferior") || word == QLatin1String("letter=superior")) {
      item.kind = Item::Kind::Letter;
      item.inferior = word.endsWith(QLatin1String("inferior"));
    } else {
      throw CompileError(at, QStringLiteral("unknown slot option \"%1\"").arg(word));
    }
  }
  // Checked only after the closing brace, because letter= may stand before or after the texts.
  if (item.kind == Item::Kind::Letter) {
    if (texts.size() != 2) throw CompileError(item.pos, QStringLiteral("a letter needs its two texts"));
    item.text1 = texts[0];
    item.text2 = texts[1];
  } else if (!texts.empty()) {
    throw CompileError(item.pos, QStringLiteral("a value slot holds no text"));
  }
  return item;
}

Item ParseImage(LineReader& r, Script script) {
  // Reads "img Name(i)" and the options it knows, and stops at the first other word without taking
  // it. The caller decides whether that word is allowed.
  Item item;
  item.kind = Item::Kind::Image;
  item.pos = r.Pos();
  item.script = script;
  r.Skip(3);  // "img"
  item.name = r.Name();
  item.index = r.Index();
  // The picture file has the item's name unless file= says otherwise. It is read as a name,
  // without a folder or an extension.
  item.file = item.name;
  for (;;) {
    r.SkipBlanks();
    if (r.LooksAt(u"file=")) {
      r.Skip(5);
      item.file = r.Name();
    } else if (r.LooksAt(u"fixed")) {
      r.Skip(5);
      item.fixed = true;
    } else if (r.LooksAt(u"word=")) {
      item.wordPlaceholder = r.Word().mid(5);
    } else {
      break;
    }
  }
  return item;
}

// Called with the cursor on "unit(". Only the four spellings listed are known.
Item ParseUnit(LineReader& r, Script script) {
  Item item;
  item.kind = Item::Kind::Unit;
  item.pos = r.Pos();
  item.script = script;
  r.Skip(5);  // "unit("
  static const QHash<QString, Unit> units = {{QStringLiteral("N/mm2"), Unit::NperMM2},
                                             {QStringLiteral("mm2"), Unit::MM2},
                                             {QStringLiteral("kN/m3"), Unit::kNperM3},
                                             {QStringLiteral("m3"), Unit::M3}};
  QString name;
  // AtEnd passes over blanks, so they drop out of the name: "N / mm2" is found as "N/mm2".
  while (!r.AtEnd() && r.Peek() != QLatin1Char(')')) {
    name += r.Peek();
    r.Skip(1);
  }
  if (!r.Take(u")")) r.Fail(QStringLiteral("a unit without its closing \")\""));
  if (!units.contains(name)) throw CompileError(item.pos, QStringLiteral("unknown unit \"%1\"").arg(name));
  item.unit = units.value(name);
  return item;
}

// Items up to one of the stop characters (not taken) or the end of the line.
Items ParseItems(LineReader& r, Script script, const QString& stop) {
  // The order of the tests matters: words such as frac, root, unit and img, and the sign ℓ, begin
  // with a letter and must be tried before the general test for a name. It calls itself for
  // fractions, roots and scripts, each time with the character that closes the inner list.
  Items items;
  for (;;) {
    // The stop character is left for the caller, which can tell a proper close from the end of the
    // line. An empty stop reads to the end of the line.
    if (r.AtEnd() || stop.contains(r.Peek())) return items;
    const SourcePos pos = r.Pos();
    if (r.Peek() == QLatin1Char('"')) {
      const QString text = r.Quoted();
      // The sign must follow the quote directly. Such a text is one control with a name of its
      // own, so it is not split and a _{ in it stays as written.
      if (r.Take(u"@")) {
        Item item;
        item.kind = Item::Kind::Text;
        item.pos = pos;
        item.script = script;
        item.text = text;
        item.name = r.Name();
        item.index = r.Index();
        // Exactly one blank may stand before color=; with more the word is left over and the
        // caller sees it as an option.
        if (r.LooksAt(u" color=")) {
          r.Skip(1);
          item.color = ParseColor(r);
        }
        items.push_back(item);
      } else {
        AddTextRuns(text, script, pos, items);
      }
    } else if (r.Peek() == QLatin1Char('{')) {
      items.push_back(ParseSlot(r, script));
    } else if (r.LooksAt(u"frac{")) {
      r.Skip(5);
      Item item;
      item.kind = Item::Kind::Fraction;
      item.pos = pos;
      item.script = script;
      // Stopping at "}" as well lets frac{a} end here, so that the missing "/" is reported. A
      // slash inside a quoted text is no stop, as Quoted takes it whole.
      item.numerator = std::make_shared<Items>(ParseItems(r, script, QStringLiteral("/}")));
      r.Expect(u"/");
      item.denominator = std::make_shared<Items>(ParseItems(r, script, QStringLiteral("}")));
      if (!r.Take(u"}")) throw CompileError(pos, QStringLiteral("a fraction without its closing \"}\""));
      // An empty part would leave a bar with nothing above or below it.
      if (item.numerator->empty() || item.denominator->empty())
        throw CompileError(pos, QStringLiteral("a fraction needs a numerator and a denominator"));
      items.push_back(item);
    } else if (r.LooksAt(u"root{") || r.LooksAt(u"root3{") || r.LooksAt(u"root4{")) {
      Item item;
      item.kind = Item::Kind::Root;
      item.pos = pos;
      item.script = script;
      r.Skip(4);
      // Only 3 and 4 can stand here, as the test above admits no other; without a digit the item
      // keeps its default index.
      if (r.Peek() != QLatin1Char('{')) {
        item.rootIndex = r.Peek().digitValue();
        r.Skip(1);
      }
      r.Skip(1);
      item.radicand = std::make_shared<Items>(ParseItems(r, script, QStringLiteral("}")));
      if (!r.Take(u"}")) throw CompileError(pos, QStringLiteral("a root without its closing \"}\""));
      if (item.radicand->empty()) throw CompileError(pos, QStringLiteral("a root needs its radicand"));
      items.push_back(item);
    } else if (r.LooksAt(u"_{") || r.LooksAt(u"^{")) {
      // The inner script replaces the one around it, they do not add up: a raised group inside a
      // lowered one is simply raised.
      const Script inner = r.Peek() == QLatin1Char('_') ? Script::Lowered : Script::Raised;
      r.Skip(2);
      Items group = ParseItems(r, inner, QStringLiteral("}"));
      if (!r.Take(u"}")) throw CompileError(pos, QStringLiteral("a script without its closing \"}\""));
      // The group leaves no item of its own; its members join the list, each marked with the
      // script.
      for (Item& i : group) items.push_back(i);
    } else if (r.LooksAt(u"unit(")) {
      items.push_back(ParseUnit(r, script));
    } else if (r.Peek() == QChar(0x2113)) {  // ℓ
      r.Skip(1);
      Item item;
      item.kind = Item::Kind::Ell;
      item.pos = pos;
      item.script = script;
      items.push_back(item);
    } else if (r.LooksAt(u"img ")) {
      items.push_back(ParseImage(r, script));
    } else if (IsNameStart(r.Peek())) {
      return items;  // an option of the line or cell; the caller decides
    } else {
      // Reached for signs that start no item, such as a stray "}" or a digit outside quotes.
      r.Fail(QStringLiteral("unknown item \"%1\"").arg(r.Word()));
    }
  }
}

// Reads a section's body, from its first line to its "end".
class BodyReader {
 public:
  // The line position belongs to the caller and is moved on while reading; after Read it stands
  // behind the section's "end".
  BodyReader(const std::vector<SourceLine>& lines, size_t& at) : lines_(lines), at_(at) {}

  void Read(Section& section) {
    for (; at_ < lines_.size(); ++at_) {
      const SourceLine& line = lines_[at_];
      LineReader r(line);
      if (r.AtEnd()) continue;
      Rendering rendering = Rendering::Both;
      // Without a prefix a block goes to both outputs. The prefix applies to this one block, for a
      // table with all its rows.
      if (r.Take(u"print:")) rendering = Rendering::Print;
      else if (r.Take(u"word:")) rendering = Rendering::Word;
      r.SkipBlanks();
      // The "end" of a section takes no prefix; "print: end" falls through to the error below.
      if (r.LooksAt(u"end") && rendering == Rendering::Both) {
        r.Skip(3);
        if (!r.AtEnd()) r.Fail(QStringLiteral("nothing may follow \"end\""));
        // The return leaves out the loop's own step, so the line with "end" has to be passed here.
        ++at_;
        return;
      }
      Block block;
      block.rendering = rendering;
      block.pos = r.Pos();
      if (r.Take(u"line")) {
        ReadLine(r, block);
      } else if (r.LooksAt(u"img ")) {
        block.items.push_back(ParseImage(r, Script::Normal));
        if (!r.AtEnd()) r.Fail(QStringLiteral("unknown image option \"%1\"").arg(r.Word()));
      } else if (r.Take(u"table")) {
        block.kind = Block::Kind::Table;
        // Leaves the position on the table's "end"; the loop's step then moves to the line after
        // it.
        ReadTable(r, block.table);
      } else {
        r.Fail(QStringLiteral("expected line, img, table or end, not \"%1\"").arg(r.Word()));
      }
      section.blocks.push_back(std::move(block));
    }
    // The error names the place where the section begins, since the end of the file says nothing
    // about which one was left open.
    throw CompileError(section.pos, QStringLiteral("section %1 has no \"end\"").arg(section.name));
  }

 private:
  // Items and options are read in turns: ParseItems stops at a word it does not know, and that
  // word is tried as an option here.
  void ReadLine(LineReader& r, Block& block) {
    for (;;) {
      Items items = ParseItems(r, Script::Normal, QString());
      for (Item& i : items) block.items.push_back(i);
      if (r.AtEnd()) break;
      const SourcePos pos = r.Pos();
      const QString word = r.Word();
      // x and dy hold for the whole block and are accepted only before its first item; later they
      // are reported as unknown.
      if (word.startsWith(QLatin1String("x=")) && block.items.empty()) {
        block.x = word.mid(2).toInt();
      } else if (word.startsWith(QLatin1String("dy=")) && block.items.empty()) {
        block.dy = word.mid(3).toInt();
      } else {
        throw CompileError(pos, QStringLiteral("unknown item \"%1\"").arg(word));
      }
    }
  }

  void ReadTable(LineReader& r, Table& table) {
    // The header with its options comes first, as the rows are checked against its columns. Then
    // lines are read up to the table's own "end".
    for (const Option& o : Options(r)) {
      if (o.key == QLatin1String("title")) table.title = o.value;
      else if (o.key == QLatin1String("box")) table.titleBox = true;
      else if (o.key == QLatin1String("cols")) {
        for (const QString& w : o.value.split(QLatin1Char(','))) {
          bool ok = false;
          table.cols.push_back(w.toInt(&ok));
          // Tested after the value was added, because back() is that value; the exception discards
          // the table anyway.
          if (!ok || table.cols.back() <= 0) throw CompileError(o.pos, QStringLiteral("cols needs widths in twips"));
        }
      } else if (o.key == QLatin1String("word-cols")) {
        for (const QString& w : o.value.split(QLatin1Char(','))) {
          bool ok = false;
          table.wordCols.push_back(w.toInt(&ok));
          if (!ok || table.wordCols.back() <= 0) throw CompileError(o.pos, QStringLiteral("word-cols needs widths in twips"));
        }
      } else if (o.key == QLatin1String("row")) {
        table.rowHeight = IntValue(o);
        if (table.rowHeight <= 0) throw CompileError(o.pos, QStringLiteral("row needs a height in twips"));
      } else {
        throw CompileError(o.pos, QStringLiteral("unknown table option \"%1\"").arg(o.key));
      }
    }
    if (table.cols.empty()) throw CompileError(r.Pos(), QStringLiteral("a table needs cols="));
    // Word columns replace the printed ones one for one, so there must be as many or none.
    if (!table.wordCols.empty() && table.wordCols.size() != table.cols.size())
      throw CompileError(r.Pos(), QStringLiteral("word-cols gives %1 widths for %2 columns").arg(table.wordCols.size()).arg(table.cols.size()));
    // Kept now, because the reader moves on from this line and a missing "end" is to be reported
    // at the table's head.
    const SourcePos tablePos = r.Line().pos;
    for (++at_; at_ < lines_.size(); ++at_) {
      LineReader row(lines_[at_]);
      if (row.AtEnd()) continue;
      if (row.Take(u"end")) {
        if (!row.AtEnd()) row.Fail(QStringLiteral("nothing may follow \"end\""));
        // Only now are all rows and groups known: a vgroup may be written before the rows it
        // holds.
        CheckTable(table);
        return;
      }
      if (row.Take(u"row")) ReadRow(row, table);
      else if (row.Take(u"vgroup")) ReadGroup(row, table);
      else row.Fail(QStringLiteral("expected row, vgroup or end in a table, not \"%1\"").arg(row.Word()));
    }
    throw CompileError(tablePos, QStringLiteral("a table without its \"end\""));
  }

  void ReadRow(LineReader& r, Table& table) {
    Row row;
    row.pos = r.Line().pos;
    r.SkipBlanks();
    if (r.Take(u"joined ")) {
      // Joined means no rule between this row and the one above, so there must be one above.
      if (table.rows.empty()) throw CompileError(row.pos, QStringLiteral("the first row cannot be joined"));
      row.joined = true;
    }
    for (;;) {
      // A cell is stored even when nothing stands in it: a || b gives three cells with an empty
      // one in the middle, and a "|" at the end of the line adds an empty last cell.
      Cell cell;
      cell.pos = r.Pos();
      for (;;) {
        Items items = ParseItems(r, Script::Normal, QStringLiteral("|"));
        for (Item& i : items) cell.items.push_back(i);
        if (r.AtEnd() || r.Peek() == QLatin1Char('|')) break;
        const SourcePos pos = r.Pos();
        const QString word = r.Word();
        // Stays false for a word other than span=, so unknown words and bad numbers end in the
        // same error.
        bool ok = false;
        if (word.startsWith(QLatin1String("span="))) cell.span = word.mid(5).toInt(&ok);
        if (!ok || cell.span < 1) throw CompileError(pos, QStringLiteral("unknown item \"%1\"").arg(word));
      }
      row.cells.push_back(std::move(cell));
      if (!r.Take(u"|")) break;
    }
    table.rows.push_back(std::move(row));
  }

  void ReadGroup(LineReader& r, Table& table) {
    VGroup group;
    group.pos = r.Line().pos;
    // The text comes first in quotes, then rows=i-j, counted from 1 with both ends included; a
    // single row is written rows=2-2.
    group.text = r.Quoted();
    for (const Option& o : Options(r)) {
      const QStringList range = o.value.split(QLatin1Char('-'));
      bool ok1 = false, ok2 = false;
      if (o.key == QLatin1String("rows") && range.size() == 2) {
        group.first = range[0].toInt(&ok1);
        group.last = range[1].toInt(&ok2);
      }
      // Other options end up here as well, because they leave both marks false.
      if (!ok1 || !ok2 || group.first < 1 || group.last < group.first)
        throw CompileError(o.pos, QStringLiteral("vgroup needs rows=i-j"));
    }
    // Without options the loop above does not run at all, and the first row is still 0.
    if (group.first == 0) throw CompileError(group.pos, QStringLiteral("vgroup needs rows=i-j"));
    table.vgroups.push_back(group);
  }

  // Gives each group its column and makes sure of what the layout takes for granted when it
  // indexes the column edges.
  static void CheckTable(Table& table) {
    for (const VGroup& g : table.vgroups)
      if (g.last > static_cast<int>(table.rows.size()))
        throw CompileError(g.pos, QStringLiteral("vgroup reaches past the last row"));
    // Groups nest: one holds another's rows whole or none of them; a group
    // stands in the column after every group holding it (of two with the
    // same rows the first written is the outer).
    for (size_t i = 0; i < table.vgroups.size(); ++i) {
      VGroup& g = table.vgroups[i];
      // The column is the number of groups around this one: rows 1-4, 1-2 and 3-4 get columns 0, 1
      // and 1.
      g.column = 0;
      for (size_t j = 0; j < table.vgroups.size(); ++j) {
        if (j == i) continue;
        const VGroup& o = table.vgroups[j];
        // Two groups are apart, or one lies within the other. Rows 1-3 and 2-4 are none of these
        // and are refused, as no order of columns could show them.
        const bool disjoint = o.last < g.first || g.last < o.first;
        const bool holds = o.first <= g.first && g.last <= o.last;
        const bool held = g.first <= o.first && o.last <= g.last;
        if (!disjoint && !holds && !held)
          throw CompileError(g.pos, QStringLiteral("vgroup rows=%1-%2 crosses rows=%3-%4 without holding it")
                                        .arg(g.first).arg(g.last).arg(o.first).arg(o.last));
        // Groups with the same rows hold each other; counting only the earlier one gives them
        // columns 0 and 1 and not 1 and 1.
        const bool same = holds && held;
        if (holds && (!same || j < i)) ++g.column;
      }
    }
    for (size_t i = 0; i < table.rows.size(); ++i) {
      const Row& row = table.rows[i];
      // Cells and the groups beside them together must fill the table: with five columns, a row
      // inside two groups needs cells spanning three.
      int columns = 0;
      for (const Cell& c : row.cells) columns += c.span;
      for (const VGroup& g : table.vgroups)
        if (static_cast<int>(i) + 1 >= g.first && static_cast<int>(i) + 1 <= g.last) ++columns;
      if (columns != static_cast<int>(table.cols.size()))
        throw CompileError(row.pos, QStringLiteral("the row fills %1 columns of %2").arg(columns).arg(table.cols.size()));
    }
  }

  const std::vector<SourceLine>& lines_;
  size_t& at_;
};

// Kept as raw lines and not parsed, since conditionals and parameters can change the text of each
// use.
struct Template {
  QString name;
  QStringList params;
  std::vector<SourceLine> body;  // up to and with its "end"
  SourcePos pos;
};

// Keeps "[?p …]" when the argument p is given and not 0, else drops it.
QString Conditionals(const SourceLine& line, const QHash<QString, QString>& args) {
  // Works before the parameters are put in, so a "[?" that arrives with an argument is not looked
  // at.
  QString text = line.text;
  // The search goes on at the same offset, because the kept text or the rest of the line has moved
  // there.
  for (qsizetype open = text.indexOf(QLatin1String("[?")); open >= 0; open = text.indexOf(QLatin1String("[?"), open)) {
    qsizetype end = open + 2;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    const QString param = text.mid(open + 2, end - open - 2);
    // A "]" inside a quoted text does not close the part, so "[1]" may be written in one.
    bool quoted = false;
    qsizetype close = end;
    for (; close < text.size(); ++close) {
      if (text[close] == QLatin1Char('"')) quoted = !quoted;
      if (!quoted && text[close] == QLatin1Char(']')) break;
    }
    if (close >= text.size()) throw CompileError(At(line, static_cast<int>(open)), QStringLiteral("\"[?\" without its \"]\""));
    if (!args.contains(param))
      throw CompileError(At(line, static_cast<int>(open)), QStringLiteral("unknown parameter \"%1\"").arg(param));
    const QString value = args.value(param);
    // An argument left out is present with an empty value, so it drops the part just as "0" does.
    // With b=1, [?b "x"] leaves "x", with b=0 nothing.
    const bool keep = !value.isEmpty() && value != QLatin1String("0");
    text = text.left(open) + (keep ? text.mid(end, close - end) : QString()) + text.mid(close + 1);
  }
  return text;
}

QString Substitute(const QString& text, const QHash<QString, QString>& args) {
  // Each name is replaced throughout the line, inside quoted texts as well.
  QString out = text;
  // Longest names first, so that $ab is not read as $a followed by b.
  QStringList names = args.keys();
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& n : names) out.replace(QLatin1Char('$') + n, args.value(n));
  return out;
}

// Called after the name, or after the template's arguments, and reads the rest of the line.
// Options not given leave the section as it was.
void ReadHeaderOptions(LineReader& r, Section& s) {
  for (const Option& o : Options(r)) {
    // An empty name stands for no Word template; it overwrites the default set before this call.
    if (o.key == QLatin1String("word")) s.wordName = o.value == QLatin1String("none") ? QString() : o.value;
    else if (o.key == QLatin1String("print") && o.value == QLatin1String("none")) s.print = false;
    else if (o.key == QLatin1String("rpt")) s.rpt = true;
    else if (o.key == QLatin1String("height")) s.height = IntValue(o);
    else if (o.key == QLatin1String("budget")) s.budget = IntValue(o);
    else throw CompileError(o.pos, QStringLiteral("unknown section option \"%1\"").arg(o.key));
  }
}

QString DefaultWordName(const QString& name) {
  // InsOrkHippari and Rpt_OrkHippari both give WrdOrkHippari; S00, with neither prefix, gives
  // WrdS00.
  QString base = name;
  if (base.startsWith(QLatin1String("Ins"))) base = base.mid(3);
  else if (base.startsWith(QLatin1String("Rpt_"))) base = base.mid(4);
  return QStringLiteral("Wrd") + base;
}

// "T(a, q=b)": the arguments by parameter.
QHash<QString, QString> Arguments(LineReader& r, const Template& t) {
  QHash<QString, QString> args;
  // All parameters start out empty. That makes missing arguments legal, and lets the test further
  // down tell a known key from an unknown one.
  for (const QString& p : t.params) args.insert(p, QString());
  r.Expect(u"(");
  int position = 0;
  for (;;) {
    r.SkipBlanks();
    if (r.Take(u")")) break;
    if (r.AtEnd()) r.Fail(QStringLiteral("arguments without their closing \")\""));
    const SourcePos pos = r.Pos();
    QString key, value;
    if (r.Peek() == QLatin1Char('"')) {
      // The quotes are put back, since the value is pasted into source text that will be parsed
      // again: "$p" is not needed there, a bare $p becomes a quoted text.
      value = QLatin1Char('"') + r.Quoted() + QLatin1Char('"');
    } else {
      QString word;
      while (!r.AtEnd() && r.Peek() != QLatin1Char(',') && r.Peek() != QLatin1Char(')')) {
        word += r.Peek();
        r.Skip(1);
      }
      word = word.trimmed();
      const qsizetype eq = word.indexOf(QLatin1Char('='));
      // Only a word that starts like a name can be key=value; others are taken by position,
      // whatever they hold.
      if (eq > 0 && IsNameStart(word[0])) {
        key = word.left(eq).trimmed();
        value = word.mid(eq + 1).trimmed();
      } else {
        value = word;
      }
    }
    if (key.isEmpty()) {
      // Named arguments do not move the position: in T(a, q=b, c) the last one goes to the second
      // parameter.
      if (position >= t.params.size()) throw CompileError(pos, QStringLiteral("too many arguments for %1").arg(t.name));
      key = t.params[position++];
    } else if (!args.contains(key)) {
      throw CompileError(pos, QStringLiteral("%1 has no parameter \"%2\"").arg(t.name, key));
    }
    args[key] = value;
    r.SkipBlanks();
    r.Take(u",");
  }
  return args;
}

}  // namespace

// Each branch moves the position past what it has read, so the loop has no step of its own.
// Templates are known only within the file and only after their definition.
std::vector<Section> ParseSource(const QByteArray& source, const QString& file) {
  const std::vector<SourceLine> lines = SplitLines(source, file);
  std::vector<Section> sections;
  QHash<QString, Template> templates;
  for (size_t at = 0; at < lines.size();) {
    LineReader r(lines[at]);
    if (r.AtEnd()) {
      ++at;
      continue;
    }
    if (r.Take(u"template ")) {
      Template t;
      t.pos = r.Pos();
      t.name = r.Name();
      r.Expect(u"(");
      for (;;) {
        r.SkipBlanks();
        if (r.Take(u")")) break;
        t.params << r.Name();
        r.SkipBlanks();
        if (!r.Take(u",") && r.Peek() != QLatin1Char(')')) r.Fail(QStringLiteral("expected \",\" or \")\""));
      }
      if (!r.AtEnd()) r.Fail(QStringLiteral("nothing may follow a template's parameters"));
      // The body ends at the "end" that closes it: tables have their own.
      int depth = 0;
      for (++at; at < lines.size(); ++at) {
        LineReader b(lines[at]);
        // Stored before the tests, so the closing "end" becomes part of the body; BodyReader needs
        // it to finish.
        t.body.push_back(lines[at]);
        if (b.AtEnd()) continue;
        // Each table brings an "end" of its own. With one table inside, the first "end" takes the
        // depth from 1 to 0 and the second closes the template.
        if (b.LooksAt(u"table") || b.LooksAt(u"print: table") || b.LooksAt(u"word: table")) ++depth;
        if (b.Take(u"end") && b.AtEnd() && depth-- == 0) break;
      }
      if (at >= lines.size()) throw CompileError(t.pos, QStringLiteral("template %1 has no \"end\"").arg(t.name));
      ++at;
      // A later template of the same name replaces the earlier one for the sections that follow.
      templates.insert(t.name, t);
      continue;
    }
    if (r.Take(u"word ")) {
      // A composed template: it is not printed, has no blocks and its Word name is used as
      // written, without the Wrd prefix being added.
      Section s;
      s.pos = r.Pos();
      s.name = r.Name();
      s.wordName = s.name;
      s.print = false;
      r.Expect(u"=");
      while (!r.AtEnd()) {
        const SourcePos pos = r.Pos();
        // The names are not looked up here; each keeps its place so that a later error can point
        // to it.
        s.parts.push_back({r.Name(), pos});
      }
      if (s.parts.empty()) r.Fail(QStringLiteral("a composed Word template needs its sections"));
      sections.push_back(std::move(s));
      ++at;
      continue;
    }
    if (!r.Take(u"section ")) r.Fail(QStringLiteral("expected section, template or word, not \"%1\"").arg(r.Word()));
    Section s;
    s.pos = r.Pos();
    s.name = r.Name();
    // Set before the header options are read, so that word= can replace it.
    s.wordName = DefaultWordName(s.name);
    // Case is ignored, so names that differ only in it count as the same. Composed Word templates
    // read earlier are in the list too.
    for (const Section& other : sections)
      if (other.name.compare(s.name, Qt::CaseInsensitive) == 0)
        throw CompileError(s.pos, QStringLiteral("a second section %1").arg(s.name));
    r.SkipBlanks();
    if (r.Take(u"=")) {
      r.SkipBlanks();
      const SourcePos use = r.Pos();
      const QString name = r.Name();
      if (!templates.contains(name)) throw CompileError(use, QStringLiteral("unknown template \"%1\"").arg(name));
      const Template& t = templates[name];
      // The arguments must be read before the options, as the same reader goes on behind the
      // closing parenthesis.
      const QHash<QString, QString> args = Arguments(r, t);
      ReadHeaderOptions(r, s);
      std::vector<SourceLine> body;
      for (const SourceLine& line : t.body) {
        // The copy keeps the template line's place, so mistakes in an expanded body are reported
        // in the template and not at its use.
        SourceLine expanded = line;
        expanded.text = Substitute(Conditionals(line, args), args);
        body.push_back(expanded);
      }
      size_t bodyAt = 0;
      // Runs over the expanded copy with a position of its own; in the file only the header line
      // has been used up.
      BodyReader(body, bodyAt).Read(s);
      ++at;
    } else {
      ReadHeaderOptions(r, s);
      ++at;
      // Here the file's own position is passed, and comes back standing behind the section's
      // "end".
      BodyReader(lines, at).Read(s);
    }
    sections.push_back(std::move(s));
  }
  return sections;
}

// Values not given keep their defaults, and of several settings for one key the last holds.
Styles ParseStyles(const QByteArray& source, const QString& file) {
  Styles styles;
  for (const SourceLine& line : SplitLines(source, file)) {
    LineReader r(line);
    if (r.AtEnd()) continue;
    if (!r.Take(u"style")) r.Fail(QStringLiteral("expected style"));
    for (const Option& o : Options(r)) {
      // Only the two sizes with decimals can clear this; whole numbers raise their own error in
      // IntValue.
      bool ok = true;
      if (o.key == QLatin1String("font")) styles.font = o.value;
      else if (o.key == QLatin1String("size")) styles.size = o.value.toDouble(&ok);
      else if (o.key == QLatin1String("line")) styles.line = IntValue(o);
      else if (o.key == QLatin1String("row")) styles.row = IntValue(o);
      else if (o.key == QLatin1String("body")) styles.body = IntValue(o);
      else if (o.key == QLatin1String("word-font")) styles.wordFont = o.value;
      else if (o.key == QLatin1String("word-size")) styles.wordSize = o.value.toDouble(&ok);
      else throw CompileError(o.pos, QStringLiteral("unknown style \"%1\"").arg(o.key));
      if (!ok) throw CompileError(o.pos, QStringLiteral("%1 needs a number").arg(o.key));
    }
  }
  return styles;
}

}  // namespace sections
