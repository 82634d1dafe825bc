#pragma once

#include "frontend/sdl/AudioOutput.h"
#include "frontend/sdl/FramePacer.h"
#include "frontend/sdl/InputRouter.h"
#include "frontend/sdl/TextPainter.h"

#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace frontend::sdl {

class RenderTargets;
class SpriteCache;
class UiPainter;
class AvatarPainter;
class ParticlePainter;
class SpritePainter;

enum class AudioMode { Device, Silent };
enum class VSync { Off, On };

struct FrontendSettings {
  std::string Title = "Marivel";
  // The window's first size; it can be resized, the game keeps its 16:9 picture inside.
  int WindowWidth = 1280;
  int WindowHeight = 720;
  // The screen the game sees, whatever the window's size: the UI is laid out for it and the
  // renderer scales it to fit the window (bars where the window is not 16:9).
  int ReferenceWidth = 1920;
  int ReferenceHeight = 1080;
  FontFiles Fonts;
  AudioMode Audio = AudioMode::Device;
  // The rate asked of the audio device; the mix stays at AudioOutput::SampleRate (another value
  // stands for a device whose clock runs fast or slow).
  int AudioDeviceRate = AudioOutput::SampleRate;
};

// The window: draws what the engine holds, feeds it the player's input and the audio device,
// and tells the game when it goes to the background, gets or loses focus, or is closed.
// One at a time; main thread only.
class SdlFrontend {
public:
  // Opens the window; nullptr (logged) when there is no display to open it on.
  static std::unique_ptr<SdlFrontend> Open(const FrontendSettings& settings);
  ~SdlFrontend();
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  // Call first in each frame. Works through the window's events: input is queued for the next
  // frame with its own time, window events raise the application's pause, focus and quit
  // notifications; the engine learns the audio output's latency.
  void PumpEvents();
  // The window was closed (or the system asked the game to end).
  bool QuitRequested() const { return quitRequested; }
  // From now on Escape ends the game like closing the window (a screen with nowhere to go back to).
  void SetQuitOnEscape(bool value) { quitOnEscape = value; }
  // False while the game is in the background and not allowed to run there.
  bool ShouldTick() const;
  // After a frame: the audio device gets its share of the mix, page-open requests are passed on.
  void AfterTick(float deltaSeconds);
  // Draws the frame and shows it.
  void Render();
  // Draws the frame and writes it as a PNG (the whole window). False, logged, when it could not.
  bool SaveScreenshot(const std::filesystem::path& file);
  // Draws the frame and reads back a render texture's pixels (RGBA, rows from the top), or the
  // window's (logical size, bars excluded) for nullptr. Null, logged, when there are none.
  SDL_Surface* ReadPixels(const engine::RenderTexture* texture);
  // Presenting waits for the display's refresh (where the renderer can, and never in a window
  // nobody sees) or shows each frame at once (frames that must come as fast as they can).
  void SetVSync(VSync value);
  // How the frames shown now reach the screen: VSync while presenting waits for the display.
  Presentation Present() const;
  // The refresh rate of the window's display; 0 when the display gives none.
  int DisplayRate() const { return displayRate; }

  SDL_Window* Window() const { return window; }
  SDL_Renderer* Renderer() const { return renderer; }
  bool HasAudio() const { return audio.IsOpen(); }
  const AudioOutput& Audio() const { return audio; }
  std::size_t DrawnCount() const;
  // What the last frame drew without its picture (sprite keys) and the labels whose text did not
  // fit their rectangle: the screen tour's checks.
  const std::vector<std::string>& MissingArt() const;
  const std::vector<TextOverflow>& TextOverflows() const;

private:
  SdlFrontend() = default;
  bool Initialise(const FrontendSettings& settings);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetBackground(bool value);
  void DrawFrame();
  // Cameras with a target texture draw what they see into it, before the window's frame.
  void DrawCameraTargets();
  void OpenRequestedPages();
  void ReadDisplayRate();

  FrontendSettings settings;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SpriteCache> sprites;
  std::unique_ptr<RenderTargets> targets;
  std::unique_ptr<TextPainter> text;
  std::unique_ptr<UiPainter> ui;
  std::unique_ptr<AvatarPainter> avatars;
  std::unique_ptr<ParticlePainter> particles;
  std::unique_ptr<SpritePainter> worldSprites;
  AudioOutput audio;
  InputRouter input;
  bool quitRequested = false;
  bool quitOnEscape = false;
  bool background = false;
  // SDL's clock when the last frame began: the engine's real-time clock stands at that moment.
  Uint32 frameStartTicks = 0;
  bool opensPages = true;
  bool invisible = false;
  bool vsync = false;
  int displayRate = 0;
  std::size_t pagesHandled = 0;
};

} // namespace frontend::sdl
