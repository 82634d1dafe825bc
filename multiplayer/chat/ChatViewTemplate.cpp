/*
 * Builds the chat panel's object tree in code and estimates how much room chat text needs. Build
 * lays out the bar and the body, then hands the finished pieces to ChatGui through setters and to
 * ChatView as one Parts value. The message text is bound to the sprite sheet name that
 * RegisterEmojiSprites fills. FitMessages and TextSize share one estimate based on glyph counts
 * and font size: the first wraps lines at the rectangle's width, the second does not.
 */
#include "multiplayer/chat/ChatViewTemplate.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/InputField.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Marivel {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float PanelWidth = 640.0f;
constexpr float BarHeight = 80.0f;
// The exact sum of what the body's layout stacks: 16 padding, 350 messages, 12 spacing, 76 input
// row and 16 padding make 470. Changing one of these means changing the others.
constexpr float BodyHeight = 470.0f;
constexpr float Margin = 24.0f;
// A generous guess of drawn text: a glyph is at most about 0.6 of the font size wide.
constexpr float GlyphWidth = 0.6f;
// In font sizes, like GlyphWidth: at size 26 a line takes 33.8 units and a glyph 15.6.
constexpr float LineHeight = 1.3f;

// The characters of a UTF-8 text (a Cyrillic letter is two bytes, one glyph).
std::size_t Glyphs(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character, so only the other bytes are counted. "Да" is
  // four bytes with two continuation bytes, which gives 2. A combining mark counts as a glyph of
  // its own.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Anchors and pivot both sit at the bottom-left corner, so the position is the distance between
// the child's corner and the parent's, and the size is absolute.
RectTransform* Corner(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// Sliced suits the stretched backgrounds. Callers that draw an icon switch the returned image to
// Simple.
engine::Image* Picture(RectTransform& rect, const std::string& sprite) {
  auto* image = rect.gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetType(engine::ImageType::Sliced);
  return image;
}

// The key has to be set before UpdateText, which is called here so that the label is filled during
// the build.
void Localize(engine::Text& label, const std::string& key) {
  auto* localized = label.gameObject()->AddComponent<Localization::LocalizedText>();
  localized->SetKey(key);
  localized->UpdateText();
}

engine::Text* Left(engine::Text* label) {
  label->SetAlignment(engine::TextAlignment::Left);
  return label;
}

} // namespace

// Works from the outside in: canvas and panel, bar, body, then the wiring of ChatGui and ChatView
// at the end, when each piece they refer to exists. The returned pointer is the component on the
// panel object, not on `root`.
ChatView* ChatViewTemplate::Build(GameObject& root) {
  auto* rootRect = root.AddComponent<RectTransform>();
  rootRect->StretchToParent();
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(SortingOrder);
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920.0f, 1080.0f});
  scaler->SetMatchWidthOrHeight(1.0f);

  RectTransform* panel = Corner(root, "ChatPanel", {Margin, Margin}, {PanelWidth, BarHeight + BodyHeight});
  // The view sits on the same object it is told to hide, while the canvas stays on `root`, outside
  // that object.
  auto* view = panel->gameObject()->AddComponent<ChatView>();
  view->SetObjectToHide(panel->gameObject());
  auto* gui = panel->gameObject()->AddComponent<ChatGui>();

  // The bar: the whole of it toggles the body.
  RectTransform* bar = Corner(*panel->gameObject(), "Bar", {0.0f, 0.0f}, {PanelWidth, BarHeight});
  engine::Image* barImage = Picture(*bar, "UI/Chat/Bar");
  auto* toggle = bar->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(barImage);
  // Sets the starting state without raising the toggle's change event.
  toggle->SetIsOnWithoutNotify(false);
  auto* arrow = PopupLayout::Rect(*bar->gameObject(), "Arrow", {-PanelWidth / 2.0f + 44.0f, 0.0f}, {48.0f, 48.0f})
                    ->gameObject()
                    ->AddComponent<engine::Image>();
  arrow->SetSprite("UI/Chat/Arrow");
  // The arrow lies on top of the bar. Without this it could take the clicks meant for the toggle
  // underneath.
  arrow->SetRaycastTarget(false);
  engine::Text* target =
      Left(PopupLayout::Label(*bar->gameObject(), "Target", {10.0f, 0.0f}, {PanelWidth - 250.0f, 56.0f}, 30.0f));
  RectTransform* holder =
      PopupLayout::Rect(*bar->gameObject(), "BackToChannel", {PanelWidth / 2.0f - 56.0f, 0.0f}, {72.0f, 64.0f});
  engine::Image* backImage = Picture(*holder, "UI/Chat/Back");
  // Icons drawn at their own size: scaled whole, never sliced.
  backImage->SetType(engine::ImageType::Simple);
  auto* back = holder->gameObject()->AddComponent<engine::Button>();
  back->SetTargetGraphic(backImage);

  // The body above the bar.
  RectTransform* body = Corner(*panel->gameObject(), "Body", {0.0f, BarHeight}, {PanelWidth, BodyHeight});
  Picture(*body, "UI/Chat/Body");
  auto* layout = body->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetPadding({16, 16, 16, 16});
  layout->SetSpacing(12.0f);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);

  // The panel's width less the layout's 16 of padding on either side: 640 - 32 = 608.
  const float innerWidth = PanelWidth - 32.0f;
  RectTransform* list = PopupLayout::Rect(*body->gameObject(), "Messages", {0.0f, 0.0f}, {innerWidth, 350.0f});
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  RectTransform* content = GameObject::Create("Content", list->gameObject())->AddComponent<RectTransform>();
  // Anchored along the list's top edge with the pivot there too, so the content keeps the list's
  // width (size delta 0) and grows downwards when FitMessages raises its height.
  content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetSizeDelta({0.0f, 350.0f});
  scroll->SetContent(content);
  auto* text = content->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(MessageFontSize);
  text->SetAlignment(engine::TextAlignment::TopLeft);
  text->SetSpriteSheet(EMOJI_SHEET);
  auto* links = content->gameObject()->AddComponent<ChatLinkClickHandler>();
  links->SetText(text);

  RectTransform* row = PopupLayout::Rect(*body->gameObject(), "InputRow", {0.0f, 0.0f}, {innerWidth, 76.0f});
  // The row is split by hand: the field takes 608 - 96 = 512, the send button starts at 608 - 84 =
  // 524 and ends at 608, which leaves a gap of 12.
  RectTransform* fieldRect = Corner(*row->gameObject(), "Input", {0.0f, 0.0f}, {innerWidth - 96.0f, 76.0f});
  engine::Image* fieldImage = Picture(*fieldRect, "UI/Chat/Input");
  auto* field = fieldRect->gameObject()->AddComponent<engine::InputField>();
  field->SetTargetGraphic(fieldImage);
  field->SetCharacterLimit(200);
  engine::Text* typed =
      Left(PopupLayout::Label(*fieldRect->gameObject(), "Text", {0.0f, 0.0f}, {innerWidth - 136.0f, 56.0f}, 28.0f));
  // What the player types is shown literally, so markup in it is not interpreted while editing.
  typed->SetRichText(false);
  field->SetTextComponent(typed);
  engine::Text* placeholder = Left(
      PopupLayout::Label(*fieldRect->gameObject(), "Placeholder", {0.0f, 0.0f}, {innerWidth - 136.0f, 56.0f}, 28.0f));
  Localize(*placeholder, "CHAT_INPUT_PLACEHOLDER");
  placeholder->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  field->SetPlaceholder(placeholder);
  RectTransform* sendRect = Corner(*row->gameObject(), "Send", {innerWidth - 84.0f, 0.0f}, {84.0f, 76.0f});
  engine::Image* sendImage = Picture(*sendRect, "UI/Chat/Send");
  sendImage->SetType(engine::ImageType::Simple);
  auto* send = sendRect->gameObject()->AddComponent<engine::Button>();
  send->SetTargetGraphic(sendImage);
  // The listener keeps a Ref rather than the raw pointer and checks it at click time, so a click
  // that finds no ChatGui does nothing.
  engine::Ref<ChatGui> guiRef(gui);
  send->OnClick().AddListener([guiRef] {
    if (ChatGui* held = guiRef.Get()) {
      held->OnClickSend();
    }
  });

  // A child of the panel, not of the body, so the body's vertical layout does not place it and
  // hiding the body does not hide it.
  auto* connecting = PopupLayout::Label(*panel->gameObject(), "Connecting", {0.0f, 0.0f}, {PanelWidth, 60.0f}, 26.0f);
  Localize(*connecting, "CHAT_CONNECTING");
  auto* state = PopupLayout::Label(*panel->gameObject(), "State", {0.0f, 0.0f}, {10.0f, 10.0f}, 12.0f);
  auto* user = PopupLayout::Label(*panel->gameObject(), "UserId", {0.0f, 0.0f}, {10.0f, 10.0f}, 12.0f);

  // ChatGui's chat panel is the body alone; the bar is not part of it.
  gui->SetChatPanel(body->gameObject());
  gui->SetConnectingLabel(connecting->gameObject());
  gui->SetInputField(field);
  gui->SetCurrentChannelText(text);
  gui->SetStateLabels(state, user);

  ChatView::Parts parts;
  parts.collapseToggle = toggle;
  parts.body = body;
  parts.scrollView = scroll;
  parts.canvas = canvas;
  parts.chatGui = gui;
  parts.targetText = target;
  parts.clickHandler = links;
  parts.bodyLayout = layout;
  // The two direct children of the body's layout group, whose fixed heights fill the body.
  parts.scalingRects = {list, row};
  parts.backToChannelButton = back;
  parts.backToChannelHolder = holder->gameObject();
  view->SetParts(parts);
  return view;
}

