/*
 * Hands hand-built SDL mouse and keyboard events to an InputRouter and checks which presses and
 * releases arrive at a two-part test component. The fixture lays out halves A and B beside an
 * unrelated image, and each log check comes after a Frame call, which flushes the router and ticks
 * the engine. Space or the right mouse button is expected to press the partner of the half the
 * left button holds, under a pointer id of its own.
 */
#include "frontend/sdl/InputRouter.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ICompanionPressHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using frontend::sdl::InputRouter;

// Two halves pressed together, like a Double marker's icons: records every down and up it gets.
struct Pair : engine::Component,
              engine::ICompanionPressHandler,
              engine::IPointerDownHandler,
              engine::IPointerUpHandler {
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  std::vector<std::string> log;
  // The pairing works both ways, A gives B and B gives A; any other object gives null, meaning
  // there is no partner to press.
  GameObject* CompanionOf(GameObject* pressed) override {
    return pressed == first ? second : pressed == second ? first : nullptr;
  }
  void OnPointerDown(engine::PointerEventData& data) override { Record("down", data); }
  void OnPointerUp(engine::PointerEventData& data) override { Record("up", data); }
  // Writes entries such as "down 0 A": the event, the pointer id and the object under the pointer,
  // or "-" when there is none. This component sits on the parent of both halves, so the name tells
  // them apart.
  void Record(const char* what, const engine::PointerEventData& data) {
    GameObject* under = data.CurrentRaycastObject();
    log.push_back(std::string(what) + " " + std::to_string(data.pointerId) + " " +
                  (under != nullptr ? under->GetName() : std::string("-")));
  }
};

class InputRouterTest : public testing::Test {
protected:
  void SetUp() override {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // Anchors are fractions of the parent: the pair takes the left half of the canvas, so A's 0 to
    // 0.5 within it is 0 to 0.25 of the screen, or 480 of 1920 pixels.
    GameObject* pairObject = Rect("Pair", canvas, {0.0f, 0.0f}, {0.5f, 1.0f});
    pair = pairObject->AddComponent<Pair>();
    pair->first = Rect("A", pairObject, {0.0f, 0.0f}, {0.5f, 1.0f});
    pair->second = Rect("B", pairObject, {0.5f, 0.0f}, {1.0f, 1.0f});
    pair->first->AddComponent<engine::Image>();
    pair->second->AddComponent<engine::Image>();
    Rect("Plain", canvas, {0.5f, 0.0f}, {1.0f, 1.0f})->AddComponent<engine::Image>();
    // One frame runs before a test sends its first input.
    engine::Engine::Tick(0.016f);
  }

  static GameObject* Rect(const std::string& name, GameObject* parent, engine::Vector2 min, engine::Vector2 max) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(min, max);
    // With no extra size and no offset the rectangle is exactly the area between its anchors.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
  }

  // Window pixels, y down, on the 1920×1080 screen: A is x 0..480, B 480..960, Plain 960..1920.
  void Button(Uint8 button, bool down, int x) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.x = x;
    // Half of the 1080 rows; every rectangle spans the full height, so x alone decides what is
    // hit.
    event.button.y = 540;
    router.Handle(event);
  }
  // A nonzero repeat marks the key-down events SDL sends while a key stays held.
  void Space(bool down, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = SDLK_SPACE;
    event.key.repeat = repeat;
    router.Handle(event);
  }
  void Frame() {
    router.Flush();
    engine::Engine::Tick(0.016f);
  }
  // Builds the expected log entry from the router's own constant, so no test depends on the id's
  // number.
  static std::string Companion(const char* what, const char* where) {
    return std::string(what) + " " + std::to_string(InputRouter::CompanionPointerId) + " " + where;
  }

  InputRouter router;
  Pair* pair = nullptr;
};

