#include "frontend/sdl/SdlFrontend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frontend/sdl/AvatarPainter.h"
#include "frontend/sdl/FrameLoop.h"
#include "platform/avatar/DynamicAvatar.h"
#include "platform/rx/ApplicationEvents.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using frontend::sdl::FrameLoop;
using frontend::sdl::FrameLoopSettings;
using frontend::sdl::Pacing;
using frontend::sdl::SdlFrontend;

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 360;
constexpr Color Backdrop{0.1f, 0.1f, 0.3f, 1.0f};

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

// A window on SDL's offscreen driver showing a canvas the test builds itself, laid out for the
// 1920×1080 reference screen and drawn into a 640×360 window.
class SdlFrontendTest : public testing::Test {
protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    frontend::sdl::FrontendSettings settings;
    settings.WindowWidth = WindowWidth;
    settings.WindowHeight = WindowHeight;
    window = SdlFrontend::Open(settings);
    ASSERT_NE(window, nullptr);
    shot = std::filesystem::temp_directory_path() / ("marivel-frontend-" + std::to_string(::getpid()) + ".png");
  }

  void TearDown() override {
    window.reset();
    if (surface != nullptr) {
      SDL_FreeSurface(surface);
    }
    std::error_code ignored;
    std::filesystem::remove(shot, ignored);
  }

  static GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    return object;
  }

  // A child covering the part of the parent between the anchors (0..1, y up).
  static GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 min, Vector2 max) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
  }

  static Image* MakeImage(const std::string& name, GameObject* parent, Vector2 min, Vector2 max, Color color,
                          std::string sprite = {}) {
    auto* image = MakeRect(name, parent, min, max)->AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    return image;
  }

  // Runs frames through the loop as the game binary does, then writes and reads the screenshot.
  void RunAndCapture(double seconds) {
    FrameLoopSettings loop;
    loop.FramePacing = Pacing::FixedStep;
    loop.StopAfterSeconds = seconds;
    loop.Screenshot = shot;
    ASSERT_EQ(FrameLoop::Run(window.get(), loop), 0);
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, WindowWidth);
    ASSERT_EQ(surface->h, WindowHeight);
  }

  // The pixel at a point of the reference screen (engine pixels, y up).
  Rgb At(float x, float y) const {
    const int px = static_cast<int>(x * WindowWidth / 1920.0f);
    const int py = static_cast<int>((1080.0f - y) * WindowHeight / 1080.0f);
    const auto* p = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
    return {p[0], p[1], p[2]};
  }

  static void ExpectNear(Rgb actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r * 255.0f, 3.0f) << where;
    EXPECT_NEAR(actual.g, expected.g * 255.0f, 3.0f) << where;
    EXPECT_NEAR(actual.b, expected.b * 255.0f, 3.0f) << where;
  }

  // A left click at a window pixel. Each event is made afresh: the renderer maps a pushed event's
  // position onto the reference screen in place.
  // SDL stamps a pushed event with the time it was pushed.
  void Click(int windowX, int windowY) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.windowID = SDL_GetWindowID(window->Window());
      event.button.x = windowX;
      event.button.y = windowY;
      SDL_PushEvent(&event);
    }
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      window->PumpEvents();
      Engine::Tick(1.0f / 60.0f);
      window->AfterTick(1.0f / 60.0f);
      window->Render();
    }
  }

  std::unique_ptr<SdlFrontend> window;
  std::filesystem::path shot;
  SDL_Surface* surface = nullptr;
};

