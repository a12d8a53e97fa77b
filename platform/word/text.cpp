/*
 * Finds and replaces text in Word paragraphs, where one word may be scattered over several runs.
 * Strings are handled as code points, with Decode and Encode at the border to the UTF-8 of the
 * XML. ReplaceInParagraph joins the w:t pieces of a paragraph, asks a Finder for the next match
 * and maps its position back to the pieces. Each replacement can split or remove runs, so the
 * pieces are read again before the next search. The finders see plain strings and know nothing of
 * the XML.
 */
#include "platform/word/text.h"

#include <QChar>

#include <cstring>

#include "platform/text/utf8.h"
#include "platform/word/ooxml.h"

namespace word::text {

namespace {

// The upper limit matters too, since a four-byte sequence can spell values up to 0x1FFFFF.
bool Allowed(char32_t c) {
  if (c == 0x9 || c == 0xA || c == 0xD) return true;
  if (c < 0x20) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  return c <= 0x10FFFF;
}

// Folds one character to exactly one, so positions found in folded text hold for the original.
char32_t Fold(char32_t c) { return QChar::toCaseFolded(c); }

bool Is(pugi::xml_node n, const char* name) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; }

}  // namespace

std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  for (size_t i = 0; i < n;) {
    const unsigned char b = s[i];
    // The top bits of the lead byte give the length. E3 81 82 has length 3: the lead leaves 3,
    // then 0xC1, then 0x3042. A stray continuation byte gets 0 and is skipped.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > n) {
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (s[i + k] & 0x3F);
    }
    if (!ok) {
      // Skips the lead byte alone, so a good character after a broken sequence survives: C3 41
      // still gives "A".
      ++i;
      continue;
    }
    // Overlong forms are dropped whole: C0 AF would otherwise come out as "/" (0x2F).
    const bool overlong = (len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
    if (!overlong && Allowed(c)) out.push_back(c);
    i += len;
  }
  return out;
}

std::string Encode(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) utf8::Append(out, c);
  return out;
}

namespace {

// Wildcard match of p[pi..] against t[ti..]; the end of the shortest match.
std::optional<size_t> MatchHere(const std::u32string& p, size_t pi, const std::u32string& t, size_t ti,
                                bool wildcards) {
  while (pi < p.size()) {
    if (wildcards && p[pi] == U'*') {
      // Tries the empty run first and lengthens it one character at a time, which makes the match
      // the shortest. A "*" at the end thus takes nothing: "a*" on "abc" ends at 1.
      for (size_t k = ti; k <= t.size(); ++k)
        if (auto end = MatchHere(p, pi + 1, t, k, wildcards)) return end;
      return std::nullopt;
    }
    if (ti >= t.size()) return std::nullopt;
    if (!(wildcards && p[pi] == U'?') && p[pi] != t[ti]) return std::nullopt;
    ++pi, ++ti;
  }
  return ti;
}

}  // namespace

// The pattern is folded once and kept in the finder; the text is folded anew at each call.
Finder PatternFinder(const std::string& pattern, bool wildcards) {
  std::u32string p = Decode(pattern);
  for (char32_t& c : p) c = Fold(c);
  return [p, wildcards](const std::u32string& text, size_t from) -> std::optional<Match> {
    if (p.empty()) return std::nullopt;
    std::u32string t = text;
    for (char32_t& c : t) c = Fold(c);
    // Empty matches are refused, so the pattern "*" alone finds nothing. An empty match replaced
    // by empty text would leave ReplaceInParagraph at the same position for good.
    for (size_t s = from; s < t.size(); ++s)
      if (auto end = MatchHere(p, 0, t, s, wildcards); end && *end > s) return Match{s, *end - s};
    return std::nullopt;
  };
}

Finder ExactFinder(const std::string& pattern) {
  const std::u32string p = Decode(pattern);
  return [p](const std::u32string& text, size_t from) -> std::optional<Match> {
    // An empty string would be found at every position, so it counts as no match.
    if (p.empty()) return std::nullopt;
    const size_t at = text.find(p, from);
    if (at == std::u32string::npos) return std::nullopt;
    return Match{at, p.size()};
  };
}

Finder PlaceholderFinder() {
  return [](const std::u32string& text, size_t from) -> std::optional<Match> {
    auto nameChar = [](char32_t c) {
      return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'_' ||
             c == U'-';
    };
    // After a failed "#" the search goes on at the very next one, so a "#" that closed nothing can
    // still open a name: "##a#" matches at 1 with length 3.
    for (size_t s = text.find(U'#', from); s != std::u32string::npos; s = text.find(U'#', s + 1)) {
      size_t e = s + 1;
      while (e < text.size() && nameChar(text[e])) ++e;
      if (e > s + 1 && e < text.size() && text[e] == U'#') return Match{s, e + 1 - s};
    }
    return std::nullopt;
  };
}

