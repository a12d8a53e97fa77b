// The result listing of tv5calc and tv5walk holds every stored field: for
// each class it lists, every field the class's record writes is a line of
// the listing under the same path (the record's class-name levels left out,
// a stored copy kept behind a getter under the getter's name).
#include "devtools/result_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/records/record_io.h"

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The paths of the fields a record writes, below the object itself.
class RecordPaths : public RecordIO::Trace {
 public:
  void BeginObject(const char* name) override { objects_.emplace_back(name ? name : "?"); }
  void EndObject() override {
    if (!objects_.empty()) objects_.pop_back();
  }
  void Field(const char* name, int16_t) override { Add(name); }
  void Field(const char* name, int32_t) override { Add(name); }
  void Field(const char* name, double) override { Add(name); }
  void Field(const char* name, const std::string&) override { Add(name); }
  std::set<std::string> paths;

 private:
  // The levels a class's own Serialize opens ("CDataKekkaLine") name no
  // member; the listing names members only.
  void Add(const char* name) {
    if (!name || std::string(name) == "?") return;  // an unnamed field cannot be looked for
    std::string path;
    for (std::size_t i = 1; i < objects_.size(); ++i)
      if (objects_[i].rfind("CData", 0) != 0) path += objects_[i] + " / ";
    paths.insert(Lower(path + name));
  }
  std::vector<std::string> objects_;
};

// The paths the listing prints for an object, below the object itself.
template <class T>
std::set<std::string> ListingPaths(const T& object) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&text, &size);
  {
    Out out(file);
    out.Put("object", object);
  }
  std::fclose(file);
  std::set<std::string> paths;
  const std::string all(text, size);
  std::free(text);
  std::size_t at = 0;
  while (at < all.size()) {
    const std::size_t end = all.find('\n', at);
    const std::string line = all.substr(at, end - at);
    at = end == std::string::npos ? all.size() : end + 1;
    const std::size_t equals = line.find(" = ");
    const std::string head = "object / ";
    if (equals != std::string::npos && line.rfind(head, 0) == 0)
      paths.insert(Lower(line.substr(head.size(), equals - head.size())));
  }
  return paths;
}

std::vector<std::string> Levels(const std::string& path) {
  std::vector<std::string> levels;
  std::size_t at = 0;
  for (std::size_t sep; (sep = path.find(" / ", at)) != std::string::npos; at = sep + 3)
    levels.push_back(path.substr(at, sep - at));
  levels.push_back(path.substr(at));
  return levels;
}

// Whether the listing prints the record's field: a path with the same name
// whose levels hold the record's member levels in their order (a record
// may leave out the member level of a nested object, "Tugite").
bool Listed(const std::set<std::string>& listed, const std::string& path) {
  if (listed.count(path)) return true;
  const std::vector<std::string> want = Levels(path);
  for (const std::string& line : listed) {
    const std::vector<std::string> have = Levels(line);
    if (have.back() != want.back()) continue;
    std::size_t i = 0;
    for (const std::string& level : have)
      if (i + 1 < want.size() && level == want[i]) ++i;
    if (i + 1 == want.size()) return true;
  }
  return false;
}

template <class T>
void ExpectRecordListed(const char* name) {
  SCOPED_TRACE(name);
  if constexpr (requires(T& t, RecordIO& io) { t.Serialize(io, false, kCurrentDocVersion); }) {
    T object;
    RecordPaths record;
    RecordIO io = RecordIO::ForWriting();
    io.SetTrace(&record);
    object.Serialize(io, false, kCurrentDocVersion);
    const std::set<std::string> listed = ListingPaths(object);
    for (const std::string& path : record.paths) EXPECT_TRUE(Listed(listed, path)) << path << " is not listed";
  }
}

TEST(ResultListing, ListsEveryFieldTheRecordOfAListedClassWrites) {
#define TARVO_EXPECT_LISTED(C) ExpectRecordListed<C>(#C);
  TARVO_RESULT_CLASSES(TARVO_EXPECT_LISTED)
#undef TARVO_EXPECT_LISTED
}

// The fields the issue found missing, each under its path.
TEST(ResultListing, ListsTheComputedFieldsOfTheResultObjects) {
  struct Case {
    std::set<std::string> listed;
    const char* path;
  };
  const Case cases[] = {
      {ListingPaths(CDataKekkaTekkin()), "tekkinryo"},
      {ListingPaths(CDataRockbolt()), "tsa_n"},
      {ListingPaths(CDataRockbolt()), "tsa_kn"},
      {ListingPaths(CDataRockbolt()), "tpa"},
      {ListingPaths(CDataTeityaku()), "ta"},
      {ListingPaths(CDataTeityaku()), "ta2"},
      {ListingPaths(CDataTikei()), "l2"},
      {ListingPaths(CDataNoriwaku()), "spany"},
      {ListingPaths(CDataGTFKekkaItem()), "tatespan / mm"},
      {ListingPaths(CDataGTFKekkaItem()), "le / mm"},
      {ListingPaths(CDataGTFHoukaiInf()), "suberialpha"},
      {ListingPaths(CDataGTFHoukaiInf()), "houkaih / mm"},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.listed.count(c.path)) << c.path;
}

}  // namespace
