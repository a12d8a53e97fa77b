#include "platform/ui/caption.h"

#include <gtest/gtest.h>

#include <QFont>
#include <functional>

namespace {

// A caption measures as the plain label it stands for, in every look the
// pages give their labels; the second of two alike is measured from the
// first.
TEST(Caption, MeasuresAsTheLabelItStandsFor) {
  struct Case {
    const char* name;
    QString text;
    std::function<void(QLabel&)> look;
  };
  const Case cases[] = {
      {"plain", QStringLiteral("のり勾配比"), [](QLabel&) {}},
      {"rich", QStringLiteral("L<sub>1</sub> ="), [](QLabel& l) { l.setTextFormat(Qt::RichText); }},
      {"auto rich", QStringLiteral("H<sub>0</sub>"), [](QLabel&) {}},
      {"wrapped", QStringLiteral("※対象欄の▽ボタンをクリックすると下の印刷対象にデータが設定されます。"),
       [](QLabel& l) { l.setWordWrap(true); }},
      {"right aligned", QStringLiteral("D ="), [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
      {"margins", QStringLiteral("mm"), [](QLabel& l) {
         l.setMargin(3);
         l.setIndent(5);
         l.setContentsMargins(1, 2, 3, 4);
       }},
      {"framed", QStringLiteral("(本)"), [](QLabel& l) { l.setFrameStyle(QFrame::Panel | QFrame::Sunken); }},
      {"bold", QStringLiteral("計算条件"), [](QLabel& l) {
         QFont f = l.font();
         f.setBold(true);
         l.setFont(f);
       }},
      {"fixed width", QStringLiteral("最小かぶり"), [](QLabel& l) { l.setFixedWidth(40); }},
      {"two lines", QStringLiteral("上段\n下段"), [](QLabel&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QLabel label(c.text);
    c.look(label);
    for (int pass = 0; pass < 2; ++pass) {
      ui::Caption caption(c.text);
      c.look(caption);
      EXPECT_EQ(caption.sizeHint(), label.sizeHint());
      EXPECT_EQ(caption.minimumSizeHint(), label.minimumSizeHint());
      for (int width : {30, 120, 400}) EXPECT_EQ(caption.heightForWidth(width), label.heightForWidth(width));
    }
  }
}

// What changes after a caption is measured is measured again.
TEST(Caption, MeasuresAgainWhatChanges) {
  struct Case {
    const char* name;
    std::function<void(QLabel&)> change;
  };
  const Case cases[] = {
      {"text", [](QLabel& l) { l.setText(QStringLiteral("スターラップの配置間隔")); }},
      {"font", [](QLabel& l) {
         QFont f = l.font();
         f.setPointSize(f.pointSize() * 2);
         l.setFont(f);
       }},
      {"format", [](QLabel& l) { l.setTextFormat(Qt::PlainText); }},
      {"wrap", [](QLabel& l) {
         l.setText(QStringLiteral("長い 説明 の 文 が 折り返す"));
         l.setWordWrap(true);
       }},
      {"margin", [](QLabel& l) { l.setMargin(6); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Caption caption(QStringLiteral("<b>B</b><sub>1</sub>"));
    QLabel label(caption.text());
    (void)caption.sizeHint();
    c.change(caption);
    c.change(label);
    EXPECT_EQ(caption.sizeHint(), label.sizeHint());
    EXPECT_EQ(caption.minimumSizeHint(), label.minimumSizeHint());
    EXPECT_EQ(caption.heightForWidth(60), label.heightForWidth(60));
  }
}

}  // namespace
