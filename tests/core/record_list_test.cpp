/*
 * Checks behaviour that the list classes share: 1-based Item access with a descriptive
 * out_of_range, reading from a record, and copying. In a record a list is a 32-bit count followed
 * by its items; Serialize with true reads it and weighs the count against the bytes left before it
 * reads an item. Reading replaces the content of CDataSDList but appends to MLengthList.
 */
#include "core/records/record_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/common/mlength.h"
#include "core/data/data_gtf_kekka_list.h"
#include "core/catalogue/data_rtframe_list.h"
#include "core/catalogue/data_sd_list.h"
#include "core/noribase_list.h"
#include "core/records/record_io.h"

namespace {

std::string Int32Bytes(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

template <typename List>
std::string ItemError(const List& list, int16_t index) {
  try {
    list.Item(index);
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no error";
}

TEST(RecordListTest, ItemErrorNamesTheListAndItsRange) {
  MLengthList lengths;
  lengths.AddNew();
  lengths.AddNew();
  CDataSDList grades;
  CNoriBaseList cases;
  CDataGTFKekkaList candidates;
  candidates.AddNew();
  CDataRTFrameList frames;
  frames.AddNew();
  // The messages are produced while this array is initialised, so the lists must be filled first.
  // An empty list reports the range 1 to 0, and CNoriBaseList has 24 items without a call to
  // AddNew.
  const struct Case {
    std::string got;
    const char* want;
  } cases_[] = {
      {ItemError(lengths, 3), "length list has no item 3 (1 to 2)"},
      {ItemError(grades, 1), "steel-grade list has no item 1 (1 to 0)"},
      {ItemError(cases, 0), "case list has no item 0 (1 to 24)"},
      {ItemError(candidates, -1), "candidate list has no item -1 (1 to 1)"},
      {ItemError(frames, 2), "RT-frame list has no item 2 (1 to 1)"},
  };
  for (const auto& c : cases_) EXPECT_EQ(c.got, c.want);
}

// A count the rest of the record cannot hold fails before any item is read,
// and a half-read item never joins the list.
TEST(RecordListTest, CountBeyondTheRestOfTheRecordFailsWithNothingRead) {
  CDataSDItem grade;
  RecordIO one = RecordIO::ForWriting();
  grade.Serialize(one, false, kCurrentDocVersion);
  const std::string item = one.TakeBytes();
  // The inputs below rest on this size: a count of 2 needs at least 2 * kMinItemBytes, so one item
  // after it must be refused.
  ASSERT_EQ(item.size(), CDataSDListRules::kMinItemBytes);

  const struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"two counted, one there", Int32Bytes(2) + item, "steel-grade list count 2 does not fit the file"},
      {"one counted, cut short", Int32Bytes(1) + item.substr(0, 11), "steel-grade list count 1 does not fit the file"},
      {"negative", Int32Bytes(-2) + item, "steel-grade list count -2 does not fit the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataSDList list;
    list.AddNew();
    RecordIO in = RecordIO::ForReading(c.bytes);
    try {
      list.Serialize(in, true, kCurrentDocVersion);
      ADD_FAILURE() << "read without error";
    } catch (const RecordError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(list.Count(), 0);  // reading replaced the old entry
    EXPECT_EQ(in.Position(), 4u);
  }

  // The last item's name runs past the end: the items before it stay, it
  // does not.
  CDataSDList read;
  // The twelve bytes after the first item are enough to pass the count check, so the failure comes
  // inside the second item: FF 00 asks for 255 bytes of text where eight are left. The explicit
  // length 4 keeps the zero bytes.
  RecordIO in = RecordIO::ForReading(Int32Bytes(2) + item + std::string("\x01\x00\xff\x00", 4) + std::string(8, 'x'));
  EXPECT_THROW(read.Serialize(in, true, kCurrentDocVersion), RecordError);
  EXPECT_EQ(read.Count(), 1);
}

// An appending list cannot grow past what its 16-bit Count can say.
TEST(RecordListTest, AppendingStopsAtTheLargestCount) {
  MLengthList list;
  for (int i = 0; i < MLengthList::kMaxRecordCount - 1; ++i) list.AddNew();
  // Room for two lengths of eight bytes each, so only the limit can stop the first read:
  // kMaxRecordCount - 1 + 2 is one too many, and the list must stay unchanged rather than take one
  // item.
  const std::string lengths = std::string(16, '\0');
  {
    RecordIO in = RecordIO::ForReading(Int32Bytes(2) + lengths);
    EXPECT_THROW(list.Serialize(in, true, kCurrentDocVersion), RecordError);
    EXPECT_EQ(list.Count(), MLengthList::kMaxRecordCount - 1);
  }
  RecordIO in = RecordIO::ForReading(Int32Bytes(1) + lengths.substr(0, 8));
  list.Serialize(in, true, kCurrentDocVersion);
  EXPECT_EQ(list.Count(), MLengthList::kMaxRecordCount);
  EXPECT_TRUE(in.AtEnd());
}

TEST(RecordListTest, CopyOfItselfKeepsEveryItem) {
  MLengthList lengths;
  lengths.AddNew().Setmm(1200);
  lengths.AddNew().Setmm(800);
  const MLengthList& same = lengths;
  // Source and target are one object here; emptying the target before copying would lose the
  // items.
  lengths.Copy(same);
  ASSERT_EQ(lengths.Count(), 2);
  EXPECT_DOUBLE_EQ(lengths.Item(2).mm(), 800);

  CDataSDList grades;
  grades.AddNew().SDName = "SD345";
  grades = static_cast<const CDataSDList&>(grades);
  ASSERT_EQ(grades.Count(), 1);
  EXPECT_EQ(grades.Item(1).SDName, "SD345");
}

}  // namespace
