/*
 * Checks a length that is held once and read in metres, centimetres or millimetres, the list of
 * such lengths with its binary record, and the number patterns used to show them. An unset length
 * is null, and that state has to survive unit conversion, comparison and a round trip through the
 * record. The list counts from 1 and hands out its stored lengths, so edits through an item change
 * the list. The pattern test depends on the shared global unit, which it sets first.
 */
#include "core/common/mlength.h"

#include <gtest/gtest.h>

#include "core/records/record_io.h"

namespace {

TEST(MLength, UnitsAndNull) {
  MLength length;
  EXPECT_TRUE(length.IsNull());
  length.SetM(1.25);
  EXPECT_DOUBLE_EQ(length.mm(), 1250.0);
  EXPECT_DOUBLE_EQ(length.cm(), 125.0);
  EXPECT_DOUBLE_EQ(length.GetValue(kMLengthM), 1.25);
  EXPECT_DOUBLE_EQ(length.GetValue(kMLengthCm), 125.0);
  EXPECT_DOUBLE_EQ(length.GetValue(kMLengthMm), 1250.0);
  EXPECT_EQ(length.GetValue(kMLengthGlobal), 0.0);  // no unit substitution here
  EXPECT_EQ(length.GetValue(7), 0.0);

  // 4 is not a unit code, so the 5.0 must be dropped and the earlier 1.25 m kept.
  length.setValue(4, 5.0);
  EXPECT_DOUBLE_EQ(length.mm(), 1250.0);  // unknown code: unchanged
  length.setValue(kMLengthCm, 3.0);
  EXPECT_DOUBLE_EQ(length.mm(), 30.0);
  // The marker is not scaled by the unit: it makes the length null, and reading it back in metres
  // returns the marker itself.
  length.setValue(kMLengthCm, kNoValue);
  EXPECT_TRUE(length.IsNull());
  EXPECT_EQ(length.GetValue(kMLengthM), kNoValue);
}

TEST(MLength, CheckModifyIsExact) {
  MLength a, b;
  EXPECT_FALSE(a.CheckModify(b));  // both null
  a.Setmm(1000.0);
  // Differs by 0.0001 mm, so any tolerance in the comparison would show up here.
  b.Setmm(1000.0001);
  EXPECT_TRUE(a.CheckModify(b));
  b.Copy(a);
  EXPECT_FALSE(a.CheckModify(b));
}

TEST(MLengthList, CalcDataAndComparison) {
  MLengthList list;
  EXPECT_FALSE(list.IsCalcData());  // empty
  list.AddNew().Setmm(1000);
  // Keeps a reference to the stored item, so setting it below completes the list without another
  // call.
  MLength& second = list.AddNew();
  EXPECT_FALSE(list.IsCalcData());  // one null item
  second.Setmm(500);
  EXPECT_TRUE(list.IsCalcData());
  EXPECT_EQ(list.Count(), 2);

  list.Item(2).Setmm(600);  // Item hands out the stored length
  EXPECT_DOUBLE_EQ(list.Item(2).mm(), 600);
  EXPECT_THROW(list.Item(0), std::out_of_range);
  EXPECT_THROW(list.Item(3), std::out_of_range);

  MLengthList copy;
  copy.Copy(list);
  EXPECT_FALSE(copy.CheckModify(list));
  copy.Item(1).Setmm(1001);
  EXPECT_TRUE(copy.CheckModify(list));
  // Restores equality first, so that the extra item is the only difference left.
  copy.Item(1).Setmm(1000);
  copy.AddNew();
  EXPECT_TRUE(copy.CheckModify(list));  // counts differ
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(MLengthList, RecordIsCountThenLengths) {
  MLengthList list;
  list.AddNew().Setmm(1000);
  list.AddNew();
  list.AddNew().SetM(2.5);
  RecordIO out = RecordIO::ForWriting();
  list.Serialize(out, false, 5030);
  // Four bytes of count plus three lengths of eight; the null one takes its full place.
  ASSERT_EQ(out.Bytes().size(), 28u);
  EXPECT_EQ(out.Bytes().substr(0, 4), std::string("\x03\x00\x00\x00", 4));

  MLengthList read;
  RecordIO in = RecordIO::ForReading(out.Bytes());
  read.Serialize(in, true, 5030);
  EXPECT_FALSE(read.CheckModify(list));
  EXPECT_TRUE(read.Item(2).IsNull());
}

TEST(MLengthList, DamagedCountFailsWithoutAllocating) {
  // The first two records end right after a count they cannot satisfy; the third announces two
  // lengths but carries one.
  for (const std::string& bytes : {std::string("\xFF\xFF\xFF\xFF", 4), std::string("\xFF\xFF\xFF\x7F", 4),
                                  std::string("\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\xF0\x3F", 12)}) {
    MLengthList list;
    RecordIO in = RecordIO::ForReading(bytes);
    EXPECT_THROW(list.Serialize(in, true, 5030), RecordError);
  }
}

TEST(ProjectFormat, LengthPatterns) {
  CurMLengthType = kMLengthM;
  int16_t unit = kMLengthGlobal;
  EXPECT_EQ(ProjectFormat::MLength(unit, 0), "#0.00");
  EXPECT_EQ(unit, kMLengthM);  // the caller's variable takes the global unit
  struct Case {
    int16_t unit;
    int16_t keta;
    const char* pattern;
  };
  const Case cases[] = {
      {kMLengthM, 3, "#0.000"}, {kMLengthM, 1, "#0.0"}, {kMLengthCm, 0, "###0.0"},
      {kMLengthMm, 2, "####0"}, {9, 0, ""},
  };
  for (const auto& c : cases) {
    // MLength writes the resolved unit back into its argument, so it needs a variable of its own.
    int16_t u = c.unit;
    EXPECT_EQ(ProjectFormat::MLength(u, c.keta), c.pattern) << c.unit << " " << c.keta;
  }
}

}  // namespace
