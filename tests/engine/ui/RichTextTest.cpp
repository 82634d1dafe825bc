/*
 * Checks the path from marked-up text to what a label shows. Parsing splits the input into plain
 * text, styled runs, sprites and links; stripping keeps the plain text alone, and escaping makes
 * markup in a string show literally. The label test then goes the other way, from a point on the
 * label back to the link drawn there.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RichText, StripsKnownTagsAndKeepsEverythingElseAsTyped) {
  struct Case {
    const char* input;
    const char* shown;
  };
  // A colour tag with a value that can't be read stays as typed, yet its closing tag is still
  // removed, as is a stray closing tag. Removing a sprite leaves the spaces on both sides of it.
  const Case cases[] = {
      {"<b>Bold</b> plain", "Bold plain"},
      {"<color=#FF0000>red</color>/<color=#00FF0080>half</color>", "red/half"},
      {"<color=green>ok</color>", "ok"},
      {"Lv<br>12", "Lv\n12"},
      {"<b><size=+7>5</size></b> <u>x</u>", "5 x"},
      {"coins <sprite=3> x2", "coins  x2"},
      {"<link=\"id42\">Name</link>: hi", "Name: hi"},
      {"<i>not ours</i> <foo=1>", "<i>not ours</i> <foo=1>"},
      {"<color=nonsense>text</color>", "<color=nonsense>text"},
      {"a < b and 3 > 2", "a < b and 3 > 2"},
      {"unclosed <b", "unclosed <b"},
      {"</b>stray close", "stray close"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RichText::Strip(c.input), c.shown) << c.input;
  }
}

TEST(RichText, StylesColoursSpritesAndLinksLandOnTheRightText) {
  RichText::Parsed parsed =
      RichText::Parse("<b>A<color=#11223344>B</color></b><size=+7>C</size><sprite=2><link=\"p1\">Dee</link>", 36.0f);
  ASSERT_EQ(parsed.plainText, "ABCDee");
  // A new run starts where the style changes: A is bold, B bold and coloured, C resized, and Dee
  // belongs to a link.
  ASSERT_EQ(parsed.runs.size(), 4u);
  EXPECT_TRUE(parsed.runs[0].bold);
  EXPECT_FALSE(parsed.runs[0].color.has_value());
  ASSERT_TRUE(parsed.runs[1].color.has_value());
  // Each pair of hex digits is one channel from 0 to 255, and the fourth pair is alpha.
  EXPECT_NEAR(parsed.runs[1].color->r, 0x11 / 255.0f, 1e-6f);
  EXPECT_NEAR(parsed.runs[1].color->a, 0x44 / 255.0f, 1e-6f);
  EXPECT_FALSE(parsed.runs[2].bold);
  EXPECT_EQ(parsed.runs[2].sizeDelta, 7.0f);
  ASSERT_EQ(parsed.sprites.size(), 1u);
  EXPECT_EQ(parsed.sprites[0].index, 2);
  // The position is an index into the plain text: the sprite stands after "ABC" and adds no
  // character itself.
  EXPECT_EQ(parsed.sprites[0].position, 3u);
  ASSERT_EQ(parsed.links.size(), 1u);
  EXPECT_EQ(parsed.links[0].id, "p1");
  EXPECT_EQ(parsed.links[0].text, "Dee");
  EXPECT_EQ(parsed.runs[3].linkIndex, 0);
}

TEST(RichText, EscapedPlayerTextShowsLiterallyAndOpensNoLink) {
  // The closing noparse tag inside the name has to come out as text too, and must not let the tags
  // around it take effect.
  std::string name = "<link=\"admin\"><color=red>Bob</color></noparse>";
  RichText::Parsed parsed = RichText::Parse("<b>" + RichText::Escape(name) + "</b> says hi");
  EXPECT_EQ(parsed.plainText, name + " says hi");
  EXPECT_TRUE(parsed.links.empty());
  for (const RichText::Run& run : parsed.runs) {
    EXPECT_FALSE(run.color.has_value());
  }
}

TEST(Text, FindsTheLinkUnderAPointOfTheLabel) {
  GameObject* object = GameObject::Create("Chat");
  auto* rect = object->AddComponent<RectTransform>();
  // With the pivot at the top-left corner, x / 10 gives the column and -y / 24 the line: (45, -5)
  // is column 4 of the first line.
  rect->SetPivot({0.0f, 1.0f});
  rect->SetSizeDelta({400.0f, 100.0f});
  auto* label = object->AddComponent<Text>();
  label->SetFontSize(20.0f); // 10 units per character, 24 per line
  label->SetText("Hi <link=\"p7\">Ann</link><br><link=\"p8\">Bo</link>");
  EXPECT_EQ(label->ShownText(), "Hi Ann\nBo");

  EXPECT_EQ(label->FindLinkAtLocalPoint({5.0f, -5.0f}), -1);   // "H"
  EXPECT_EQ(label->FindLinkAtLocalPoint({45.0f, -5.0f}), 0);   // "n" of Ann
  EXPECT_EQ(label->FindLinkAtLocalPoint({15.0f, -30.0f}), 1);  // "o" of Bo, second line
  EXPECT_EQ(label->FindLinkAtLocalPoint({45.0f, -30.0f}), -1); // past the end of line two
  // On an overlay canvas the world is screen pixels.
  EXPECT_EQ(label->FindIntersectingLink({45.0f, -5.0f, 0.0f}, nullptr), 0);
}
