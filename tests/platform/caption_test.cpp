/*
 * Holds ui::Caption to a plain QLabel given the same text and look: size hints, height for a width
 * and drawn pixels must all agree. Each case carries a function on QLabel&, run on both objects,
 * so the two cannot be set up differently. Two tests build a second, identical caption to cover
 * what is reused from the first. The other two measure or draw a caption, change it and compare
 * again, so that a result kept from before the change shows up as a mismatch.
 */
#include "platform/ui/caption.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <functional>

#include "platform/ui/label.h"

namespace {

// A caption measures as the plain label it stands for, in every look the
// pages give their labels; the second of two alike is measured from the
// first.
TEST(Caption, MeasuresAsTheLabelItStandsFor) {
  struct Case {
    const char* name;
    QString text;
    // QLabel's setters are not virtual, so a call through this reference runs the base class's
    // setter even on a Caption. A Caption has to notice such changes without setters of its own.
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
         // Left and right add up to 4 and top and bottom to 6, so swapping the two directions
         // would show in the hints.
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
    // The first caption is destroyed before the second is built, so a measure shared between them
    // must outlive the caption that took it.
    for (int pass = 0; pass < 2; ++pass) {
      ui::Caption caption(c.text);
      c.look(caption);
      EXPECT_EQ(caption.sizeHint(), label.sizeHint());
      EXPECT_EQ(caption.minimumSizeHint(), label.minimumSizeHint());
      // The height of a wrapped text depends on the width offered, so an answer kept for 30 must
      // not be given for 120 or 400.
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
         // This relies on a font sized in points; pointSize() gives -1 for one sized in pixels.
         f.setPointSize(f.pointSize() * 2);
         l.setFont(f);
       }},
      {"format", [](QLabel& l) { l.setTextFormat(Qt::PlainText); }},
      {"wrap", [](QLabel& l) {
         // The new text has spaces to break at, which the starting text lacks.
         l.setText(QStringLiteral("長い 説明 の 文 が 折り返す"));
         l.setWordWrap(true);
       }},
      {"margin", [](QLabel& l) { l.setMargin(6); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tags make this rich text under the default automatic format. Switching to PlainText
    // shows them as letters, which changes the size.
    ui::Caption caption(QStringLiteral("<b>B</b><sub>1</sub>"));
    QLabel label(caption.text());
    (void)caption.sizeHint();
    // The caption has already been measured once at this point, so a size kept without regard to
    // later changes would be out of date from here on.
    c.change(caption);
    c.change(label);
    EXPECT_EQ(caption.sizeHint(), label.sizeHint());
    EXPECT_EQ(caption.minimumSizeHint(), label.minimumSizeHint());
    EXPECT_EQ(caption.heightForWidth(60), label.heightForWidth(60));
  }
}

// What a label shows: drawn on an image as the window draws it.
QImage Drawn(QLabel& label) {
  QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory. Without the fill, pixels the label does not paint
  // could differ between two equal drawings.
  image.fill(Qt::white);
  label.render(&image);
  return image;
}

// A rich-text caption draws the very pixels of the label it stands for, in
// every look the pages give their rich captions; the second of two alike is
// drawn from the first one's document.
TEST(Caption, DrawsRichTextAsTheLabelItStandsFor) {
  struct Case {
    const char* name;
    QString text;
    std::function<void(QLabel&)> look;
  };
  const Case cases[] = {
      {"subscript", QStringLiteral("L<sub>1</sub> ="), [](QLabel& l) { l.setTextFormat(Qt::RichText); }},
      {"auto rich", QStringLiteral("(mm<sup>2</sup>)"), [](QLabel&) {}},
      {"right aligned", QStringLiteral("σ<sub>ck</sub> ="), [](QLabel& l) {
         l.setTextFormat(Qt::RichText);
         l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
       }},
      {"at the bottom", QStringLiteral("<b>H</b><sub>0</sub>"), [](QLabel& l) { l.setAlignment(Qt::AlignBottom); }},
      {"wrapped", QStringLiteral("※<b>τc</b>の値が緑色の場合はスターラップで補強されていることを表しています。"),
       [](QLabel& l) { l.setWordWrap(true); }},
      {"margins and indent", QStringLiteral("t<sub>p</sub>"), [](QLabel& l) {
         l.setMargin(3);
         l.setIndent(5);
         // Four different margins make any mix-up of sides move the text.
         l.setContentsMargins(1, 2, 3, 4);
       }},
      {"framed", QStringLiteral("N<sub>d</sub>"), [](QLabel& l) { l.setFrameStyle(QFrame::Panel | QFrame::Sunken); }},
      {"coloured", QStringLiteral("γ<sub>t</sub>"), [](QLabel& l) {
         QPalette p = l.palette();
         // Without a colour group, setColor sets the colour for the active, inactive and disabled
         // states alike, so the result does not depend on the window's state.
         p.setColor(QPalette::WindowText, Qt::red);
         l.setPalette(p);
       }},
      {"disabled", QStringLiteral("q<sub>a</sub>"), [](QLabel& l) { l.setEnabled(false); }},
      {"bold", QStringLiteral("P<sub>u</sub>"), [](QLabel& l) {
         QFont f = l.font();
         f.setBold(true);
         l.setFont(f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QLabel label(c.text);
    c.look(label);
    // The spare 17 by 9 pixels give the alignment room to move the text, and the odd height also
    // exposes a different rounding when it is centred.
    label.resize(label.sizeHint() + QSize(17, 9));
    // A wrapped label chooses its own width for the hint, so a narrow fixed size is set to make
    // the sentence break.
    if (label.wordWrap()) label.resize(120, 80);
    const QImage expected = Drawn(label);
    for (int pass = 0; pass < 2; ++pass) {
      ui::Caption caption(c.text);
      c.look(caption);
      // The caption takes the label's size and not its own hint, because images of different sizes
      // never compare equal.
      caption.resize(label.size());
      EXPECT_EQ(Drawn(caption), expected);
    }
  }
}

// What changes after a rich caption was drawn is drawn anew.
TEST(Caption, DrawsAgainWhatChanges) {
  struct Case {
    const char* name;
    std::function<void(QLabel&)> change;
  };
  const Case cases[] = {
      {"text", [](QLabel& l) { l.setText(QStringLiteral("B<sub>2</sub>")); }},
      {"font", [](QLabel& l) {
         QFont f = l.font();
         f.setPointSize(f.pointSize() + 3);
         l.setFont(f);
       }},
      {"width", [](QLabel& l) { l.resize(l.width() - 30, l.height()); }},
      {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); }},
      {"wrap", [](QLabel& l) {
         l.setWordWrap(true);
         // From 160 by 30 this gives 40 by 90: narrow enough to force line breaks, with height for
         // several lines.
         l.resize(40, l.height() * 3);
       }},
      {"colour", [](QLabel& l) {
         QPalette p = l.palette();
         p.setColor(QPalette::WindowText, Qt::blue);
         l.setPalette(p);
       }},
      {"plain", [](QLabel& l) { l.setTextFormat(Qt::PlainText); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Caption caption(QStringLiteral("長い <b>B</b><sub>1</sub> の 文"));
    QLabel label(caption.text());
    // The cast gives both list entries one type, which the braced list needs.
    for (QLabel* l : {static_cast<QLabel*>(&caption), &label}) l->resize(160, 30);
    const QImage before = Drawn(caption);
    EXPECT_EQ(before, Drawn(label));
    c.change(caption);
    c.change(label);
    const QImage after = Drawn(caption);
    // The width and wrap cases differ from the first drawing by image size alone, so for them the
    // comparison with the label is the real test. The others keep 160 by 30 and must differ in
    // pixels.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Drawn(label));
  }
}

}  // namespace