namespace {

// w:rPr, w:pPr, w:t, w:tcPr, w:trPr, w:tblPr and w:tblGrid: properties and
// text, with no paragraph inside.
bool HoldsNoParagraph(const char* name) {
  if (name[0] != 'w' || name[1] != ':') return false;
  const char* rest = name + 2;
  // Sorting by the first letter spares most string comparisons, as this runs for each element with
  // children that the walk meets.
  switch (rest[0]) {
    case 'r':
      return std::strcmp(rest, "rPr") == 0;
    case 'p':
      return std::strcmp(rest, "pPr") == 0;
    case 't':
      return rest[1] == '\0' || std::strcmp(rest, "tcPr") == 0 || std::strcmp(rest, "trPr") == 0 ||
             std::strcmp(rest, "tblPr") == 0 || std::strcmp(rest, "tblGrid") == 0;
    default:
      return false;
  }
}

}  // namespace

std::vector<pugi::xml_node> Paragraphs(pugi::xml_node scope) {
  std::vector<pugi::xml_node> out;
  if (Is(scope, "w:p")) out.push_back(scope);
  // Every element below the scope in document order, without recursion
  // and without entering the properties and texts, which hold no
  // paragraph: a search runs this over the whole section for each
  // placeholder.
  pugi::xml_node n = scope.first_child();
  while (n) {
    if (n.type() == pugi::node_element) {
      // A paragraph is entered as well as listed, so those in a text box follow the paragraph that
      // holds the box.
      if (Is(n, "w:p")) out.push_back(n);
      pugi::xml_node child = n.first_child();
      if (child && HoldsNoParagraph(n.name())) child = pugi::xml_node();
      if (child) {
        n = child;
        continue;
      }
    }
    while (n != scope && !n.next_sibling()) n = n.parent();
    // Back at the scope, everything below it has been seen; going on would run into its siblings.
    if (n == scope) break;
    n = n.next_sibling();
  }
  return out;
}

namespace {

// Goes down only through the wrappers named here. Runs in a w:del are therefore left out, and a
// run itself is not entered, which keeps out the text boxes inside it.
void CollectRuns(pugi::xml_node n, std::vector<pugi::xml_node>& runs) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
    if (Is(c, "w:r")) {
      runs.push_back(c);
    } else if (Is(c, "w:hyperlink") || Is(c, "w:smartTag") || Is(c, "w:ins") || Is(c, "w:sdt") ||
               Is(c, "w:sdtContent") || Is(c, "w:fldSimple") || Is(c, "w:customXml")) {
      CollectRuns(c, runs);
    }
  }
}

}  // namespace

std::vector<pugi::xml_node> Runs(pugi::xml_node paragraph) {
  std::vector<pugi::xml_node> runs;
  CollectRuns(paragraph, runs);
  return runs;
}

namespace {

// One w:t with its place in the joined paragraph text; start and the length of text count code
// points, not bytes.
struct Piece {
  pugi::xml_node t;
  size_t start;
  std::u32string text;
};

// Only w:t adds to the positions. Breaks and tabs add nothing, so "a", w:br, "b" reads as "ab" and
// a match may reach across the break.
std::vector<Piece> Pieces(pugi::xml_node paragraph) {
  std::vector<Piece> pieces;
  size_t at = 0;
  for (pugi::xml_node run : Runs(paragraph))
    for (pugi::xml_node c : run.children())
      if (Is(c, "w:t")) {
        Piece p{c, at, Decode(c.text().get())};
        at += p.text.size();
        pieces.push_back(std::move(p));
      }
  return pieces;
}

void SetT(pugi::xml_node t, const std::u32string& text) {
  t.text().set(Encode(text).c_str());
  // Without this, Word drops spaces at the ends of the text.
  ooxml::Set(t, "xml:space", "preserve");
}

// The run holding `t` split after `offset` characters of it: the rest of
// the run (its format copied) follows as a new run, which is returned.
pugi::xml_node SplitRun(pugi::xml_node t, size_t offset) {
  pugi::xml_node run = t.parent();
  pugi::xml_node second = run.parent().insert_child_after("w:r", run);
  if (pugi::xml_node rpr = run.child("w:rPr")) second.append_copy(rpr);
  const std::u32string text = Decode(t.text().get());
  // "Hello" split at 2 leaves "He" and puts "llo" in the new run. With the offset at the end, the
  // new run gets no w:t from this text.
  if (offset < text.size()) SetT(second.append_child("w:t"), text.substr(offset));
  SetT(t, text.substr(0, std::min(offset, text.size())));
  for (pugi::xml_node next = t.next_sibling(); next;) {
    // Read before the move, which changes the node's siblings.
    pugi::xml_node after = next.next_sibling();
    second.append_move(next);
    next = after;
  }
  return second;
}

}  // namespace