TEST_F(SdlFrontendTest, ScreenshotShowsImagesTextOrderFadesAndClipping) {
  // Built first, so it is below in hierarchy order; its sorting order puts it on top anyway.
  GameObject* front = MakeCanvas("Front", 5);
  MakeImage("Yellow", front, {0.75f, 0.0f}, {1.0f, 0.25f}, {1.0f, 1.0f, 0.0f, 1.0f});

  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeImage("Backdrop", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, Backdrop);
  MakeImage("Red", canvas, {0.0f, 0.0f}, {0.25f, 0.5f}, Color::Red());
  // A sprite with no picture yet: a shape in its colour, not a missing-texture box.
  MakeImage("Placeholder", canvas, {0.25f, 0.0f}, {0.5f, 0.5f}, Color::Green(), "UI/NoSuchSprite");
  MakeImage("Magenta", canvas, {0.75f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.0f, 1.0f, 1.0f});
  GameObject* faded = MakeRect("Faded", canvas, {0.75f, 0.5f}, {1.0f, 1.0f});
  faded->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  MakeImage("Hidden", faded, {0.0f, 0.0f}, {1.0f, 1.0f}, Color::Green());
  GameObject* half = MakeRect("Half", canvas, {0.5f, 0.25f}, {0.75f, 0.5f});
  half->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  MakeImage("White", half, {0.0f, 0.0f}, {1.0f, 1.0f}, Color::White());

  // A scroll view over the middle of the upper half; its content reaches far beyond it.
  GameObject* scroll = MakeRect("Scroll", canvas, {0.5f, 0.5f}, {0.75f, 0.75f});
  auto* scrollRect = scroll->AddComponent<ScrollRect>();
  GameObject* viewport = MakeRect("Viewport", scroll, {0.0f, 0.0f}, {1.0f, 1.0f});
  scrollRect->SetViewport(viewport->GetComponent<RectTransform>());
  Image* content = MakeImage("Content", viewport, {-1.0f, -1.0f}, {2.0f, 2.0f}, {0.0f, 1.0f, 1.0f, 1.0f});
  scrollRect->SetContent(content->GetRectTransform());

  auto* label = MakeRect("Label", canvas, {0.0f, 0.5f}, {0.5f, 1.0f})->AddComponent<Text>();
  label->SetText("<b>MARIVEL</b>");
  label->SetFontSize(160.0f);
  label->SetAlignment(TextAlignment::Center);
  label->SetColor(Color::White());

  RunAndCapture(0.1);

  ExpectNear(At(240, 270), Color::Red(), "red image");
  ExpectNear(At(720, 270), Color::Green(), "placeholder shape centre");
  // The shape has round corners: its very corner shows what is below.
  ExpectNear(At(482, 2), Backdrop, "placeholder shape corner");
  ExpectNear(At(1680, 135), {1.0f, 1.0f, 0.0f, 1.0f}, "sorting order wins over hierarchy");
  ExpectNear(At(1680, 810), Backdrop, "canvas group alpha 0 hides");
  ExpectNear(At(1200, 405), Color::Lerp(Backdrop, Color::White(), 0.5f), "canvas group alpha 0.5 blends");
  ExpectNear(At(1200, 675), {0.0f, 1.0f, 1.0f, 1.0f}, "scroll content inside the viewport");
  ExpectNear(At(1200, 900), Backdrop, "scroll content clipped above the viewport");
  ExpectNear(At(900, 675), Backdrop, "scroll content clipped left of the viewport");

  // The label: glyphs (bright pixels) on the backdrop, not a filled box and not nothing.
  int bright = 0;
  int total = 0;
  for (float x = 20.0f; x < 940.0f; x += 6.0f) {
    for (float y = 560.0f; y < 1060.0f; y += 6.0f) {
      const Rgb p = At(x, y);
      bright += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
      ++total;
    }
  }
  EXPECT_GT(bright, total / 50);
  EXPECT_LT(bright, total / 2);
}

