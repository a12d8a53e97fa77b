/*
 * Checks the list of the 24 design cases: its fresh state, its limits, and its record, which is a
 * count followed by the record of each item in order. Serialize works in both directions, chosen
 * by its flag, and reading replaces what the list held, even when the record has fewer items.
 * Items count from 1, and a wrong index and a damaged record raise different errors. Helpers build
 * the expected bytes from single items, so the list's record can be compared as a whole.
 */
#include "core/noribase_list.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// Writes one data set on its own, which gives the piece a list record should contain for that
// item.
std::string CaseRecord(CNoriBase& set) {
  RecordIO io = RecordIO::ForWriting();
  set.Serialize(io, false, kCurrentDocVersion);
  return io.TakeBytes();
}

// Copies the integer in the machine's own byte order, which equals the record's low-byte-first
// count on a little-endian machine.
std::string Int32Bytes(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

TEST(CNoriBaseListTest, NewListHoldsTwentyFourFreshDataSets) {
  CNoriBaseList list;
  ASSERT_EQ(list.Count(), 24);
  CNoriBase fresh;
  // Addresses are collected because equal contents alone would also pass if one object stood in
  // all 24 places.
  std::set<const CNoriBase*> distinct;
  for (int16_t i = 1; i <= 24; ++i) {
    EXPECT_TRUE(SameData(list.Item(i), fresh)) << i;
    distinct.insert(&list.Item(i));
  }
  EXPECT_EQ(distinct.size(), 24u);
}

TEST(CNoriBaseListTest, ItemOutsideOneToCountIsAnIndexError) {
  CNoriBaseList list;
  for (int16_t index : {int16_t{-1}, int16_t{0}, int16_t{25}})
    EXPECT_THROW(list.Item(index), std::out_of_range) << index;
  EXPECT_NO_THROW(list.Item(1));
  EXPECT_NO_THROW(list.Item(24));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW(list.Item(1), std::out_of_range);
}

TEST(CNoriBaseListTest, InitDataReplacesEveryItemByAFreshSet) {
  CNoriBaseList list;
  // Makes item 3 differ from a fresh set, so the last check cannot pass on leftovers.
  FillDistinctive(list.Item(3), 3);
  list.Clear();
  list.InitData();
  ASSERT_EQ(list.Count(), 24);
  CNoriBase fresh;
  EXPECT_TRUE(SameData(list.Item(3), fresh));
}

TEST(CNoriBaseListTest, RecordIsTheCountThenEachItemInOrder) {
  CNoriBaseList list;
  // A one-letter text is recorded as a two-byte length and the letter. With seven empty texts of
  // two bytes each and the count, that makes 4 + 3 + 14 = 21 bytes.
  list.Item(1).DataGenba().Tikumei = "A";
  RecordIO io = RecordIO::ForWriting();
  list.Serialize(io, false, kCurrentDocVersion);
  const std::string& bytes = io.Bytes();

  // 24, then item 1 begins with its site record: "A" and seven empty texts.
  const std::string leading(
      "\x18\x00\x00\x00"
      "\x01\x00"
      "A"
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
      21);
  // Pins the layout to literal bytes; the comparison below uses Serialize on both sides and could
  // not notice a change to both.
  EXPECT_EQ(bytes.substr(0, leading.size()), leading);

  std::string expected = Int32Bytes(24);
  for (int16_t i = 1; i <= 24; ++i) expected += CaseRecord(list.Item(i));
  EXPECT_EQ(bytes, expected);
}

TEST(CNoriBaseListTest, ReadingReplacesEveryItemWithTheFilesSetsInOrder) {
  CNoriBaseList source;
  // Each item is filled from its own number, so a swapped order shows up.
  for (int16_t i = 1; i <= 24; ++i) FillDistinctive(source.Item(i), i);
  RecordIO out = RecordIO::ForWriting();
  source.Serialize(out, false, kCurrentDocVersion);

  CNoriBaseList read;
  const CNoriBase* before = &read.Item(1);
  RecordIO in = RecordIO::ForReading(out.TakeBytes());
  read.Serialize(in, true, kCurrentDocVersion);
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(read.Count(), 24);
  for (int16_t i = 1; i <= 24; ++i) {
    EXPECT_EQ(read.Item(i).DataGenba().Tikumei, source.Item(i).DataGenba().Tikumei) << i;
    EXPECT_EQ(read.Item(i).DataStarrap().Marume, source.Item(i).DataStarrap().Marume) << i;
  }
  // Reading puts new objects in place, so a reference taken from the list earlier must not be used
  // afterwards.
  EXPECT_NE(&read.Item(1), before);
}

TEST(CNoriBaseListTest, ReadingAShorterListLeavesOnlyItsItems) {
  CNoriBase first;
  first.DataGenba().Tikumei = "first";
  CNoriBase second;
  second.DataGenba().Tikumei = "second";
  // The list starts with 24 items, so 22 of them have to disappear.
  RecordIO in = RecordIO::ForReading(Int32Bytes(2) + CaseRecord(first) + CaseRecord(second));

  CNoriBaseList list;
  list.Serialize(in, true, kCurrentDocVersion);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Item(1).DataGenba().Tikumei, "first");
  EXPECT_EQ(list.Item(2).DataGenba().Tikumei, "second");
}

TEST(CNoriBaseListTest, ImpossibleOrShortListRecordIsAFileError) {
  CNoriBase one;
  const struct {
    const char* what;
    // A string built with an explicit length, as the bytes contain zeros that would end a plain
    // literal early.
    std::string bytes;
  } cases[] = {
      {"negative count", Int32Bytes(-1)},
      {"absurd count", Int32Bytes(CNoriBaseList::kMaxRecordCount + 1)},
      {"count cut short", std::string("\x18\x00", 2)},
      {"fewer items than counted", Int32Bytes(3) + CaseRecord(one)},
  };
  for (const auto& c : cases) {
    CNoriBaseList list;
    RecordIO in = RecordIO::ForReading(c.bytes);
    // Expects the record's own error type, not the index error that Item raises.
    EXPECT_THROW(list.Serialize(in, true, kCurrentDocVersion), RecordError) << c.what;
  }
}

}  // namespace