// Indices run from 0 to count - 1: a count of 3 registers "UI/Chat/Emoji0" to "UI/Chat/Emoji2".
// Zero or a negative count registers nothing.
void ChatViewTemplate::RegisterEmojiSprites(int count) {
  for (int i = 0; i < count; ++i) {
    engine::InlineSprites::Set(EMOJI_SHEET, i, "UI/Chat/Emoji" + std::to_string(i));
  }
}

// Counts wrapped lines and turns them into a height, never below `minimumHeight`. At size 26, 10
// lines need 346 and stay at a minimum of 350, while 11 lines need 379.8 and grow the rectangle.
// The width is left alone.
void ChatViewTemplate::FitMessages(engine::Text& text, float minimumHeight) {
  RectTransform* rect = text.GetRectTransform();
  if (rect == nullptr) {
    return;
  }
  const float width = std::max(1.0f, rect->GetRect().width);
  const float glyph = text.FontSize() * GlyphWidth;
  // A width of 608 at size 26 holds 38 glyphs. The floor of 1 keeps a very narrow rectangle from
  // causing a division by zero below.
  const auto perLine = std::max<std::size_t>(1, static_cast<std::size_t>(width / glyph));
  std::size_t lines = 0;
  std::size_t start = 0;
  const std::string& shown = text.ShownText();
  // `<=` lets the segment after the last line break count even when it is empty, so empty text is
  // one line and "a\n" is two. The last pass sets start to size + 1, which ends the loop.
  while (start <= shown.size()) {
    const std::size_t end = std::min(shown.find('\n', start), shown.size());
    const std::size_t length = Glyphs(std::string_view(shown).substr(start, end - start));
    // Rounds up: 100 glyphs at 38 a line give 137 / 38 = 3 lines. An empty line still takes one.
    lines += std::max<std::size_t>(1, (length + perLine - 1) / perLine);
    start = end + 1;
  }
  const float height = static_cast<float>(lines) * text.FontSize() * LineHeight + 8.0f;
  rect->SetSizeDelta({rect->SizeDelta().x, std::max(minimumHeight, height)});
}

// Splits lines as FitMessages does but takes the longest one as the width. "ab\nabcd" at size 26
// gives 4 glyphs and 2 lines, so 70.4 by 75.6; empty text gives 8 by 41.8.
Vector2 ChatViewTemplate::TextSize(const engine::Text& text) {
  std::size_t longest = 0;
  std::size_t lines = 0;
  const std::string& shown = text.ShownText();
  for (std::size_t start = 0; start <= shown.size(); ++lines) {
    const std::size_t end = std::min(shown.find('\n', start), shown.size());
    longest = std::max(longest, Glyphs(std::string_view(shown).substr(start, end - start)));
    start = end + 1;
  }
  return {static_cast<float>(longest) * text.FontSize() * GlyphWidth + 8.0f,
          static_cast<float>(lines) * text.FontSize() * LineHeight + 8.0f};
}

} // namespace Marivel