TEST_F(SdlFrontendTest, WorldPicturesLieBehindTheUiAndNamesStandAboveTheirDancers) {
  GameObject* eye = GameObject::Create("MainCamera");
  eye->SetTag(Camera::MainCameraTag);
  eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  eye->AddComponent<Camera>()->SetOrthographicSize(5.0f);
  // 108 pixels a unit: a 4 x 2 picture centred 6 units left spans x 96..528, y 432..648.
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({-6.0f, 0.0f, 6.0f});
  auto* picture = wall->AddComponent<SpriteRenderer>();
  picture->SetSprite("World/NoSuchPicture");
  picture->SetColor(Color::Blue());
  picture->SetBoundsSize({4.0f, 2.0f});
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeImage("Red", canvas, {0.0f, 0.0f}, {0.25f, 1.0f}, Color::Red());

  auto dancer = [](const std::string& name, float x) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition({x, 0.0f, 0.0f});
    auto* body = object->AddComponent<platform::avatar::DynamicAvatar>();
    body->ChangeRace("HumanMale");
    body->BuildCharacter();
    return body;
  };
  platform::avatar::DynamicAvatar* onStage = dancer("OnStage", 3.0f);
  platform::avatar::DynamicAvatar* gone = dancer("Gone", 60.0f);
  GameObject* plateObject = GameObject::Create("NamePlate", onStage->gameObject());
  const Vector3 plateAt = onStage->Bone(platform::avatar::HumanBone::Head)->Position() + Vector3{0.0f, 0.4f, 0.0f};
  plateObject->transform()->SetPosition(plateAt);
  plateObject->AddComponent<TextMesh>()->SetText("MIRA");

  RunAndCapture(0.1);

  ExpectNear(At(200, 540), Color::Red(), "the canvas in front of the picture");
  ExpectNear(At(500, 540), Color::Blue(), "the picture where nothing covers it");
  ExpectNear(At(500, 700), {0.0f, 0.0f, 0.0f, 1.0f}, "nothing outside the picture");
  EXPECT_NE(std::find(window->MissingArt().begin(), window->MissingArt().end(), "World/NoSuchPicture"),
            window->MissingArt().end());
  EXPECT_TRUE(onStage->Renderer()->IsVisible());
  EXPECT_FALSE(gone->Renderer()->IsVisible());

  // The name: bright glyphs where the plate stands (y down on the stage, up in At), clear of the head.
  const auto at = frontend::sdl::AvatarPainter::StagePoint(plateAt.x, plateAt.y, plateAt.z, 1920.0f, 1080.0f);
  int bright = 0;
  for (float x = at.x - 60.0f; x <= at.x + 60.0f; x += 3.0f) {
    for (float y = at.y - 15.0f; y <= at.y + 15.0f; y += 3.0f) {
      const Rgb p = At(x, 1080.0f - y);
      bright += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
    }
  }
  EXPECT_GT(bright, 10);
}

TEST_F(SdlFrontendTest, ASlicedPictureStretchedPastItsShortSideKeepsItsMiddle) {
  // A 760x120 panel in boxes far taller than it, one over black and one over white: where its
  // middle is drawn, the two boxes look nearly the same.
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeImage("Black", canvas, {0.0f, 0.0f}, {0.5f, 1.0f}, Color::Black());
  MakeImage("White", canvas, {0.5f, 0.0f}, {1.0f, 1.0f}, Color::White());
  for (const auto& [name, left] : {std::pair{"OverBlack", 0.05f}, std::pair{"OverWhite", 0.55f}}) {
    Image* panel = MakeImage(name, canvas, {left, 0.1f}, {left + 0.4f, 0.9f}, Color::White(), "HUD/AbilityPopup");
    panel->SetType(ImageType::Sliced);
  }
  RunAndCapture(0.05);
  const Rgb overBlack = At(0.25f * 1920.0f, 540.0f);
  const Rgb overWhite = At(0.75f * 1920.0f, 540.0f);
  // The panel's middle is nearly opaque: a middle left out would differ by the whole range.
  EXPECT_NEAR(overBlack.r, overWhite.r, 40);
  EXPECT_NEAR(overBlack.g, overWhite.g, 40);
  EXPECT_NEAR(overBlack.b, overWhite.b, 40);
  EXPECT_TRUE(window->MissingArt().empty());
}

TEST_F(SdlFrontendTest, TheSlicesOfAPanelMeetWithoutASeamUnderAScale) {
  // Panels whose edges fall between the window's pixels (a reference pixel is a third of one),
  // each a little further off the grid: down the middle of each, no pixel row stands out from the
  // two beside it, as a gap between two slices or a row drawn twice would.
  GameObject* canvas = MakeCanvas("Canvas", 0);
  constexpr int Panels = 9;
  std::vector<std::pair<int, int>> columns;
  for (int i = 0; i < Panels; ++i) {
    const float left = 0.02f + 0.108f * static_cast<float>(i);
    const float bottom = 0.1f + 0.00041f * static_cast<float>(i);
    const float top = 0.9f - 0.00067f * static_cast<float>(i);
    Image* panel = MakeImage("Panel" + std::to_string(i), canvas, {left, bottom}, {left + 0.09f, top}, Color::White(),
                             "HUD/AbilityPopup");
    panel->SetType(ImageType::Sliced);
    columns.emplace_back(static_cast<int>((left + 0.045f) * WindowWidth),
                         static_cast<int>((1.0f - top) * WindowHeight));
  }
  RunAndCapture(0.05);
  auto brightness = [this](int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return p[0] + p[1] + p[2];
  };
  const int bottomRow = static_cast<int>(0.9f * WindowHeight);
  for (const auto& [x, topRow] : columns) {
    for (int y = topRow + 3; y < bottomRow - 3; ++y) {
      const int above = brightness(x, y - 1);
      const int below = brightness(x, y + 1);
      const int here = brightness(x, y);
      const bool standsOut =
          std::abs(above - below) <= 12 && std::abs(here - above) > 30 && (here - above > 0) == (here - below > 0);
      EXPECT_FALSE(standsOut) << "row " << y << " of the panel at column " << x << ": " << here << " between " << above
                              << " and " << below;
    }
  }
}

