#include "frontend/sdl/SdlFrontend.h"

#include "engine/core/Time.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frontend/sdl/AvatarPainter.h"
#include "frontend/sdl/ParticlePainter.h"
#include "frontend/sdl/RenderTargets.h"
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/SpritePainter.h"
#include "frontend/sdl/UiPainter.h"
#include "platform/rx/ApplicationEvents.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace frontend::sdl {
namespace {

bool IsWebPage(std::string_view url) {
  if (!(url.starts_with("http://") || url.starts_with("https://"))) {
    return false;
  }
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) {
      return false;
    }
  }
  return true;
}

} // namespace

std::unique_ptr<SdlFrontend> SdlFrontend::Open(const FrontendSettings& settings) {
  std::unique_ptr<SdlFrontend> frontend(new SdlFrontend());
  if (!frontend->Initialise(settings)) {
    return nullptr;
  }
  return frontend;
}

bool SdlFrontend::Initialise(const FrontendSettings& wanted) {
  settings = wanted;
  // The mouse and the fingers are separate pointers: no synthetic copies of one as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Debug::LogWarning(std::string("No display to open the game's window on: ") + SDL_GetError());
    return false;
  }
  // SDL falls back to drawing into memory when it finds no display; that is only wanted when asked
  // for by name (tests and screenshots set SDL_VIDEODRIVER=offscreen).
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string driverName = driver != nullptr ? driver : "";
  invisible = driverName == "offscreen" || driverName == "dummy";
  if (invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    engine::Debug::LogWarning("No display to open the game's window on");
    return false;
  }
  if (invisible) {
    // Nothing to hand to a GPU: the software renderer is the quickest way into memory.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  window =
      SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.WindowWidth,
                       settings.WindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    engine::Debug::LogWarning(std::string("The game's window could not be opened: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  // A window someone sees presents at the display's refresh rate (the frame loop turns that off
  // for frames that must come as fast as they can).
  const Uint32 sync = invisible ? 0 : SDL_RENDERER_PRESENTVSYNC;
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
  if (renderer == nullptr) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | sync);
  }
  if (renderer == nullptr) {
    engine::Debug::LogWarning(std::string("The game's window has no renderer: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetLogicalSize(renderer, settings.ReferenceWidth, settings.ReferenceHeight);
  engine::Screen::SetResolution(settings.ReferenceWidth, settings.ReferenceHeight);
  input.SetScreenSize(static_cast<float>(settings.ReferenceWidth), static_cast<float>(settings.ReferenceHeight));

  sprites = std::make_unique<SpriteCache>(renderer);
  targets = std::make_unique<RenderTargets>(renderer);
  text = std::make_unique<TextPainter>(renderer, *sprites, settings.Fonts);
  ui = std::make_unique<UiPainter>(renderer, *sprites, *text, *targets);
  avatars = std::make_unique<AvatarPainter>(renderer, *text);
  particles = std::make_unique<ParticlePainter>(renderer);
  worldSprites = std::make_unique<SpritePainter>(renderer, *sprites);
  ui->SetBackLayer([this] {
    worldSprites->Draw(static_cast<float>(settings.ReferenceWidth), static_cast<float>(settings.ReferenceHeight),
                       [this](const std::string& key) { ui->NoteMissingArt(key); });
  });
  ui->SetWorldLayer([this] {
    const auto width = static_cast<float>(settings.ReferenceWidth);
    const auto height = static_cast<float>(settings.ReferenceHeight);
    avatars->DrawStage(width, height);
    particles->DrawStage(width, height);
  });
  if (settings.Audio == AudioMode::Device) {
    audio.Open(settings.AudioDeviceRate);
  }
  // A window nobody sees (tests, screenshots) must not start a browser.
  opensPages = !invisible;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  ReadDisplayRate();
  engine::Debug::Log("Window opened (video " + driverName + ", renderer " + (info.name != nullptr ? info.name : "?") +
                     (vsync ? ", vsync" : ", no vsync") + ", display " + std::to_string(displayRate) + " Hz" +
                     (audio.IsOpen() ? ", audio on)" : ", silent)"));
  pagesHandled = engine::Application::OpenedUrls().size();
  frameStartTicks = SDL_GetTicks();
  // Opening a window shows (and on some drivers hides and shows again) it: that is no trip to the
  // background, so those first window events are not passed on.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  return true;
}

SdlFrontend::~SdlFrontend() {
  audio.Close();
  ui.reset();
  worldSprites.reset();
  text.reset();
  targets.reset();
  sprites.reset();
  if (renderer != nullptr) {
    SDL_DestroyRenderer(renderer);
  }
  if (window != nullptr) {
    SDL_DestroyWindow(window);
  }
  if (TTF_WasInit() != 0) {
    TTF_Quit();
  }
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
  SDL_Quit();
}

std::size_t SdlFrontend::DrawnCount() const { return ui != nullptr ? ui->DrawnCount() : 0; }

const std::vector<std::string>& SdlFrontend::MissingArt() const { return ui->MissingArt(); }

const std::vector<TextOverflow>& SdlFrontend::TextOverflows() const { return text->Overflows(); }

bool SdlFrontend::ShouldTick() const { return !background || engine::Engine::RunInBackground(); }

void SdlFrontend::SetBackground(bool value) {
  if (background == value) {
    return;
  }
  background = value;
  if (value) {
    input.ReleaseAll();
  }
  audio.SetPaused(value && !engine::Engine::RunInBackground());
  platform::rx::ApplicationEvents::Pause(value);
}

void SdlFrontend::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
  case SDL_WINDOWEVENT_FOCUS_GAINED: platform::rx::ApplicationEvents::Focus(true); break;
  case SDL_WINDOWEVENT_FOCUS_LOST:
    // Presses in flight will never see their release: end them where they are.
    input.ReleaseAll();
    platform::rx::ApplicationEvents::Focus(false);
    break;
  case SDL_WINDOWEVENT_MINIMIZED:
  case SDL_WINDOWEVENT_HIDDEN: SetBackground(true); break;
  case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadDisplayRate(); break;
  case SDL_WINDOWEVENT_RESTORED:
  case SDL_WINDOWEVENT_SHOWN:
  case SDL_WINDOWEVENT_MAXIMIZED: SetBackground(false); break;
  default: break;
  }
}

void SdlFrontend::PumpEvents() {
  // The frame about to run places the music by what the device has played by now.
  audio.UpdateClock();
  // The engine's real-time clock stands where the last frame began; the tick to come adds the
  // time since, so an event is placed at its own moment inside the frame that handles it.
  input.SetTimeBase(frameStartTicks, engine::Time::UnscaledTime());
  frameStartTicks = SDL_GetTicks();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (quitOnEscape && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
      quitRequested = true;
      continue;
    }
    if (input.Handle(event)) {
      continue;
    }
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quitRequested = true; break;
    case SDL_APP_WILLENTERBACKGROUND: SetBackground(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetBackground(false); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    default: break;
    }
  }
  input.Flush();
}

