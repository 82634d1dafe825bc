// The game as the binary starts it, on SDL's offscreen driver: the first scene's pictures really
// reach the screen (title first, then the loading curtain of the login).

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Slider.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "tests/app/support/TourFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Marivel::Application::ISceneLoadingView;

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 360;

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

// Colours the first scene is built with (0..255).
constexpr Rgb Curtain{14, 8, 32};
constexpr Rgb ProgressFill{255, 89, 191};
constexpr Rgb ProgressTrack{51, 33, 82};

class FirstSceneScreenshotTest : public Marivel::Testing::TourFixture<> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Open("first-scene", engine::SystemLanguage::English, WindowWidth, WindowHeight,
                                 {.step = 1.0f / 60.0f, .pause = {}}));
    shot = dataDir / "shot.png";
    StartUp();
  }

  void TearDown() override {
    FreeShot();
    TourFixture::TearDown();
  }

  // One frame as the game's frame loop runs it: events, the game, the frame drawn.
  void Frame() override {
    TourFixture::Frame();
    window->Render();
  }

  void Capture() {
    FreeShot();
    ASSERT_TRUE(window->SaveScreenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, WindowWidth);
    ASSERT_EQ(surface->h, WindowHeight);
  }

  void FreeShot() {
    if (surface != nullptr) {
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
  }

  // The pixel at a point of the 1920×1080 reference screen (y up).
  Rgb At(float x, float y) const {
    const int px = static_cast<int>(x * WindowWidth / 1920.0f);
    const int py = static_cast<int>((1080.0f - y) * WindowHeight / 1080.0f);
    const auto* p = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
    return {p[0], p[1], p[2]};
  }

  static void ExpectNear(Rgb actual, Rgb expected, const char* where, int tolerance = 4) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
  }

  fs::path shot;
  SDL_Surface* surface = nullptr;
};

TEST_F(FirstSceneScreenshotTest, TheTitleThenTheLoadingCurtainAreDrawn) {
  // The first frame: the title picture covers the screen at full strength.
  Frame();
  Capture();
  const Rgb corner = At(10.0f, 1070.0f);
  EXPECT_LT(corner.r + corner.g + corner.b, 120) << "the picture's night sky";
  const Rgb letter = At(996.0f, 626.0f); // the stroke of the name's "I"
  EXPECT_GT(letter.r, 230);
  EXPECT_GT(letter.g, 215);
  EXPECT_GT(letter.b, 225);
  const Rgb glow = At(960.0f, 900.0f);
  EXPECT_GT(glow.r, corner.r + 30) << "the light behind the name";

  // Past the title's fade (it waits for the localization file, read on a worker thread): the
  // login's curtain, with its first steps on the bar.
  engine::GameObject* title = engine::HeadlessDriver::Find("TitleCanvas/TitleImage");
  ASSERT_NE(title, nullptr);
  auto curtainReady = [&] {
    const auto loading = ContainerManager::Find<ISceneLoadingView>();
    if (title->ActiveSelf() || loading == nullptr || !loading->IsShown()) {
      return false;
    }
    engine::GameObject* bar = engine::HeadlessDriver::Find("SceneLoadingView/Content/ProgressSlider");
    return bar != nullptr && bar->GetComponent<engine::Slider>()->Value() >= 1.0f / 13.0f;
  };
  // Caught while it is up: once the login ends, the first menu takes its place.
  for (int i = 0; i < 1200 && !curtainReady(); ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(curtainReady());
  Capture();
  ExpectNear(At(20.0f, 1060.0f), Curtain, "curtain, top left");
  ExpectNear(At(1900.0f, 20.0f), Curtain, "curtain, bottom right");
  ExpectNear(At(960.0f, 200.0f), Curtain, "curtain between the picture and the bar");
  ExpectNear(At(420.0f, 94.0f), ProgressFill, "the bar's filled start");
  // The login's twelve steps fill twelve thirteenths at most; the end stays open.
  // The bar's picture is a palette image whose white is a shade off: a little more room.
  ExpectNear(At(1480.0f, 94.0f), ProgressTrack, "the bar's open end", 8);
  // The default picture, tinted lavender, in the middle.
  const Rgb dancer = At(961.0f, 735.0f);
  EXPECT_GT(dancer.b, 150);
  EXPECT_GT(dancer.r, 90);
}

} // namespace