TEST_F(SdlFrontendTest, APictureKeptAtItsSizeDrawsTheSamePixels) {
  // Stretched from its own size to the screen's, over a world picture stretched the same way.
  GameObject* eye = GameObject::Create("MainCamera");
  eye->SetTag(Camera::MainCameraTag);
  eye->AddComponent<Camera>()->SetOrthographicSize(5.0f);
  auto* wall = GameObject::Create("Wall")->AddComponent<SpriteRenderer>();
  wall->SetSprite("Backgrounds/Latino");
  wall->SetBoundsSize({20.0f, 10.0f});
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeImage("Picture", canvas, {0.1f, 0.1f}, {0.6f, 0.9f}, Color::White(), "Backgrounds/HipHop");
  MakeImage("Tinted", canvas, {0.6f, 0.1f}, {0.95f, 0.6f}, {1.0f, 0.5f, 0.5f, 0.7f}, "Backgrounds/RockNRoll");
  auto capture = [this] {
    SDL_Surface* loaded = window->SaveScreenshot(shot) ? IMG_Load(shot.c_str()) : nullptr;
    EXPECT_NE(loaded, nullptr);
    SDL_Surface* pixels = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return pixels;
  };
  Frames(1);
  SDL_Surface* first = capture();
  // Drawn at the same size for a while, the pictures come from their kept copies.
  Frames(6);
  SDL_Surface* later = capture();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(later, nullptr);
  ASSERT_EQ(first->h * first->pitch, later->h * later->pitch);
  EXPECT_EQ(std::memcmp(first->pixels, later->pixels, static_cast<std::size_t>(first->h * first->pitch)), 0);
  EXPECT_TRUE(window->MissingArt().empty());
  SDL_FreeSurface(first);
  SDL_FreeSurface(later);
}

TEST_F(SdlFrontendTest, MouseClicksReachButtonsThroughTheScaledWindow) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* left = MakeRect("Left", canvas, {0.0f, 0.0f}, {0.5f, 1.0f});
  left->AddComponent<Image>();
  int leftClicks = 0;
  left->AddComponent<Button>()->OnClick().AddListener([&] { ++leftClicks; });
  GameObject* right = MakeRect("Right", canvas, {0.5f, 0.0f}, {1.0f, 1.0f});
  right->AddComponent<Image>();
  int rightClicks = 0;
  right->AddComponent<Button>()->OnClick().AddListener([&] { ++rightClicks; });
  Frames(1);

  // Window pixel 480 of 640 is reference pixel 1440 of 1920: the right half.
  Click(480, 180);
  Frames(2);
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(leftClicks, 0);
}

TEST_F(SdlFrontendTest, APressCarriesTheTimeTheDeviceSawIt) {
  struct PressTime : engine::Component, engine::IPointerDownHandler {
    double time = -1.0;
    void OnPointerDown(engine::PointerEventData& data) override { time = data.pressTime; }
  };
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* pad = MakeRect("Pad", canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
  pad->AddComponent<Image>();
  auto* probe = pad->AddComponent<PressTime>();
  Frames(3);

  // A press the device stamps some milliseconds after the last frame began: SDL stamps a pushed
  // event itself, so the press waits for a later millisecond than the frame's.
  const double tickTime = engine::Time::UnscaledTime();
  SDL_Delay(6);
  Click(320, 180);
  Frames(1);
  EXPECT_GT(probe->time, tickTime);
  EXPECT_LE(probe->time, engine::Time::UnscaledTime());
}

TEST_F(SdlFrontendTest, TypedTextAndBackspaceGoToTheFocusedInputField) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* fieldObject = MakeRect("Name", canvas, {0.25f, 0.25f}, {0.75f, 0.75f});
  fieldObject->AddComponent<Image>();
  auto* field = fieldObject->AddComponent<InputField>();
  field->SetTextComponent(MakeRect("Text", fieldObject, {0.0f, 0.0f}, {1.0f, 1.0f})->AddComponent<Text>());
  Frames(1);
  Click(320, 180);
  Frames(2);
  ASSERT_TRUE(field->IsFocused());

  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, "Zoë", sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&key);
  Frames(1);
  // The backspace takes the whole last character, both bytes of it.
  EXPECT_EQ(field->GetText(), "Zo");
}