void SdlFrontend::AfterTick(float deltaSeconds) {
  if (ShouldTick()) {
    audio.Feed(deltaSeconds);
  }
  OpenRequestedPages();
}

void SdlFrontend::OpenRequestedPages() {
  const std::vector<std::string>& urls = engine::Application::OpenedUrls();
  if (urls.size() < pagesHandled) {
    pagesHandled = 0; // the record was reset
  }
  for (; pagesHandled < urls.size(); ++pagesHandled) {
    const std::string& url = urls[pagesHandled];
    // The engine passes on web pages only; checked again here because this is what starts a program.
    if (!opensPages || !IsWebPage(url)) {
      continue;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
      engine::Debug::LogWarning("The page could not be opened: " + url + " (" + SDL_GetError() + ")");
    }
  }
}

void SdlFrontend::DrawCameraTargets() {
  for (const engine::Camera* camera : engine::Camera::AllCameras()) {
    SDL_Texture* pixels = targets->Acquire(camera->TargetTexture());
    if (pixels == nullptr) {
      continue;
    }
    if (SDL_SetRenderTarget(renderer, pixels) != 0) {
      engine::Debug::LogWarning(std::string("A camera could not draw into its texture: ") + SDL_GetError());
      continue;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    ui->DrawInto(*camera, static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
    SDL_SetRenderTarget(renderer, nullptr);
  }
}

void SdlFrontend::DrawFrame() {
  targets->Sweep();
  text->BeginFrame();
  ui->BeginFrame();
  DrawCameraTargets();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  avatars->SetRenderScale(scaleX);
  ui->Draw(static_cast<float>(settings.ReferenceWidth), static_cast<float>(settings.ReferenceHeight), scaleX);
  // Dancers shown inside UI panels stand in front of them.
  avatars->DrawFramed(static_cast<float>(settings.ReferenceWidth), static_cast<float>(settings.ReferenceHeight));
  text->EndFrame();
  sprites->EndFrame();
}

void SdlFrontend::Render() {
  if (background) {
    return;
  }
  DrawFrame();
  SDL_RenderPresent(renderer);
}

void SdlFrontend::ReadDisplayRate() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  displayRate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? std::max(mode.refresh_rate, 0) : 0;
}

void SdlFrontend::SetVSync(VSync value) {
  // SDL_RENDER_VSYNC=0 from outside keeps presenting at once.
  const bool wanted =
      value == VSync::On && !invisible && SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_TRUE) == SDL_TRUE;
  if (wanted == vsync) {
    return;
  }
  if (SDL_RenderSetVSync(renderer, wanted ? 1 : 0) != 0) {
    engine::Debug::LogWarning(std::string("The window's vertical sync could not be switched ") +
                              (wanted ? "on: " : "off: ") + SDL_GetError());
  }
  SDL_RendererInfo info{};
  vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

Presentation SdlFrontend::Present() const {
  // Nothing is presented in the background, so nothing waits for the display there.
  return vsync && !background ? Presentation::VSync : Presentation::Immediate;
}

bool SdlFrontend::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* surface = ReadPixels(nullptr);
  if (surface == nullptr) {
    engine::Debug::LogError("Screenshot failed: the frame could not be read");
    return false;
  }
  bool saved = false;
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    engine::Debug::LogError("Screenshot could not be written to " + file.string() + ": " + IMG_GetError());
  } else {
    engine::Debug::Log("Screenshot written to " + file.string());
    saved = true;
  }
  SDL_FreeSurface(surface);
  SDL_RenderPresent(renderer);
  return saved;
}

SDL_Surface* SdlFrontend::ReadPixels(const engine::RenderTexture* texture) {
  DrawFrame();
  SDL_Texture* pixels = texture != nullptr ? targets->Find(*texture) : nullptr;
  if (texture != nullptr && pixels == nullptr) {
    engine::Debug::LogWarning("The render texture has no pixels to read");
    return nullptr;
  }
  int width = 0;
  int height = 0;
  if (pixels != nullptr) {
    SDL_QueryTexture(pixels, nullptr, nullptr, &width, &height);
  } else if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    engine::Debug::LogError(std::string("The pixels could not be read, the window has no size: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    engine::Debug::LogError(std::string("The pixels could not be read: ") + SDL_GetError());
    return nullptr;
  }
  int read = 0;
  if (pixels != nullptr) {
    SDL_SetRenderTarget(renderer, pixels);
    read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
  } else {
    // The whole window, bars included, as a screenshot has it.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetViewport(renderer, nullptr);
    read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    SDL_RenderSetLogicalSize(renderer, settings.ReferenceWidth, settings.ReferenceHeight);
  }
  if (read != 0) {
    engine::Debug::LogError(std::string("The pixels could not be read: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

} // namespace frontend::sdl
