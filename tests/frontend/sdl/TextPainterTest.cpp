#include "frontend/sdl/TextPainter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/sdl/SpriteCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Text;
using frontend::sdl::TextPainter;

// Labels drawn into a software renderer on a plain surface: no window, no display.
class TextPainterTest : public testing::Test {
protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    sprites = std::make_unique<frontend::sdl::SpriteCache>(renderer);
    painter = std::make_unique<TextPainter>(renderer, *sprites, frontend::sdl::FontFiles{});
    ASSERT_TRUE(painter->HasFont());
  }

  void TearDown() override {
    painter.reset();
    sprites.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (TTF_WasInit() != 0) {
      TTF_Quit();
    }
  }

  Text* MakeLabel(const std::string& name, const std::string& text, float fontSize) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    Text* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    return label;
  }

  // One frame with the label in a box of this size (logical pixels, one unit a pixel).
  void Draw(const Text& label, float width, float height) {
    painter->BeginFrame();
    painter->Draw(label, SDL_FRect{0.0f, 0.0f, width, height}, 1.0f, 1.0f, engine::Color::White(), 1.0f);
    painter->EndFrame();
  }

  // Lit pixels of the label drawn alone on a black screen by a painter with these fonts.
  int LitPixels(const Text& label, const frontend::sdl::FontFiles& fonts) {
    TextPainter own(renderer, *sprites, fonts);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    own.Draw(label, SDL_FRect{0.0f, 0.0f, 400.0f, 200.0f}, 1.0f, 1.0f, engine::Color::White(), 1.0f);
    int lit = 0;
    for (int y = 0; y < 200; ++y) {
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < 400; ++x) {
        lit += row[x * 4] > 128 ? 1 : 0;
      }
    }
    return lit;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<frontend::sdl::SpriteCache> sprites;
  std::unique_ptr<TextPainter> painter;
};

TEST_F(TextPainterTest, WrapsAtTheBoxWidthAndShrinksWhatWouldSpill) {
  struct Case {
    const char* text;
    float width;
    float height;
    std::size_t maxLines;
  };
  const Case cases[] = {
      // The level intro's goal: a few lines across its panel, not one word a line.
      {"This is your goal: reach the rating shown to pass the level.", 1320.0f, 160.0f, 2},
      // Russian words are longer; the text shrinks into the box instead of running out of it.
      {"Ваши танцоры выдохлись. Восстановите их здоровье за 5 кристаллов и продолжайте танцевать?", 560.0f, 130.0f, 4},
      {"Непревзойдённо", 240.0f, 60.0f, 1},
  };
  for (const Case& c : cases) {
    Text* label = MakeLabel("Label", c.text, 44.0f);
    Draw(*label, c.width, c.height);
    EXPECT_GE(painter->PieceCount(*label), 1u) << c.text;
    EXPECT_LE(painter->PieceCount(*label), c.maxLines) << c.text;
    EXPECT_TRUE(painter->Overflows().empty()) << c.text;
  }
}

// The display face has no star: the word is drawn in the fallback face, not as a missing glyph.
TEST_F(TextPainterTest, GlyphsTheDisplayFaceLacksComeFromTheFallback) {
  Text* label = MakeLabel("Stars", "\u2605\u2605\u2605", 96.0f);
  const frontend::sdl::FontFiles defaults;
  frontend::sdl::FontFiles fallbackOnly = defaults;
  fallbackOnly.Regular = defaults.FallbackRegular;
  fallbackOnly.Bold = defaults.FallbackBold;
  frontend::sdl::FontFiles displayOnly = defaults;
  displayOnly.FallbackRegular = defaults.Regular;
  displayOnly.FallbackBold = defaults.Bold;
  const int drawn = LitPixels(*label, defaults);
  EXPECT_GT(drawn, 1000);
  EXPECT_EQ(drawn, LitPixels(*label, fallbackOnly));
  EXPECT_NE(drawn, LitPixels(*label, displayOnly));
}

TEST_F(TextPainterTest, TextThatCannotFitIsReportedByLabel) {
  Text* label = MakeLabel("ComboCount", "Сверхъестественно замечательно", 96.0f);
  Draw(*label, 120.0f, 50.0f);
  ASSERT_EQ(painter->Overflows().size(), 1u);
  EXPECT_EQ(painter->Overflows()[0].label, "ComboCount");
  // Drawn again unchanged: still reported, from the cached layout.
  Draw(*label, 120.0f, 50.0f);
  EXPECT_EQ(painter->Overflows().size(), 1u);
}

TEST_F(TextPainterTest, InlineSpritesAreDrawnFromTheirPictures) {
  engine::InlineSprites::Clear();
  engine::InlineSprites::Set(2, "SC");
  engine::InlineSprites::Set(3, "NoSuchPicture");
  Text* label = MakeLabel("Price", "5 <sprite=2> or 7 <sprite=3> or <sprite=99>", 40.0f);
  Draw(*label, 800.0f, 100.0f);
  // The coin has its picture; the other two fall back to the plain shape and are reported.
  const std::vector<std::string> expected{"NoSuchPicture", "<sprite> with no picture"};
  EXPECT_EQ(painter->MissingSprites(), expected);
  engine::InlineSprites::Clear();
}

TEST_F(TextPainterTest, AMillionWordsAreCutToOneBoundedLayout) {
  std::string text;
  text.reserve(6'000'000);
  for (int i = 0; i < 1'000'000; ++i) {
    text += "word ";
  }
  Text* label = MakeLabel("Tip", text, 36.0f);
  engine::LogCapture log;
  Draw(*label, 1000.0f, 200.0f);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "Label Tip holds 5000000 bytes of text, only the first 8192 are shown"));
  const std::size_t pieces = painter->PieceCount(*label);
  EXPECT_GT(pieces, 0u);
  EXPECT_LT(pieces, 400u);
  // Later frames draw the same layout: no second warning.
  log.Clear();
  Draw(*label, 1000.0f, 200.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(painter->PieceCount(*label), pieces);
}

} // namespace
