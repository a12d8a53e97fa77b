/*
 * Checks the bar and section entries, the lists that hold them, and the clearing of a result set.
 * Objects are written to bytes and read back through two small helpers, and the bytes are compared
 * both with each other and with layouts spelled out by hand. Lists are further tested for deep
 * copies, for order and for rejecting damaged input. No shared catalogue is used, so each test
 * builds its own data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/data_kekka_kani_fukituke.h"
#include "core/catalogue/data_rtframe_list.h"
#include "core/catalogue/data_sd_list.h"
#include "core/design_case.h"
#include "core/records/record_io.h"

namespace {

// Takes a non-const reference because the same Serialize both reads and writes; the flag false
// selects writing.
template <class T>
std::string Record(T& data, int16_t docver = kCurrentDocVersion) {
  RecordIO io = RecordIO::ForWriting();
  data.Serialize(io, false, docver);
  return io.TakeBytes();
}

// Reads into a new object, so a value that comes out right was in the bytes. The AtEnd check
// catches a reader that uses fewer bytes than were written.
template <class T>
T Read(const std::string& bytes, int16_t docver = kCurrentDocVersion) {
  T data;
  RecordIO io = RecordIO::ForReading(bytes);
  data.Serialize(io, true, docver);
  EXPECT_TRUE(io.AtEnd());
  return data;
}

// Each field once: a field left out of the record, Copy or CheckModify
// shows up here.
template <class T>
void ExpectEveryFieldInRecordCopyAndCheck(const std::vector<std::pair<const char*, std::function<void(T&)>>>& fields) {
  for (const auto& [name, change] : fields) {
    SCOPED_TRACE(name);
    T fresh;
    T changed;
    change(changed);
    // Fails if the field isn't written, but also if the chosen test value equals the default. Pick
    // values that differ from those of a new object.
    EXPECT_NE(Record(changed), Record(fresh));
    EXPECT_EQ(changed.CheckModify(fresh), -1);
    // Comparing an object with itself guards against a CheckModify that reports a change every
    // time, which the line above alone would accept.
    EXPECT_EQ(fresh.CheckModify(fresh), 0);
    T copy;
    copy.Copy(changed);
    EXPECT_EQ(Record(copy), Record(changed));
    EXPECT_EQ(copy.CheckModify(changed), 0);
    T read = Read<T>(Record(changed));
    EXPECT_EQ(Record(read), Record(changed));
  }
}

TEST(CDataSDItemTest, EveryFieldIsRecordedCopiedAndCompared) {
  ExpectEveryFieldInRecordCopyAndCheck<CDataSDItem>({
      {"SDNo", [](auto& d) { d.SDNo = 1; }},
      {"SDName", [](auto& d) { d.SDName = "SD345"; }},
      {"SDValue", [](auto& d) { d.SDValue = 295.5; }},
  });
  // The strengths differ by only half a unit, so a comparison that cut them to whole numbers would
  // call the entries equal.
  CDataSDItem a;
  a.SDValue = 295;
  CDataSDItem b;
  b.SDValue = 295.5;
  EXPECT_EQ(a.CheckModify(b), -1);
}

TEST(CDataSDItemTest, RecordLayout) {
  CDataSDItem item;
  item.SDNo = 1;
  item.SDName = "SD345";
  item.SDValue = 345;
  // Two bytes for the number, two for the length of the name, its five letters, then eight for the
  // double: 17 in all. A new entry has no letters and comes to 12.
  EXPECT_EQ(Record(item), std::string("\x01\x00"
                                      "\x05\x00SD345"
                                      "\x00\x00\x00\x00\x00\x90\x75\x40",
                                      17));
  CDataSDItem fresh;  // -32768, the empty name, -1e308
  EXPECT_EQ(Record(fresh), std::string("\x00\x80"
                                       "\x00\x00"
                                       "\xa0\xc8\xeb\x85\xf3\xcc\xe1\xff",
                                       12));
}

TEST(CDataRTFrameItemTest, EveryFieldIsRecordedCopiedAndCompared) {
  // A field added to the section belongs in this table too, since nothing else here would notice
  // that Copy or CheckModify skips it.
  ExpectEveryFieldInRecordCopyAndCheck<CDataRTFrameItem>({
      {"KikakuNo", [](auto& d) { d.KikakuNo = 1; }},
      {"KikakuName", [](auto& d) { d.KikakuName = "RTⅠ型"; }},
      {"KikakuType", [](auto& d) { d.KikakuType = 2; }},
      {"b1", [](auto& d) { d.b1 = 130; }},
      {"b2", [](auto& d) { d.b2 = 330; }},
      {"h", [](auto& d) { d.h = 100; }},
      {"b", [](auto& d) { d.b = 170; }},
      {"d", [](auto& d) { d.d = 50; }},
      {"kaburi", [](auto& d) { d.kaburi = 40; }},
      {"SyuTekkin", [](auto& d) { d.SyuTekkin = 0; }},
      {"SyuSDtype", [](auto& d) { d.SyuSDtype = 1; }},
      {"SyuHonsuu", [](auto& d) { d.SyuHonsuu = 2; }},
      {"IsStarwrap", [](auto& d) { d.IsStarwrap = -1; }},
      {"StarTekkin", [](auto& d) { d.StarTekkin = 0; }},
      {"StarSDtype", [](auto& d) { d.StarSDtype = 0; }},
      {"StarHonsuu", [](auto& d) { d.StarHonsuu = 2; }},
      {"StarPich", [](auto& d) { d.StarPich = 200; }},
  });
}

TEST(CDataRTFrameItemTest, RecordsBefore5021HaveNoSectionKind) {
  CDataRTFrameItem item;
  item.KikakuNo = 3;
  item.KikakuName = "A";
  item.KikakuType = 2;
  item.StarPich = 200;
  const std::string current = Record(item);
  // The parts are the number, the name with its length, the kind, five doubles, eight integers and
  // the closing double: 71 bytes. The kind sits at bytes 5 and 6, the two cut out below for the
  // older record.
  ASSERT_EQ(current.size(), 2u + 3u + 2u + 5 * 8u + 8 * 2u + 8u);
  // "A" stands in a literal of its own because it is also a hex digit and would otherwise be read
  // as part of the escape before it.
  EXPECT_EQ(current.substr(0, 7), std::string("\x03\x00\x01\x00" "A" "\x02\x00", 7));

  // The older record: the same without the kind.
  const std::string older = current.substr(0, 5) + current.substr(7);
  // 5020 and 5021 are the two sides of the change. The entries refer to the strings above, which
  // outlive the table.
  struct Case {
    int16_t docver;
    const std::string& bytes;
    int16_t kind;
  } cases[] = {{5020, older, kNoValueInt16}, {5021, current, 2}, {kCurrentDocVersion, current, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataRTFrameItem read = Read<CDataRTFrameItem>(c.bytes, c.docver);
    EXPECT_EQ(read.KikakuType, c.kind);
    // StarPich is the last field, so it comes out right only if the reader skipped or took the
    // kind correctly.
    EXPECT_EQ(read.StarPich, 200);
    EXPECT_EQ(read.KikakuName, "A");
  }
}

TEST(CDataRTFrameListTest, ListsCopyDeepCompareInOrderAndRoundTrip) {
  CDataRTFrameList list;
  for (int16_t n = 1; n <= 6; ++n) {
    CDataRTFrameItem& item = list.AddNew();
    item.KikakuNo = n;
    item.d = 100.0 + n;
  }
  CDataRTFrameList copy;
  // Gives the target an entry beforehand: Copy must replace the contents, so the count is 6 and
  // not 7.
  copy.AddNew();
  copy.Copy(list);
  ASSERT_EQ(copy.Count(), 6);
  EXPECT_FALSE(copy.CheckModify(list));
  EXPECT_NE(&copy.Item(1), &list.Item(1));
  copy.Item(6).d = 1;
  EXPECT_EQ(list.Item(6).d, 106);  // nothing shared
  EXPECT_TRUE(copy.CheckModify(list));

  // The first five entries match, so only the length tells the lists apart. Both directions are
  // checked, because a loop over the shorter list alone would find no difference.
  CDataRTFrameList five;
  five.Copy(list);
  five.Clear();
  for (int16_t n = 1; n <= 5; ++n) five.AddNew().Copy(list.Item(n));
  EXPECT_TRUE(five.CheckModify(list));
  EXPECT_TRUE(list.CheckModify(five));

  const std::string bytes = Record(list);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x06\x00\x00\x00", 4));
  CDataRTFrameList read;
  // An old entry that reading must drop; were it kept, the list would hold seven items and differ
  // from the one written.
  read.AddNew();
  RecordIO in = RecordIO::ForReading(bytes);
  read.Serialize(in, true, kCurrentDocVersion);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(read.CheckModify(list));
  EXPECT_EQ(Record(read), bytes);

  // Valid numbers run from 1 to Count(). The unset value is tried as well, since a selection that
  // was never made would hold it.
  EXPECT_THROW(list.Item(0), std::out_of_range);
  EXPECT_THROW(list.Item(7), std::out_of_range);
  EXPECT_THROW(list.Item(kNoValueInt16), std::out_of_range);
}

TEST(CDataSDListTest, EmptyListsOrderAndDamagedRecords) {
  CDataSDList empty;
  EXPECT_EQ(Record(empty), std::string("\x00\x00\x00\x00", 4));
  CDataSDList read;
  read.AddNew();
  RecordIO in = RecordIO::ForReading(Record(empty));
  read.Serialize(in, true, kCurrentDocVersion);
  EXPECT_EQ(read.Count(), 0);

  // Same entries in a different order: the lists count as changed, because entries are chosen by
  // their position.
  CDataSDList ab;
  ab.AddNew().SDName = "SD295A";
  ab.AddNew().SDName = "SD345";
  CDataSDList ba;
  ba.AddNew().SDName = "SD345";
  ba.AddNew().SDName = "SD295A";
  EXPECT_TRUE(ab.CheckModify(ba));
  CDataSDList same(ab);
  EXPECT_FALSE(same.CheckModify(ab));

  CDataSDItem one;
  const std::string item = Record(one);
  // The counts are -1 and 65536, then two of the four count bytes, then a count of 2 followed by
  // one entry. Each must end in RecordError, not in a huge or half-filled list passed off as read.
  const struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"negative count", std::string("\xff\xff\xff\xff", 4)},
      {"absurd count", std::string("\x00\x00\x01\x00", 4)},
      {"count cut short", std::string("\x02\x00", 2)},
      {"fewer entries than counted", std::string("\x02\x00\x00\x00", 4) + item},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataSDList list;
    RecordIO io = RecordIO::ForReading(c.bytes);
    EXPECT_THROW(list.Serialize(io, true, kCurrentDocVersion), RecordError);
    // The same bytes are given to the section list. In the last row the single bar entry of 12
    // bytes is too short even for one section, so that read fails as well.
    CDataRTFrameList frames;
    RecordIO io2 = RecordIO::ForReading(c.bytes);
    EXPECT_THROW(frames.Serialize(io2, true, kCurrentDocVersion), RecordError);
  }
}

// All fields are first given other values, so the test shows what InitData does and not what the
// constructor left. Numbers go back to the unset value, while the three verdict fields go to 0.
TEST(CDataKekkaKaniFukitukeTest, InitDataClearsEveryResult) {
  CDataKekkaKaniFukituke k;
  k.Md = 1;
  k.Mud = 2;
  k.Mr = 3;
  k.MSyousa = 0.5;
  k.MHantei = -1;
  k.MTate = 4;
  k.MTateHantei = -1;
  k.TotalHantei = -1;
  k.InitData();
  EXPECT_EQ(k.Md, kNoValue);
  EXPECT_EQ(k.Mud, kNoValue);
  EXPECT_EQ(k.Mr, kNoValue);
  EXPECT_EQ(k.MSyousa, kNoValue);
  EXPECT_EQ(k.MTate, kNoValue);
  EXPECT_EQ(k.MHantei, 0);
  EXPECT_EQ(k.MTateHantei, 0);
  EXPECT_EQ(k.TotalHantei, 0);
}

}  // namespace