std::u32string ParagraphText(pugi::xml_node paragraph) {
  std::u32string text;
  for (const Piece& p : Pieces(paragraph)) text += p.text;
  return text;
}

void AppendText(pugi::xml_node run, const std::u32string& text) {
  std::u32string line;
  // Writes nothing for an empty line, so breaks in a row leave no empty w:t between them.
  auto flush = [&]() {
    if (!line.empty()) SetT(run.append_child("w:t"), line);
    line.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
      flush();
      run.append_child("w:br");
    } else {
      line.push_back(c);
    }
  }
  flush();
}

int ReplaceInParagraph(pugi::xml_node paragraph, const Finder& finder, const Insert& insert, int limit) {
  int count = 0;
  size_t from = 0;
  for (;;) {
    // Handles and positions from the round before may no longer hold after its edits.
    std::vector<Piece> pieces = Pieces(paragraph);
    std::u32string all;
    for (const Piece& p : pieces) all += p.text;
    const std::optional<Match> m = finder(all, from);
    if (!m) break;
    const size_t end = m->start + m->length;
    // Looks for the first piece that ends after the match starts. With "ab" and "cd" and a match
    // at 2, "ab" ends at 2 and is passed, so the head is "cd" with offset 0.
    size_t first = 0;
    while (first < pieces.size() && pieces[first].start + pieces[first].text.size() <= m->start) ++first;
    if (first == pieces.size()) break;
    Piece& head = pieces[first];
    const size_t offset = m->start - head.start;
    // Take the matched characters out, keeping the text on either side.
    std::u32string kept = head.text.substr(0, offset);
    // Applies when the match ends inside the head: "xABy" with "AB" matched keeps "xy".
    if (end < head.start + head.text.size()) kept += head.text.substr(end - head.start);
    SetT(head.t, kept);
    for (size_t i = first + 1; i < pieces.size() && pieces[i].start < end; ++i) {
      Piece& p = pieces[i];
      // A piece wholly inside the match goes; the last one, if only partly covered, keeps its
      // tail.
      if (end >= p.start + p.text.size()) {
        pugi::xml_node run = p.t.parent();
        run.remove_child(p.t);
        // The run goes only when nothing but its format is left, so a run that also holds a break,
        // a picture or another w:t stays.
        bool empty = true;
        for (pugi::xml_node c : run.children())
          if (c.type() == pugi::node_element && !Is(c, "w:rPr")) empty = false;
        if (empty) run.parent().remove_child(run);
      } else {
        SetT(p.t, p.text.substr(end - p.start));
      }
    }
    // Then the new content in the place of the match.
    if (insert.color.empty() && !insert.fill) {
      pugi::xml_node run = head.t.parent();
      const bool breaks = insert.text.find_first_of(U"\r\n") != std::u32string::npos;
      if (!breaks) {
        SetT(head.t, kept.substr(0, offset) + insert.text + kept.substr(offset));
      } else {
        pugi::xml_node rest = SplitRun(head.t, offset);
        // Placed straight after the first half once the rest has been split off, so it lands
        // between the two.
        pugi::xml_node mid = run.parent().insert_child_after("w:r", run);
        if (pugi::xml_node rpr = run.child("w:rPr")) mid.append_copy(rpr);
        AppendText(mid, insert.text);
        (void)rest;
      }
    } else {
      pugi::xml_node run = head.t.parent();
      // The split must come first: the new run is then inserted before the remainder and takes the
      // place of the match.
      SplitRun(head.t, offset);
      pugi::xml_node mid = run.parent().insert_child_after("w:r", run);
      if (pugi::xml_node rpr = run.child("w:rPr")) mid.append_copy(rpr);
      if (!insert.color.empty()) {
        pugi::xml_node color = ooxml::Child(ooxml::Props(mid, "w:rPr"), "w:color", ooxml::kRPrOrder);
        ooxml::Set(color, "w:val", insert.color);
      }
      // With fill, the caller writes the content and insert.text is not used.
      if (insert.fill)
        insert.fill(mid);
      else
        AppendText(mid, insert.text);
    }
    ++count;
    size_t shown = 0;  // characters the inserted text adds to the paragraph text
    if (!insert.fill)
      for (char32_t c : insert.text) shown += (c != U'\r' && c != U'\n');
    // Goes on behind the inserted text, so replacing "a" by "aa" does not find its own result.
    // Line breaks are not counted, because they become w:br and are absent from the joined text.
    from = m->start + shown;
    // A limit of 0 or less means no limit.
    if (limit > 0 && count >= limit) break;
  }
  return count;
}

}  // namespace word::text
