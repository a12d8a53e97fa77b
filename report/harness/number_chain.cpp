/*
 * Checks the arithmetic shown in a report line: the text is cut into sides at the equals signs,
 * each side is computed as an interval, and neighbouring sides are compared. Chains decodes the
 * runs and cuts the sides, Lex turns a side into tokens, Parser computes them, and Evaluate leaves
 * off a trailing unit and builds the steps. A printed number stands for all values that round to
 * it, 1.23 for 1.225 to 1.235, and a step reproduces when both intervals meet. A side that cannot
 * be read or bounded gives no step, not a failed one.
 */
#include "report/harness/number_chain.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "platform/text/utf8.h"

namespace chain {

namespace {

struct CodePoint {
  char32_t c = 0;
  // Both members travel with each character because numbers need them in Lex: "printed" decides
  // whether a number has a rounding width, "run" leads back to the slot it came from.
  bool printed = false;
  int run = -1;
};

void Append(std::string& out, char32_t c) { utf8::Append(out, c); }

void Decode(const Run& run, int index, std::vector<CodePoint>& out) {
  const std::string& s = run.text;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and its low bits start the value: E2 88 9A becomes 0x221A,
    // the root sign. The test on i + k keeps a sequence cut off at the end from reading past the
    // string.
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({c, run.printed, index});
    i += n;
  }
}

// Full-width digits, signs and brackets as their ASCII twins; the report's
// multiplication dots as "*".
char32_t Normal(char32_t c) {
  if (c >= 0xFF10 && c <= 0xFF19) return U'0' + (c - 0xFF10);
  // One formula serves both cases, as the full-width alphabets lie 0x20 apart like the ASCII ones:
  // 0xFF41 - 0xFF21 + 'A' is 'a'.
  if ((c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A)) return c - 0xFF21 + U'A';
  switch (c) {
    case 0xFF0E: return U'.';
    case 0xFF0B: return U'+';
    case 0xFF0D: case 0x2212: case 0x2010: case 0x2011: case 0x2013: return U'-';
    case 0x00D7: case 0x30FB: case 0xFF65: case 0x00B7: case 0x2219: case 0x22C5: case 0xFF0A: return U'*';
    case 0xFF0F: case 0x00F7: return U'/';
    case 0xFF08: case U'[': case 0xFF3B: case U'{': return U'(';
    case 0xFF09: case U']': case 0xFF3D: case U'}': return U')';
    case 0xFF3E: return U'^';
    case 0x3000: case U'\t': return U' ';
    case 0xFF1D: return U'=';
    case 0xFF05: return U'%';
    case 0x00BA: case 0x2218: return 0x00B0;
    default: return c;
  }
}

// What ends one chain and may begin the next.
bool EndsChain(char32_t c) {
  // The equals sign is not among these, since it parts the sides within a chain. The signs for
  // "about equal" are, so the values on both sides of one are not compared. An ASCII comma between
  // thousands is excepted by Chains.
  switch (c) {
    case U'<': case U'>': case 0xFF1C: case 0xFF1E: case 0x2266: case 0x2267: case 0x2264: case 0x2265:
    case 0x2252: case 0x2248: case 0x2260: case 0x2026: case 0x2025: case 0x3001: case 0x3002: case 0xFF0C:
    case U',': case U':': case 0xFF1A: case U';': case 0xFF1B: case 0x2192: case 0x21D2:
      return true;
    default:
      return false;
  }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

enum class Kind { Num, Op, Open, Close, Func, Degree, Percent, Word };
enum class Fn { Sin, Cos, Tan, Asin, Acos, Atan, Root2, Root3, Root4 };

struct Token {
  Kind kind = Kind::Word;
  char op = 0;
  Interval value;
  // Has meaning for Func tokens only, as "op" has for Op and "value" for Num.
  Fn fn = Fn::Sin;
  bool attached = false;  // no blank before it
  int run = -1;           // of a printed number
  std::size_t from = 0;   // its first code point in the side
};

// The flag belongs to Lex, which clears it at a blank; each token added sets it again for the
// next. Tailish relies on it to tell "m2" from "m 2".
void Add(std::vector<Token>& out, Token t, bool& attached) {
  t.attached = attached;
  attached = true;
  out.push_back(t);
}

// An interval without width, for constants of the formula; "run" stays -1, so it is not taken for
// a printed result.
Token Exact(double v) {
  Token t;
  t.kind = Kind::Num;
  t.value = {v, v};
  return t;
}

Token OpToken(char op) {
  Token t;
  t.kind = Kind::Op;
  t.op = op;
  return t;
}

std::vector<Token> Lex(const std::vector<CodePoint>& cps) {
  std::vector<Token> out;
  bool attached = false;
  // Where the current token began. Tokens made from one character, such as "^" and 2 from "²",
  // share this position.
  std::size_t start = 0;
  auto add = [&](Token t) {
    t.from = start;
    Add(out, t, attached);
  };
  const std::size_t n = cps.size();
  // Gives 0 past the end, which belongs to no class of characters, so the look-ahead below needs
  // no bounds checks.
  auto at = [&](std::size_t i) { return i < n ? Normal(cps[i].c) : char32_t{0}; };
  for (std::size_t i = 0; i < n;) {
    start = i;
    const char32_t c = at(i);
    // The no-break space is tested by itself because Normal leaves it unchanged.
    if (c == U' ' || c == U'\u00A0') {
      attached = false;
      ++i;
      continue;
    }
    if (IsDigit(c) || (c == U'.' && IsDigit(at(i + 1)))) {
      std::string text;
      // -1 until a point is seen, then the number of digits after it. This sets the rounding
      // width, so 1.50 is held tighter than 1.5. A second point ends the number.
      int decimals = -1;
      const std::size_t from = i;
      for (; i < n; ++i) {
        const char32_t d = at(i);
        if (IsDigit(d)) {
          text += static_cast<char>(d);
          if (decimals >= 0) ++decimals;
        } else if (d == U'.' && decimals < 0) {
          text += '.';
          decimals = 0;
        } else if (d == U',' && decimals < 0 && IsDigit(at(i + 1)) && IsDigit(at(i + 2)) && IsDigit(at(i + 3)) &&
                   !IsDigit(at(i + 4))) {
          // a thousands separator
        } else {
          break;
        }
      }
      // An "E" counts as an exponent only with a digit after it or after its sign; otherwise the
      // letter is left to the word branch.
      int exponent = 0;
      if ((at(i) == U'E' || at(i) == U'e') &&
          (IsDigit(at(i + 1)) || ((at(i + 1) == U'+' || at(i + 1) == U'-') && IsDigit(at(i + 2))))) {
        std::size_t k = i + 1;
        const bool negative = at(k) == U'-';
        if (at(k) == U'+' || at(k) == U'-') ++k;
        for (; IsDigit(at(k)); ++k) exponent = exponent * 10 + static_cast<int>(at(k) - U'0');
        if (negative) exponent = -exponent;
        i = k;
      }
      const double v = std::strtod(text.c_str(), nullptr) * std::pow(10.0, exponent);
      // An exponent's whole number (10^6, 10^(6), sin^(-1)) is the formula's own.
      std::size_t back = out.size();
      if (back > 0 && out[back - 1].kind == Kind::Op && out[back - 1].op == '-') --back;
      // The minus is stepped over before the bracket because the walk runs backwards: in "^(-1"
      // the minus stands next to the number.
      if (back > 0 && out[back - 1].kind == Kind::Open) --back;
      const bool inExponent =
          decimals < 0 && exponent == 0 && back > 0 && out[back - 1].kind == Kind::Op && out[back - 1].op == '^';
      Token t = Exact(v);
      if (cps[from].printed && !inExponent) {
        // Half a unit of the last printed digit: 18.15 becomes 18.145 to 18.155, 300 becomes 299.5
        // to 300.5. With 1.2E-3 the last digit is worth 10^(-3-1), so half is 0.00005.
        const double half = 0.5 * std::pow(10.0, exponent - std::max(decimals, 0));
        t.value = {v - half, v + half};
        t.run = cps[from].run;
      }
      add(t);
      continue;
    }
    if (IsAsciiLetter(c)) {
      std::string word;
      // Takes the whole run of letters before comparing, so a function name inside a longer word
      // is not found. Other words stay Kind::Word, which the parser accepts nowhere and which can
      // only stand in a unit.
      for (; IsAsciiLetter(at(i)); ++i) word += static_cast<char>(at(i));
      std::transform(word.begin(), word.end(), word.begin(), [](char ch) { return static_cast<char>(std::tolower(ch)); });
      Token t;
      if (word == "sin" || word == "cos" || word == "tan") {
        t.kind = Kind::Func;
        t.fn = word == "sin" ? Fn::Sin : word == "cos" ? Fn::Cos : Fn::Tan;
      } else if (word == "arcsin" || word == "arccos" || word == "arctan") {
        t.kind = Kind::Func;
        t.fn = word == "arcsin" ? Fn::Asin : word == "arccos" ? Fn::Acos : Fn::Atan;
      }
      add(t);
      continue;
    }
    // From here on at(i) is the character after c.
    ++i;
    switch (c) {
      case U'+': case U'-': case U'*': case U'/': case U'^':
        add(OpToken(static_cast<char>(c)));
        break;
      case U'(': {
        Token t;
        t.kind = Kind::Open;
        add(t);
        break;
      }
      case U')': {
        Token t;
        t.kind = Kind::Close;
        add(t);
        break;
      }
      case 0x221A: case 0x221B: case 0x221C: {
        Token t;
        t.kind = Kind::Func;
        t.fn = c == 0x221A ? Fn::Root2 : c == 0x221B ? Fn::Root3 : Fn::Root4;
        add(t);
        break;
      }
      // "²√" is not a root's index here: 3²√(4) is read as 9 times 2.
      case 0x00B2: case 0x00B3: case 0x2074: {
        // "³√(…)" a root's index; else a power
        if (at(i) == 0x221A && c != 0x00B2) {
          Token t;
          t.kind = Kind::Func;
          t.fn = c == 0x00B3 ? Fn::Root3 : Fn::Root4;
          add(t);
          ++i;
        } else {
          add(OpToken('^'));
          add(Exact(c == 0x00B2 ? 2 : c == 0x00B3 ? 3 : 4));
        }
        break;
      }
      case 0x207B:  // ⁻¹
        if (at(i) == 0x00B9) {
          ++i;
          add(OpToken('^'));
          add(OpToken('-'));
          add(Exact(1));
        } else {
          // A raised minus without "¹" is kept as a symbol, so the side is not computed with a
          // wrong power.
          add(Token{});
        }
        break;
      case 0x03C0:  // π
        add(Exact(std::numbers::pi));
        break;
      case 0x00B0: {
        Token t;
        t.kind = Kind::Degree;
        add(t);
        break;
      }
      case U'%': {
        Token t;
        t.kind = Kind::Percent;
        add(t);
        break;
      }
      default:
        add(Token{});  // a symbol
        break;
    }
  }
  return out;
}

// Interval arithmetic; a value that cannot be bounded (a divisor that may
// be zero, a root of a negative) leaves the step undecided.
struct Value {
  Interval v;
  // False differs from an empty optional in the parser: the text was a proper expression but its
  // range is unknown. Both keep a side from being compared.
  bool bounded = true;
};

Interval Hull(std::initializer_list<double> xs) {
  return {std::min(xs), std::max(xs)};
}

// With mixed signs the extremes may lie at any pair of ends: -2 to 1 times 3 to 4 gives -8 to 4,
// from -2 * 4 and 1 * 4.
Value Mul(Interval a, Interval b) {
  return {Hull({a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi})};
}

Value Div(Interval a, Interval b) {
  if (b.lo <= 0 && b.hi >= 0) return {{}, false};
  // The reciprocal swaps the ends: 2 to 4 becomes 0.25 to 0.5. The test above has made sure that
  // zero is not among the divisors.
  return Mul(a, {1 / b.hi, 1 / b.lo});
}

Value IntPow(Interval a, int n) {
  if (n < 0) {
    const Value p = IntPow(a, -n);
    return p.bounded ? Div({1, 1}, p.v) : p;
  }
  const double l = std::pow(a.lo, n), h = std::pow(a.hi, n);
  // Odd powers and bases of one sign run in one direction, so the two ends are enough.
  if (n % 2 == 1 || a.lo >= 0) return {Hull({l, h})};
  if (a.hi <= 0) return {Hull({l, h})};
  // An even power over a range through zero has its lowest value inside: -2 to 3 squared is 0 to
  // 9, not 4 to 9.
  return {{0, std::max(l, h)}};
}

Value Pow(Interval a, Interval b) {
  // An exact whole exponent goes to IntPow, which accepts negative bases. An exponent with a
  // rounding width, such as a printed 0.5, does not qualify and needs a base that is not negative.
  if (b.lo == b.hi && b.lo == std::round(b.lo) && std::fabs(b.lo) < 64) return IntPow(a, static_cast<int>(b.lo));
  if (a.lo < 0) return {{}, false};
  return {Hull({std::pow(a.lo, b.lo), std::pow(a.lo, b.hi), std::pow(a.hi, b.lo), std::pow(a.hi, b.hi)})};
}

// Angles are in degrees throughout; the conversion is made only at the library calls.
constexpr double kDegree = std::numbers::pi / 180;

// sin and cos of degrees: the ends and every quarter turn between them.
Value Trig(Interval a, bool sine) {
  auto f = [sine](double deg) { return sine ? std::sin(deg * kDegree) : std::cos(deg * kDegree); };
  if (a.hi - a.lo >= 360) return {{-1, 1}};
  double lo = std::min(f(a.lo), f(a.hi)), hi = std::max(f(a.lo), f(a.hi));
  // Sine and cosine have their peaks at multiples of 90. For the sine of 80 to 100 both ends give
  // 0.985, and only q = 90 brings the true maximum of 1.
  for (double q = std::ceil(a.lo / 90) * 90; q <= a.hi; q += 90) {
    lo = std::min(lo, f(q));
    hi = std::max(hi, f(q));
  }
  return {{lo, hi}};
}

Value Apply(Fn fn, Interval a) {
  constexpr double eps = 1e-12;
  switch (fn) {
    case Fn::Sin: return Trig(a, true);
    case Fn::Cos: return Trig(a, false);
    case Fn::Tan:
      // The tangent jumps at 90 and every 180 from there. Differing floors mean a jump in between:
      // 80 to 100 gives -1 and 0 and is undecided, 0 to 45 gives -1 twice.
      if (std::floor((a.lo - 90) / 180) != std::floor((a.hi - 90) / 180)) return {{}, false};
      return {{std::tan(a.lo * kDegree), std::tan(a.hi * kDegree)}};
    case Fn::Asin:
    case Fn::Acos: {
      // The margin allows for floating-point error only. A printed 1.00 reaches up to 1.005 and
      // stays undecided.
      if (a.lo < -1 - eps || a.hi > 1 + eps) return {{}, false};
      const double lo = std::clamp(a.lo, -1.0, 1.0), hi = std::clamp(a.hi, -1.0, 1.0);
      if (fn == Fn::Asin) return {{std::asin(lo) / kDegree, std::asin(hi) / kDegree}};
      // The arc cosine falls as its argument grows, so the ends change places.
      return {{std::acos(hi) / kDegree, std::acos(lo) / kDegree}};
    }
    case Fn::Atan: return {{std::atan(a.lo) / kDegree, std::atan(a.hi) / kDegree}};
    case Fn::Root3: return {{std::cbrt(a.lo), std::cbrt(a.hi)}};
    case Fn::Root2:
    case Fn::Root4: {
      if (a.hi < 0) return {{}, false};
      const double e = fn == Fn::Root2 ? 0.5 : 0.25;
      // A range that merely dips below zero is cut off there: a printed 0.0, -0.05 to 0.05, has a
      // square root of 0 to about 0.224.
      return {{std::pow(std::max(a.lo, 0.0), e), std::pow(a.hi, e)}};
    }
  }
  return {{}, false};
}

// Recursive descent over one side's tokens.
class Parser {
 public:
  // Holds the tokens by reference, so they must outlive the parser. "end" may lie before the last
  // token; Evaluate uses this to try a side without its unit.
  Parser(const std::vector<Token>& t, std::size_t end, Slash slash) : t_(t), end_(end), slash_(slash) {}

  // The side's value; nothing when it is not an expression of numbers.
  std::optional<Value> Whole() {
    std::optional<Value> v = Expr();
    // Tokens left over mean that the side was read only in part, and such a value must not be
    // compared.
    if (!v || at_ != end_) return std::nullopt;
    return v;
  }

 private:
  const Token* Peek() const { return at_ < end_ ? &t_[at_] : nullptr; }
  bool IsOp(char op) const { return Peek() && Peek()->kind == Kind::Op && Peek()->op == op; }
  // Signs are missing here on purpose of the grammar: "2 -3" stays a subtraction and does not
  // become a product.
  bool StartsOperand() const {
    const Token* p = Peek();
    return p && (p->kind == Kind::Num || p->kind == Kind::Open || p->kind == Kind::Func);
  }

  static std::optional<Value> Both(const std::optional<Value>& a, const std::optional<Value>& b,
                                   Value (*f)(Interval, Interval)) {
    // An unreadable operand outweighs an unbounded one, so a syntax failure is passed up through
    // the whole expression.
    if (!a || !b) return std::nullopt;
    if (!a->bounded || !b->bounded) return Value{{}, false};
    return f(a->v, b->v);
  }

  std::optional<Value> Expr() {
    std::optional<Value> v = Term();
    while (v && (IsOp('+') || IsOp('-'))) {
      const char op = Peek()->op;
      ++at_;
      const std::optional<Value> r = Term();
      // A difference is lowest with the largest subtrahend, hence the crossed ends: 5 to 6 minus 1
      // to 2 is 3 to 5.
      v = Both(v, r, op == '+' ? +[](Interval a, Interval b) { return Value{{a.lo + b.lo, a.hi + b.hi}}; }
                              : +[](Interval a, Interval b) { return Value{{a.lo - b.hi, a.hi - b.lo}}; });
    }
    return v;
  }

  std::optional<Value> Term() {
    std::optional<Value> v = Factor();
    while (v) {
      // In this mode the factors joined by "*" after a slash all belong to the divisor: 12/2*3 is
      // 12/(2*3) = 2, otherwise 18. Factors merely standing side by side do not extend it.
      if (IsOp('/') && slash_ == Slash::OverFactors) {
        ++at_;
        std::optional<Value> divisor = Factor();
        while (divisor && IsOp('*')) {
          ++at_;
          divisor = Both(divisor, Factor(), &Mul);
        }
        v = Both(v, divisor, &Div);
      } else if (IsOp('*') || IsOp('/')) {
        const char op = Peek()->op;
        ++at_;
        v = Both(v, Factor(), op == '*' ? &Mul : &Div);
      } else if (StartsOperand()) {
        // "2√(3)", "(a)(b)": side by side they multiply
        v = Both(v, Factor(), &Mul);
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<Value> Factor() {
    // The sign is applied after the power, so -2^2 is -4. Term calls this for each factor, which
    // also allows "2*-3".
    if (IsOp('-') || IsOp('+')) {
      const bool minus = Peek()->op == '-';
      ++at_;
      std::optional<Value> v = Factor();
      if (v && minus) v->v = {-v->v.hi, -v->v.lo};
      return v;
    }
    return Power();
  }

  std::optional<Value> Power() {
    std::optional<Value> base = Postfix();
    if (!base || !IsOp('^')) return base;
    ++at_;
    // The exponent is read as a Factor, so it may have a sign, and powers group from the right:
    // 2^3^2 is 2^9 = 512.
    return Both(base, Factor(), &Pow);
  }

  // Degree signs are passed over without effect because the functions take degrees anyway:
  // "sin(30°)" and "sin(30)" are equal.
  std::optional<Value> Postfix() {
    std::optional<Value> v = Primary();
    while (v && Peek() && Peek()->kind == Kind::Degree) ++at_;
    return v;
  }

  // sin^(-1), sin^-1: the inverse.
  bool TakeInverse() {
    if (!IsOp('^')) return false;
    const std::size_t from = at_;
    ++at_;
    const bool open = Peek() && Peek()->kind == Kind::Open;
    if (open) ++at_;
    if (IsOp('-') && at_ + 1 < end_ && t_[at_ + 1].kind == Kind::Num && t_[at_ + 1].value.lo == 1 &&
        t_[at_ + 1].value.hi == 1) {
      at_ += 2;
      if (!open) return true;
      if (Peek() && Peek()->kind == Kind::Close) {
        ++at_;
        return true;
      }
    }
    // Another power is given back unread. In "sin^2(30)" the function then finds no operand, and
    // the side has no value.
    at_ = from;
    return false;
  }

  std::optional<Value> Primary() {
    const Token* p = Peek();
    if (!p) return std::nullopt;
    if (p->kind == Kind::Num) {
      ++at_;
      return Value{p->value};
    }
    if (p->kind == Kind::Open) {
      ++at_;
      std::optional<Value> v = Expr();
      // A missing closing bracket makes the side unreadable; it is not supplied.
      if (!v || !Peek() || Peek()->kind != Kind::Close) return std::nullopt;
      ++at_;
      return v;
    }
    if (p->kind == Kind::Func) {
      ++at_;
      Fn fn = p->fn;
      if ((fn == Fn::Sin || fn == Fn::Cos || fn == Fn::Tan) && TakeInverse())
        fn = fn == Fn::Sin ? Fn::Asin : fn == Fn::Cos ? Fn::Acos : Fn::Atan;
      // The argument is a single operand, so a power after it applies to the function's result:
      // √(9)^2 is 3^2 = 9. A signed argument needs brackets.
      std::optional<Value> a = Postfix();
      if (!a || !a->bounded) return a;
      return Apply(fn, a->v);
    }
    return std::nullopt;
  }

  const std::vector<Token>& t_;
  std::size_t end_;
  Slash slash_;
  std::size_t at_ = 0;
};

struct Side {
  std::string text;
  std::vector<Token> tokens;
  std::optional<Value> value;
  // Index of the run with the last printed number in the value, -1 when there is none; it names
  // the step's result slot.
  int resultRun = -1;
  bool single = false;  // one printed number, a unit after it aside
  std::string unit;     // the unit after it, blanks left out
};

// What a unit may begin with. Tailish adds what may follow inside one, such as the slash and the
// attached 2 of "N/mm2"; plus and minus never belong to a unit.
bool TailStart(const Token& t) {
  return t.kind == Kind::Word || t.kind == Kind::Degree || t.kind == Kind::Percent || t.kind == Kind::Open;
}

bool Tailish(const std::vector<Token>& t, std::size_t i) {
  const Token& k = t[i];
  if (TailStart(k) || k.kind == Kind::Close) return true;
  if (k.kind == Kind::Op) return k.op == '/' || k.op == '*' || k.op == '^';
  // m2, mm^2, m^(2): a unit's power
  const auto power = [&](std::size_t j) { return t[j].kind == Kind::Op && t[j].op == '^'; };
  return k.kind == Kind::Num && k.attached && i > 0 &&
         (t[i - 1].kind == Kind::Word || power(i - 1) || (i > 1 && t[i - 1].kind == Kind::Open && power(i - 2)));
}

// The side's value, the last side's unit ("(kN)", "N/mm2") left off.
std::optional<Value> Evaluate(const std::vector<Token>& t, bool last, Slash slash, std::size_t& used) {
  used = t.size();
  if (t.empty()) return std::nullopt;
  // The full side is tried first, so a closing "(3)" counts as a factor before a unit is looked
  // for.
  if (std::optional<Value> v = Parser(t, t.size(), slash).Whole()) return v;
  std::size_t m = t.size();
  while (m > 1 && Tailish(t, m - 1)) --m;
  // The longest possible unit is tried first. In "5 kN/m2" the walk back stops after the 5, and
  // the cut there leaves 5 as the value.
  for (std::size_t k = m; k < t.size(); ++k) {
    if (!TailStart(t[k])) continue;
    int depth = 0;
    bool word = false, balanced = true;
    for (std::size_t i = k; i < t.size(); ++i) {
      if (t[i].kind == Kind::Open) ++depth;
      if (t[i].kind == Kind::Close && --depth < 0) balanced = false;
      if (t[i].kind == Kind::Word || t[i].kind == Kind::Degree || t[i].kind == Kind::Percent) word = true;
    }
    // A tail without a word or sign would be part of the calculation, and one that splits a pair
    // of brackets is no unit.
    if (!word || !balanced || depth != 0) continue;
    // Before another side only a unit in brackets: "18.15 × 10^(6) (N・mm) ＝"
    if (!last && (t[k].kind != Kind::Open || t.back().kind != Kind::Close)) continue;
    if (std::optional<Value> v = Parser(t, k, slash).Whole()) {
      used = k;
      return v;
    }
  }
  return std::nullopt;
}

// Blanks are one byte or three, the full-width one, so blankAt also reports the length by which to
// move on.
std::string Trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  auto blankAt = [&](std::size_t i, std::size_t& len) {
    if (s[i] == ' ') return len = 1, true;
    if (s.compare(i, 3, "\xE3\x80\x80") == 0) return len = 3, true;  // full-width blank
    return false;
  };
  std::size_t len = 0;
  while (b < e && blankAt(b, len)) b += len;
  while (e > b) {
    if (s[e - 1] == ' ') {
      // Only whole blanks are removed at the end; the check on e - b keeps the comparison from
      // reaching into what was trimmed in front.
      --e;
    } else if (e - b >= 3 && s.compare(e - 3, 3, "\xE3\x80\x80") == 0) {
      e -= 3;
    } else {
      break;
    }
  }
  return s.substr(b, e - b);
}

bool Meet(Interval a, Interval b) {
  // Scaled to the largest value, but at least 1e-9: for values around 1,000,000 it is 0.001. This
  // keeps floating-point error from parting ranges that just touch.
  const double tol = 1e-9 * std::max({1.0, std::fabs(a.lo), std::fabs(a.hi), std::fabs(b.lo), std::fabs(b.hi)});
  return a.lo <= b.hi + tol && b.lo <= a.hi + tol;
}

Chain Evaluate(std::vector<std::vector<CodePoint>> sides, const std::vector<Run>& runs, Slash slash) {
  Chain chain;
  std::vector<Side> s(sides.size());
  for (std::size_t i = 0; i < sides.size(); ++i) {
    std::string text;
    for (const CodePoint& cp : sides[i]) Append(text, cp.c);
    s[i].text = Trimmed(text);
    s[i].tokens = Lex(sides[i]);
    std::size_t used = 0;
    s[i].value = Evaluate(s[i].tokens, i + 1 == sides.size(), slash, used);
    // The unit is cut from the original characters, starting at the first token not used for the
    // value.
    if (s[i].value && used < s[i].tokens.size())
      for (std::size_t k = s[i].tokens[used].from; k < sides[i].size(); ++k)
        if (Normal(sides[i][k].c) != U' ') Append(s[i].unit, sides[i][k].c);
    for (std::size_t k = 0; k < used; ++k)
      if (s[i].tokens[k].kind == Kind::Num && s[i].tokens[k].run >= 0) s[i].resultRun = s[i].tokens[k].run;
    // True for "12.3" and "-12.3" but not for a calculation; only then is there one rounded number
    // that Reproduces can judge by another rounding.
    s[i].single = s[i].value && used > 0 && s[i].tokens[used - 1].kind == Kind::Num &&
                  s[i].tokens[used - 1].run >= 0 &&
                  (used == 1 || (used == 2 && s[i].tokens[0].kind == Kind::Op && s[i].tokens[0].op == '-'));
    chain.text += (i ? " ＝ " : "") + s[i].text;
  }
  // Each side is compared with its direct neighbour, so a = b = c gives two steps and rounding
  // does not add up along the chain.
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const Side &l = s[i], &r = s[i + 1];
    if (!l.value || !r.value || !l.value->bounded || !r.value->bounded) continue;
    // "300 (mm) ＝ 0.300 (m)": the value in another unit
    if (!l.unit.empty() && !r.unit.empty() && l.unit != r.unit) continue;
    Step step;
    step.left = l.text;
    step.right = r.text;
    step.leftValue = l.value->v;
    step.rightValue = r.value->v;
    step.reproduces = Meet(l.value->v, r.value->v);
    if (r.resultRun >= 0) step.resultSlot = runs[r.resultRun].slot;
    if (r.single) {
      // Undoes the widening by Lex: for a printed 1.23 the middle of 1.225 to 1.235 is the number
      // itself, and the width of 0.01 is its last place.
      step.result = (r.value->v.lo + r.value->v.hi) / 2;
      step.resultUnit = r.value->v.hi - r.value->v.lo;
    }
    chain.steps.push_back(step);
  }
  return chain;
}

}  // namespace

bool Reproduces(const Step& step, Rounding rounding) {
  // Without a width there is no last place to shift by, and the verdict for nearest rounding
  // stands.
  if (rounding == Rounding::Nearest || step.resultUnit == 0) return step.reproduces;
  const double r = step.result, u = step.resultUnit;
  // A number rounded up lies at the top of its range, one rounded down at the bottom: 1.24 covers
  // 1.23 to 1.24 or 1.24 to 1.25.
  return Meet(step.leftValue, rounding == Rounding::Up ? Interval{r - u, r} : Interval{r, r + u});
}

// Judges by nearest rounding; a chain without steps counts as reproduced.
bool Chain::Reproduces() const {
  return std::all_of(steps.begin(), steps.end(), [](const Step& s) { return s.reproduces; });
}

std::vector<Chain> Chains(const std::vector<Run>& line, Slash slash) {
  std::vector<CodePoint> cps;
  for (std::size_t i = 0; i < line.size(); ++i) Decode(line[i], static_cast<int>(i), cps);
  std::vector<Chain> out;
  // There is always at least one side, so sides.back() is valid throughout; close restores this
  // state.
  std::vector<std::vector<CodePoint>> sides(1);
  auto close = [&] {
    // Text without an equals sign is no chain, and a chain in which no pair could be compared is
    // dropped.
    if (sides.size() > 1) {
      Chain c = Evaluate(sides, line, slash);
      if (!c.steps.empty()) out.push_back(std::move(c));
    }
    sides.assign(1, {});
  };
  // Where the current side's open brackets stand; a remark in brackets
  // with a comparison, "1.46 (β_d≦1.5)", ends the chain before it and is
  // passed over.
  std::vector<std::size_t> opens;
  // The number of brackets still to be closed while a remark is passed over; 0 outside one.
  std::size_t remark = 0;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = Normal(cps[i].c);
    if (remark > 0) {
      if (c == U'(') ++remark;
      if (c == U')') --remark;
      continue;
    }
    if (c == U'(') opens.push_back(sides.back().size());
    if (c == U')' && !opens.empty()) opens.pop_back();
    // "1,234.5": a thousands separator, not the end of a chain
    auto digitAt = [&](std::size_t k) { return k < cps.size() && IsDigit(Normal(cps[k].c)); };
    // Exactly three digits must follow: "1,234" stays one number, while "1,23" and "1,2345" are
    // parted at the comma.
    const bool separator =
        c == U',' && i > 0 && digitAt(i - 1) && digitAt(i + 1) && digitAt(i + 2) && digitAt(i + 3) && !digitAt(i + 4);
    if (c == U'=') {
      sides.emplace_back();
      opens.clear();
    } else if (EndsChain(c) && !separator) {
      if (!opens.empty()) {
        // Cuts the side back to its outermost open bracket: "1.46 (β_d" is left as "1.46 ". The
        // brackets open at this point are those the skipping must see closed.
        sides.back().resize(opens.front());
        remark = opens.size();
      }
      close();
      opens.clear();
    } else {
      // The original character is kept, so the chain's text reads as in the report; Lex normalises
      // again for itself.
      sides.back().push_back(cps[i]);
    }
  }
  // The end of the line closes the last chain, as no sign does it there.
  close();
  return out;
}

std::vector<Chain> Chains(std::string_view text, Slash slash) {
  // The text counts as one printed run, so its numbers get a rounding width, whole exponents
  // excepted, and the steps carry no slot name.
  return Chains(std::vector<Run>{{std::string(text), true, ""}}, slash);
}

}  // namespace chain