TEST_F(InputRouterTest, SecondButtonPressesPartner) {
  struct Case {
    const char* name;
    Uint8 heldWith;   // 0: Space, else a mouse button
    int mouseX;       // where the left button holds
    bool secondFirst; // the second button goes down before the left one
    const char* partner;
  };
  for (const Case& c :
       {Case{"space on A", 0, 240, false, "B"}, Case{"right button on A", SDL_BUTTON_RIGHT, 240, false, "B"},
        Case{"space on B", 0, 720, false, "A"}, Case{"space held before the click", 0, 240, true, "B"}}) {
    SCOPED_TRACE(c.name);
    // The cases share one router and one log. Each case lifts both buttons at its end, so only the
    // log has to be cleared here.
    pair->log.clear();
    auto second = [&](bool down) { c.heldWith == 0 ? Space(down) : Button(c.heldWith, down, c.mouseX); };
    const std::string held = c.mouseX < 480 ? "A" : "B";
    if (c.secondFirst) {
      // No frame runs between this press and the left one, so both are handed over within the same
      // frame.
      second(true);
    }
    Button(SDL_BUTTON_LEFT, true, c.mouseX);
    if (!c.secondFirst) {
      Frame();
      second(true);
    }
    Frame();
    // The left press is logged first even when Space went down before it.
    EXPECT_EQ(pair->log, (std::vector<std::string>{"down 0 " + held, Companion("down", c.partner)}));
    // Both releases fall in one frame, the second button's first, and the partner's "up" is
    // expected ahead of the left button's.
    second(false);
    Button(SDL_BUTTON_LEFT, false, c.mouseX);
    Frame();
    EXPECT_EQ(pair->log, (std::vector<std::string>{"down 0 " + held, Companion("down", c.partner),
                                                   Companion("up", c.partner), "up 0 " + held}));
  }
}

TEST_F(InputRouterTest, SecondButtonAlone) {
  Space(true);
  Frame();
  Space(false);
  // Pressed and released with no frame between, over A, where a left press would have counted.
  Button(SDL_BUTTON_RIGHT, true, 240);
  Button(SDL_BUTTON_RIGHT, false, 240);
  Frame();
  EXPECT_TRUE(pair->log.empty()) << "no left press to complete";
  EXPECT_EQ(engine::EventSystem::GetPointer(InputRouter::CompanionPointerId), nullptr);

  // 1400 lies within Plain, outside the pair, so the left button holds something without a
  // companion.
  Button(SDL_BUTTON_LEFT, true, 1400);
  Frame();
  Space(true);
  Frame();
  EXPECT_EQ(engine::EventSystem::GetPointer(InputRouter::CompanionPointerId), nullptr) << "Plain has no partner";
  Space(false);
  Button(SDL_BUTTON_LEFT, false, 1400);
  Frame();
  EXPECT_TRUE(pair->log.empty());
}

TEST_F(InputRouterTest, OneCompanionPress) {
  Button(SDL_BUTTON_LEFT, true, 240);
  Frame();
  Space(true);
  // A key repeat must not add a second companion press.
  Space(true, 1);
  Button(SDL_BUTTON_RIGHT, true, 240);
  Frame();
  Space(false);
  Frame();
  // Space is up again, but the right button went down meanwhile, so no "up" may be logged yet.
  EXPECT_EQ(pair->log, (std::vector<std::string>{"down 0 A", Companion("down", "B")}))
      << "the right button still holds";
  Button(SDL_BUTTON_RIGHT, false, 240);
  Frame();
  EXPECT_EQ(pair->log.back(), Companion("up", "B"));
  // A lost focus lifts the companion with the mouse.
  Space(true);
  Frame();
  // The left button and Space are both still down here; the companion's "up" is expected before
  // the mouse's.
  router.ReleaseAll();
  Frame();
  EXPECT_EQ(pair->log, (std::vector<std::string>{"down 0 A", Companion("down", "B"), Companion("up", "B"),
                                                 Companion("down", "B"), Companion("up", "B"), "up 0 A"}));
}

} // namespace