TEST_F(SdlFrontendTest, MusicTimeFollowsWhatTheDeviceWasGiven) {
  if (!window->HasAudio()) {
    GTEST_SKIP() << "no audio device on this machine";
  }
  EXPECT_EQ(AudioSystem::Clock(), AudioClock::Device);
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(AudioClip::CreateSilent("Song", 30.0f));
  source->Play();
  // Frames far faster than real time: the device's queue is full after the first, so the song
  // moves on by what was queued, not by the frames' 0.5 s.
  Frames(30);
  const double queued = static_cast<double>(window->Audio().FramesQueued()) / frontend::sdl::AudioOutput::SampleRate;
  EXPECT_GT(queued, 0.0);
  EXPECT_LT(queued, 0.4);
  EXPECT_NEAR(source->GetTime(), queued, 0.01);

  window.reset();
  EXPECT_EQ(AudioSystem::Clock(), AudioClock::FrameLoop);
}

TEST_F(SdlFrontendTest, WindowEventsRaiseApplicationEventsAndCloseEndsTheLoop) {
  std::vector<std::string> seen;
  auto pause = platform::rx::ApplicationEvents::OnApplicationPause(
      [&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
  auto focus = platform::rx::ApplicationEvents::OnApplicationFocus(
      [&](bool focused) { seen.push_back(focused ? "focus" : "blur"); });
  auto quit = platform::rx::ApplicationEvents::OnApplicationQuit([&] { seen.push_back("quit"); });

  auto push = [](Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
  };
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT_MINIMIZED);
  push(SDL_WINDOWEVENT_RESTORED);
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  window->PumpEvents();
  EXPECT_FALSE(window->QuitRequested());

  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
  FrameLoopSettings loop;
  loop.FramePacing = Pacing::FixedStep;
  loop.StopAfterSeconds = 5.0; // a safety net: the close must end the loop long before
  EXPECT_EQ(FrameLoop::Run(window.get(), loop), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

// Escape is an ordinary key until a screen with nowhere to go back to makes it end the game.
// Screenshots and tests present each frame at once: nothing there may wait for a display.
TEST_F(SdlFrontendTest, AWindowNobodySeesNeverWaitsForTheDisplay) {
  window->SetVSync(frontend::sdl::VSync::On);
  EXPECT_EQ(window->Present(), frontend::sdl::Presentation::Immediate);
}

TEST_F(SdlFrontendTest, EscapeQuitsOnlyOnceAskedTo) {
  auto pressEscape = [] {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
  };
  pressEscape();
  window->PumpEvents();
  EXPECT_FALSE(window->QuitRequested());
  window->SetQuitOnEscape(true);
  pressEscape();
  window->PumpEvents();
  EXPECT_TRUE(window->QuitRequested());
}

// A pixel of a surface read back from the front end (RGBA, rows from the top).
struct Pixel {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

Pixel PixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// A camera drawing a canvas into a 480×270 texture: its left half red on the camera's layer, its
// right half a green image on a layer the camera does not see. The window shows the texture in
// its lower right quarter, over a blue backdrop.
class RenderTextureTest : public SdlFrontendTest {
protected:
  static constexpr int SeenLayer = 8;

  void SetUp() override {
    SdlFrontendTest::SetUp();
    back = MakeCanvas("Back", 0);
    MakeImage("Backdrop", back, {0.0f, 0.0f}, {1.0f, 1.0f}, Backdrop);
    picture = MakeRect("Picture", back, {0.5f, 0.0f}, {1.0f, 0.5f})->AddComponent<RawImage>();

    texture = std::make_shared<RenderTexture>(480, 270, 32);
    GameObject* eye = GameObject::Create("DemoCamera");
    camera = eye->AddComponent<Camera>();
    camera->SetProjection(CameraProjection::Orthographic);
    camera->SetOrthographicSize(540.0f);
    camera->SetCullingMask(1 << SeenLayer);
    camera->SetTargetTexture(texture);
    picture->SetTexture(texture);

    GameObject* demo = MakeCanvas("Demo", 10);
    auto* canvas = demo->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    GameObject* red = MakeImage("Red", demo, {0.0f, 0.0f}, {0.5f, 1.0f}, Color::Red())->gameObject();
    red->AddComponent<Button>()->OnClick().AddListener([this] { ++clicks; });
    demo->SetLayerRecursively(SeenLayer);
    MakeImage("Unseen", demo, {0.5f, 0.0f}, {1.0f, 1.0f}, Color::Green());
  }

  // The window's pixels at a point of the reference screen (y up).
  Pixel WindowAt(const SDL_Surface* shot, float x, float y) const {
    return PixelAt(shot, static_cast<int>(x * WindowWidth / 1920.0f),
                   static_cast<int>((1080.0f - y) * WindowHeight / 1080.0f));
  }

  static void ExpectColour(Pixel actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r * 255.0f, 3.0f) << where;
    EXPECT_NEAR(actual.g, expected.g * 255.0f, 3.0f) << where;
    EXPECT_NEAR(actual.b, expected.b * 255.0f, 3.0f) << where;
  }

  GameObject* back = nullptr;
  RenderTexturePtr texture;
  Camera* camera = nullptr;
  RawImage* picture = nullptr;
  int clicks = 0;
};

TEST_F(RenderTextureTest, ACameraDrawsItsLayersIntoItsTextureAndNotTheWindow) {
  Frames(1);
  SDL_Surface* pixels = window->ReadPixels(texture.get());
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(pixels->w, 480);
  ASSERT_EQ(pixels->h, 270);
  ExpectColour(PixelAt(pixels, 120, 135), Color::Red(), "texture, seen layer");
  EXPECT_EQ(PixelAt(pixels, 360, 135).a, 0) << "texture, a layer the camera does not see";
  SDL_FreeSurface(pixels);

  SDL_Surface* shot = window->ReadPixels(nullptr);
  ASSERT_NE(shot, nullptr);
  ExpectColour(WindowAt(shot, 480.0f, 810.0f), Backdrop, "window, where the camera's canvas lies");
  ExpectColour(WindowAt(shot, 480.0f, 270.0f), Backdrop, "window, where the camera's canvas lies");
  ExpectColour(WindowAt(shot, 1200.0f, 270.0f), Color::Red(), "window, the raw image's red half");
  ExpectColour(WindowAt(shot, 1680.0f, 270.0f), Backdrop, "window, the raw image's clear half");
  SDL_FreeSurface(shot);

  // What is drawn into a texture is not on the screen a click lands on.
  Click(160, 90);
  Frames(2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(RenderTextureTest, ReleasingATextureACameraTargetsIsSafe) {
  Frames(2);
  texture->Release();
  Frames(2);
  EXPECT_EQ(window->ReadPixels(texture.get()), nullptr);
  SDL_Surface* shot = window->ReadPixels(nullptr);
  ASSERT_NE(shot, nullptr);
  // Neither the camera's canvas nor the released picture is drawn anywhere.
  ExpectColour(WindowAt(shot, 480.0f, 540.0f), Backdrop, "window, where the camera's canvas lies");
  ExpectColour(WindowAt(shot, 1200.0f, 270.0f), Backdrop, "window, the released picture");
  SDL_FreeSurface(shot);

  // The only owners left are the camera and the picture; created again, it is drawn again.
  texture->Create();
  texture.reset();
  Frames(1);
  SDL_Surface* again = window->ReadPixels(nullptr);
  ASSERT_NE(again, nullptr);
  ExpectColour(WindowAt(again, 1200.0f, 270.0f), Color::Red(), "window, the picture made again");
  SDL_FreeSurface(again);

  // Let go of by the camera and the picture mid-run: the camera draws onto the screen again (below
  // the overlay backdrop, put away to see it).
  picture->SetTexture(nullptr);
  camera->SetTargetTexture(nullptr);
  back->SetActive(false);
  Frames(1);
  SDL_Surface* last = window->ReadPixels(nullptr);
  ASSERT_NE(last, nullptr);
  ExpectColour(WindowAt(last, 480.0f, 540.0f), Color::Red(), "window, the camera drawing the screen");
  SDL_FreeSurface(last);
}

} // namespace
