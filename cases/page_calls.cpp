/*
 * Turns the argument rows of the case tables into typed calls on the shell's pages. A form name is
 * looked up in one fixed table, each listed argument is resolved to a flag or to a data object of
 * the current case, and the results are matched against the parameter types of the page's own
 * method. Only when all of them fit is the page fetched and called. A row that does not fit is
 * reported as false, never as an exception to the caller.
 */
#include "cases/page_calls.h"

#include <cstring>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "shell/pages.h"

namespace PageCalls {

namespace {

// A resolved argument: a literal flag, no object, or one of the objects.
using ArgValue =
    std::variant<std::monostate, int16_t, CDataGenba*, CDataTikei*, CDataNoriwaku*, CDataJyuuryo*, CDataHaiti*,
                 CDataYokusi*, CDataKajyu*, CDataRockbolt*, CDataAnchor*, CDataTeityaku*, CDataSyousa*, CDataMmtSdr*,
                 CDataKyodo*, CDataAncBar*, CDataPlate*, CDataKekka*, CDataKekkaKaniFukituke*, CDataKentou*,
                 CDataStarrap*, CDataSeinouKeisuu*, CDataGTFrame*, CDataGTFTikei*, CDataGTFWakuInf*, CDataGTFKeisuu*,
                 CDataGTFHaiti*, CDataGTFHoukaiInf*, const MLength*>;
using ArgValues = std::vector<ArgValue>;

// Thrown while the arguments of a row are taken apart: they do not fit
// the form's call, which is then not made.
struct Mismatch {};

// The parameter types of a page's call.
template <class F>
struct Params;
// Matches only non-const member functions returning void, so a page's GetData and SetData must
// have that shape to compile here.
template <class I, class... P>
struct Params<void (I::*)(P...)> {
  using type = std::tuple<P...>;
};

// Must run before the accessors below, which index the list without a bounds check.
void Arity(const ArgValues& a, std::size_t n) {
  if (a.size() != n) throw Mismatch{};
}
// The stored pointer type must be exactly T*; nothing is converted. Another type or a null pointer
// is a mismatch, since a reference needs an object.
template <class T>
T& Ref(const ArgValues& a, std::size_t i) {
  if (auto* p = std::get_if<T*>(&a[i]); p && *p) return **p;
  throw Mismatch{};
}
// Only an explicit "no object" becomes a null pointer. A value of the wrong type still throws, so
// a misplaced argument is not mistaken for an absent one.
template <class T>
T* Opt(const ArgValues& a, std::size_t i) {
  if (std::holds_alternative<std::monostate>(a[i])) return nullptr;
  return &Ref<T>(a, i);
}
// A flag is never made from an object or from "no object".
int16_t Flag(const ArgValues& a, std::size_t i) {
  if (auto* p = std::get_if<int16_t>(&a[i])) return *p;
  throw Mismatch{};
}

// The twin of a rock-bolt or ground-anchor case shares its terrain page.
int16_t TwinCase(int16_t caseNo) {
  // The pairs are symmetric and must stay so: 4 gives 5 and 5 gives 4. Cases without a twin, such
  // as 10 or 17, give -1.
  switch (caseNo) {
    case 4: return 5;
    case 5: return 4;
    case 6: return 7;
    case 7: return 6;
    case 8: return 9;
    case 9: return 8;
    case 11: return 12;
    case 12: return 11;
    case 13: return 14;
    case 14: return 13;
    case 15: return 16;
    case 16: return 15;
    case 18: return 19;
    case 19: return 18;
    default: return -1;
  }
}

// The pointers refer to data inside the case, not to copies, so what a page writes through them
// lands in the case, which must outlive the call.
ArgValue Resolve(const Arg& arg, CNoriBase& n, int16_t caseNo) {
  switch (arg.obj) {
    case Obj::Literal: return arg.literal;
    case Obj::None: return std::monostate{};
    case Obj::Genba: return &n.DataGenba();
    case Obj::Tikei: return &n.DataTikei();
    case Obj::TwinTikei: {
      const int16_t twin = TwinCase(caseNo);
      // The twin's slot may be empty. "No object" then reaches a pointer parameter as null, but a
      // reference parameter rejects the row. For case 4 the terrain comes from NoriArray[5].
      if (twin < 0 || !NoriArray[static_cast<std::size_t>(twin)]) return std::monostate{};
      return &NoriArray[static_cast<std::size_t>(twin)]->DataTikei();
    }
    case Obj::Noriwaku: return &n.DataNoriwaku();
    case Obj::Jyuuryo: return &n.DataJyuuryo();
    case Obj::Haiti: return &n.DataHaiti();
    case Obj::Yokusi: return &n.DataYokusi();
    case Obj::Kajyu: return &n.DataKajyu();
    case Obj::Rockbolt: return &n.DataRockbolt();
    case Obj::Anchor: return &n.DataAnchor();
    case Obj::Teityaku: return &n.DataTeityaku();
    case Obj::Syousa: return &n.DataSyousa();
    case Obj::MmtSdr: return &n.DataMmtSdr();
    case Obj::Kyodo: return &n.DataKyodo();
    case Obj::AncBar: return &n.DataAncBar();
    case Obj::Plate: return &n.DataPlate();
    case Obj::Kekka: return &n.DataKekka();
    case Obj::KekkaKaniFukituke: return &n.DataKekka().KekkaKaniFukituke;
    case Obj::Kentou: return &n.DataKentou();
    case Obj::Starrap: return &n.DataStarrap();
    case Obj::SeinouKeisuu: return &n.DataSeinouKeisuu();
    case Obj::GTFrame: return &n.DataGTFrame();
    case Obj::GTFTikei: return &n.DataGTFrame().DataTikei();
    case Obj::GTFWakuInf: return &n.DataGTFrame().DataWakuInf();
    case Obj::GTFKeisuu: return &n.DataGTFrame().DataKeisuu();
    case Obj::GTFHaiti: return &n.DataGTFrame().DataHaiti();
    case Obj::GTFEnkoHoukai: return &n.DataGTFrame().DataTikei().EnkoHoukai;
    case Obj::GTFNorikataHoukai: return &n.DataGTFrame().DataTikei().NorikataHoukai;
    // The variant holds this width as a pointer to const, so it fits only a parameter that takes
    // it read-only.
    case Obj::GTFWakuHaba: return static_cast<const MLength*>(&n.DataGTFrame().DataWakuInf().WakuHaba);
  }
  // Reached only by a value outside the cases above; it counts as "no object".
  return std::monostate{};
}

// One row of the form table. A null function pointer means the form has no such call.
struct FormCalls {
  const char* form;
  void (*get)(const ArgValues&);
  void (*set)(const ArgValues&);
  int16_t (*check)();
};

// An argument as the parameter type of the form's call wants it.
template <class P>
struct Take;
// Chosen by the declared parameter type, so a flag, a required object and an optional object each
// get their own rule.
template <>
struct Take<int16_t> {
  static int16_t From(const ArgValues& a, std::size_t i) { return Flag(a, i); }
};
// Required object: "no object" throws.
template <class T>
struct Take<T&> {
  static T& From(const ArgValues& a, std::size_t i) { return Ref<T>(a, i); }
};
// Optional object: "no object" passes as null.
template <class T>
struct Take<T*> {
  static T* From(const ArgValues& a, std::size_t i) { return Opt<T>(a, i); }
};

// Every argument is taken apart before the page is touched, so a row
// that does not fit loads no page.
template <class I, class... P, std::size_t... N>
void Invoke(void (I::*call)(P...), const ArgValues& a, std::index_sequence<N...>) {
  // Checked first, so every index used on the next line exists.
  Arity(a, sizeof...(P));
  // Braces make the arguments evaluate left to right. A mismatch in any of them leaves here,
  // before the page is asked for.
  std::tuple<P...> args{Take<P>::From(a, N)...};
  // With no page available the call is skipped quietly, and the caller still counts the row as
  // fitting.
  if (I* page = shell::PageOf<I>()) (page->*call)(std::get<N>(args)...);
}
template <auto Call>
void CallPage(const ArgValues& a) {
  // The parameter count of the page method sets the index sequence, so a method with three
  // parameters reads entries 0, 1 and 2.
  Invoke(Call, a, std::make_index_sequence<std::tuple_size_v<typename Params<decltype(Call)>::type>>{});
}
template <class I>
int16_t CheckPage() {
  // A missing page gives -1, the same value CheckData below returns for a form without a check.
  I* page = shell::PageOf<I>();
  return page ? page->CheckData() : int16_t{-1};
}

// Wraps the page's typed methods in plain function pointers of one signature, which lets unrelated
// page types share a table. A form lacking one of these methods must use a smaller variant below,
// or it will not compile.
template <class I>
constexpr FormCalls GetSetCheck() {
  return {I::kFormName, &CallPage<&I::GetData>, &CallPage<&I::SetData>, &CheckPage<I>};
}
template <class I>
constexpr FormCalls GetSet() {
  return {I::kFormName, &CallPage<&I::GetData>, &CallPage<&I::SetData>, nullptr};
}
template <class I>
constexpr FormCalls Set() {
  return {I::kFormName, nullptr, &CallPage<&I::SetData>, nullptr};
}
template <class I>
constexpr FormCalls ShowOnly() {
  return {I::kFormName, nullptr, nullptr, nullptr};
}

// Every form of the page contract and the calls it has.
const FormCalls kForms[] = {
    GetSetCheck<shell::IfrmGenba>(),
    GetSetCheck<shell::IfrmTikeiNorikata>(),
    GetSetCheck<shell::IfrmTikeiNorikataT>(),
    GetSetCheck<shell::IfrmTikeiEnko>(),
    GetSetCheck<shell::IfrmTikeiKusabi>(),
    GetSetCheck<shell::IfrmTikeiJyobuSyamen>(),
    GetSetCheck<shell::IfrmTikeiJyobuSyamenT>(),
    GetSetCheck<shell::IfrmTikeiRyokuka>(),
    GetSetCheck<shell::IfrmTikeiLine>(),
    GetSetCheck<shell::IfrmTikeiKusabiT1>(),
    GetSetCheck<shell::IfrmTikeiKusabi1>(),
    GetSetCheck<shell::IfrmTikeiKusabiT2>(),
    GetSetCheck<shell::IfrmTikeiKusabi2>(),
    GetSetCheck<shell::IfrmTikeiFree>(),
    GetSetCheck<shell::IfrmTikeiHeiyouJyobuSyamen>(),
    GetSetCheck<shell::IfrmTikeiGTFrameEnko>(),
    GetSetCheck<shell::IfrmTikeiGTFrameKusabi>(),
    GetSetCheck<shell::IfrmNoriwaku>(),
    ShowOnly<shell::IfrmNoriwakuDaikei>(),
    GetSetCheck<shell::IfrmNoriwakuKani>(),
    GetSetCheck<shell::IfrmNoriwakuRTFrame>(),
    GetSetCheck<shell::IfrmJouken>(),
    GetSetCheck<shell::IfrmHaiti>(),
    GetSetCheck<shell::IfrmHaiti2>(),
    GetSetCheck<shell::IfrmHaiti3>(),
    GetSet<shell::IfrmGTFrameWaku>(),
    GetSet<shell::IfrmGTFrameKeisuu>(),
    GetSet<shell::IfrmGTFrameHaiti>(),
    GetSetCheck<shell::IfrmGanma>(),
    GetSetCheck<shell::IfrmKajyu>(),
    GetSetCheck<shell::IfrmSyousa>(),
    GetSetCheck<shell::IfrmSyousaHeiyou>(),
    GetSetCheck<shell::IfrmKyodo>(),
    GetSetCheck<shell::IfrmSeinouKeisuu>(),
    GetSetCheck<shell::IfrmAncBar>(),
    GetSetCheck<shell::IfrmAnteiKeisan>(),
    GetSetCheck<shell::IfrmRockbolt>(),
    GetSetCheck<shell::IfrmAnchor>(),
    GetSet<shell::IfrmShiatu>(),
    GetSetCheck<shell::IfrmPlate>(),
    GetSetCheck<shell::IfrmKentouJouken>(),
    GetSet<shell::IfrmKekka>(),
    GetSet<shell::IfrmKekkaSeinou>(),
    Set<shell::IfrmKekkaSoilCrete>(),
    Set<shell::IfrmKekkaEasyShelf>(),
    Set<shell::IfrmKekkaRTFrame>(),
    GetSet<shell::IfrmGTFrameKekka>(),
    GetSetCheck<shell::IfrmKentouKekka>(),
};

// Compares the text of the names, not their addresses, and scans in table order. Null or an
// unlisted name gives null, which all the public functions rely on.
const FormCalls* Find(const char* form) {
  if (!form) return nullptr;
  for (const FormCalls& f : kForms)
    if (std::strcmp(f.form, form) == 0) return &f;
  return nullptr;
}

// True means the row fitted the method, not that a page was shown or changed. A form without this
// call gives false before anything is resolved.
bool Call(void (*call)(const ArgValues&), const Args& args, CNoriBase& nori, int16_t caseNo) {
  if (!call) return false;
  ArgValues values;
  // Order matters: the n-th argument of the row becomes the n-th parameter of the method.
  for (const Arg& arg : args) values.push_back(Resolve(arg, nori, caseNo));
  try {
    call(values);
  } catch (const Mismatch&) {
    // The exception stops here; the page has not been touched at this point.
    return false;
  }
  return true;
}

}  // namespace

// Also true for forms that are only shown and have no calls.
bool IsKnownForm(const char* form) { return Find(form) != nullptr; }

// False if the form is unknown, the row lists no get arguments, the form has no such call, or the
// arguments do not fit. The tests run in that order, so form.get is dereferenced only when set.
bool GetData(const PageForm& form, CNoriBase& nori, int16_t caseNo) {
  const FormCalls* f = Find(form.form);
  return f && form.get && Call(f->get, *form.get, nori, caseNo);
}

// Same rules as GetData, but with the row's own set arguments, which may differ from the get ones.
bool SetData(const PageForm& form, CNoriBase& nori, int16_t caseNo) {
  const FormCalls* f = Find(form.form);
  return f && form.set && Call(f->set, *form.set, nori, caseNo);
}

// Takes no case, because the check works on the page alone. -1 covers an unknown form, a form
// without a check and a missing page; HasCheckData tells the second apart from the third.
int16_t CheckData(const char* form) {
  const FormCalls* f = Find(form);
  return f && f->check ? f->check() : int16_t{-1};
}

// Asks about the form, not about a table row or whether its page exists. IfrmKekkaSoilCrete, for
// example, answers false here and true to HasSetData.
bool HasGetData(const char* form) {
  const FormCalls* f = Find(form);
  return f && f->get;
}
bool HasSetData(const char* form) {
  const FormCalls* f = Find(form);
  return f && f->set;
}
// False for the forms listed with GetSet, Set or ShowOnly, whose check pointer is null.
bool HasCheckData(const char* form) {
  const FormCalls* f = Find(form);
  return f && f->check;
}

}  // namespace PageCalls
