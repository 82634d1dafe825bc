/*
 * Builds the appearance dialog in code and registers the builder as a template. BuildTemplate
 * creates the widgets section by section, passes them to the changer components and the preview
 * through SetParts, and keeps a reference to each of those in the dialog. The changers and the
 * preview sit on the panel object, while the dialog component sits on the root. The root stays
 * inactive until the last part is wired, and OnInitialize connects the two ways to close.
 */
#include "hud/settings/LiveSettingsDialog.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/widgets/Switcher.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTemplates.h"
#include "hud/markers/reflect/ReflectTemplates.h"
#include "hud/markers/waterfall/WaterfallTemplates.h"
#include "hud/settings/MarkerSpritesChanger.h"
#include "hud/settings/PreviewScreen.h"
#include "hud/settings/SlotsDesignChanger.h"
#include "hud/settings/SoundEffectChanger.h"
#include "hud/settings/TapEffectsChanger.h"

#include <string>

namespace Marivel::GUI {
namespace {

using engine::GameObject;
using engine::Vector2;

// The text is given as a localization key on a component beside the label, so the words are not
// fixed here.
engine::Text* KeyLabel(GameObject& parent, const char* name, Vector2 position, Vector2 size, float font,
                       const char* key) {
  engine::Text* label = PopupLayout::Label(parent, name, position, size, font);
  label->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(key);
  return label;
}

engine::Button* KeyButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* key) {
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, position, size, &caption);
  caption->SetFontSize(30.0f);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey(key);
  return button;
}

// A previous / number / next picker.
Switcher* BuildSwitcher(GameObject& parent, const std::string& name, Vector2 position) {
  GameObject* object = PopupLayout::Rect(parent, name, position, {260.0f, 80.0f})->gameObject();
  // Keeps the Switcher from waking before its buttons and value text are set, even when the parent
  // is active. Under the inactive dialog root, switching it back on below does not wake it yet.
  object->SetActive(false);
  engine::Text* previousCaption = nullptr;
  engine::Button* previous =
      PopupLayout::ButtonWithCaption(*object, "Previous", {-95.0f, 0.0f}, {70.0f, 70.0f}, &previousCaption);
  previousCaption->SetText("<");
  engine::Text* nextCaption = nullptr;
  engine::Button* next = PopupLayout::ButtonWithCaption(*object, "Next", {95.0f, 0.0f}, {70.0f, 70.0f}, &nextCaption);
  nextCaption->SetText(">");
  engine::Text* value = PopupLayout::Label(*object, "Value", {0.0f, 0.0f}, {110.0f, 70.0f}, 40.0f);
  auto* switcher = object->AddComponent<Switcher>();
  // Next comes first, then previous. Both are plain buttons, so a swap would compile and reverse
  // the picker.
  switcher->SetButtons(next, previous);
  switcher->SetValueText(value);
  object->SetActive(true);
  return switcher;
}

// The order is waterfall, reflect, bubble, and the loops below use it by index for both the marker
// strips and the effect switchers. Reordering it without the SetParts arguments would put the
// wrong name beside a control, and a further family needs its own entry here.
constexpr const char* FamilyKeys[] = {"DANCEATTRIBUTESVIEW_WATERFALLNAMETEXT", "DANCEATTRIBUTESVIEW_REFLECTNAMETEXT",
                                      "DANCEATTRIBUTESVIEW_BUBBLENAMETEXT"};

} // namespace

// The name is the dialog manager's path, a slash and the dialog's class name. A lookup by that
// name can succeed only after this has run.
void LiveSettingsDialog::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<LiveSettingsDialog>(),
                                     [](GameObject& root) { BuildTemplate(root); });
}

void LiveSettingsDialog::BuildTemplate(GameObject& root) {
  PopupLayout::Root(root);
  // Made switched off: every part is wired before it wakes.
  root.SetActive(false);
  auto* dialog = root.AddComponent<LiveSettingsDialog>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  // The dimmed background is itself a button, so a click beside the panel can close the dialog. It
  // is made before the panel, which lies over it.
  dialog->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  // The positions below are offsets from the panel's centre. The close button, for example,
  // reaches x 760 + 100 = 860, inside the half width of 900.
  engine::Image* panelImage = PopupLayout::Panel(root, {1800.0f, 980.0f});
  GameObject& panel = *panelImage->gameObject();
  KeyLabel(panel, "Title", {0.0f, 430.0f}, {1000.0f, 80.0f}, 54.0f, "LIVESETTINGS_TITLE");
  dialog->closeButton = KeyButton(panel, "CloseButton", {760.0f, 430.0f}, {200.0f, 80.0f}, "SETTINGS_CLOSE");

  // Left: the marker sets, one strip per family.
  KeyLabel(panel, "SpritesTitle", {-560.0f, 340.0f}, {560.0f, 56.0f}, 36.0f, "LIVESETTINGS_SPRITES");
  std::array<GameObject*, MarkerSpritesChanger::FAMILIES> areas{};
  for (int i = 0; i < MarkerSpritesChanger::FAMILIES; ++i) {
    // The strips are centred at y 250, 120 and -10. The step equals the strip height of 130, so
    // they touch without overlapping.
    const float y = 250.0f - 130.0f * static_cast<float>(i);
    KeyLabel(panel, "FamilyName", {-770.0f, y}, {220.0f, 56.0f}, 30.0f, FamilyKeys[i]);
    GameObject* area =
        PopupLayout::Rect(panel, std::string("SpritesArea") + std::to_string(i), {-480.0f, y}, {400.0f, 130.0f})
            ->gameObject();
    // Each strip has its own toggle group, so a choice in one family does not clear the choice in
    // another.
    area->AddComponent<engine::ToggleGroup>();
    areas[static_cast<std::size_t>(i)] = area;
  }
  engine::Button* spritesDefault =
      KeyButton(panel, "SpritesDefault", {-200.0f, 340.0f}, {200.0f, 64.0f}, "LIVESETTINGS_DEFAULT");
  auto* sprites = panel.AddComponent<MarkerSpritesChanger>();
  // The areas go in by family, in the same order as the name labels made in the loop.
  sprites->SetParts(areas[0], areas[1], areas[2], spritesDefault);
  dialog->sprites = sprites;

  // Middle: tap effects per family, slot designs, tap sounds.
  KeyLabel(panel, "EffectsTitle", {-560.0f, -110.0f}, {560.0f, 56.0f}, 36.0f, "LIVESETTINGS_EFFECTS");
  Switcher* effectSwitchers[3];
  for (int i = 0; i < 3; ++i) {
    // Gives x -760, -480 and -200, which leaves 20 units between switchers 260 wide.
    const float x = -760.0f + 280.0f * static_cast<float>(i);
    KeyLabel(panel, "EffectFamily", {x, -180.0f}, {260.0f, 50.0f}, 28.0f, FamilyKeys[i]);
    effectSwitchers[i] = BuildSwitcher(panel, std::string("EffectSwitcher") + std::to_string(i), {x, -240.0f});
  }
  engine::Button* effectsDefault =
      KeyButton(panel, "EffectsDefault", {-200.0f, -110.0f}, {200.0f, 64.0f}, "LIVESETTINGS_DEFAULT");
  auto* effects = panel.AddComponent<TapEffectsChanger>();
  effects->SetParts(effectSwitchers[0], effectSwitchers[1], effectSwitchers[2], effectsDefault);
  dialog->effects = effects;

  KeyLabel(panel, "SlotsTitle", {-620.0f, -330.0f}, {440.0f, 56.0f}, 36.0f, "LIVESETTINGS_SLOTS");
  Switcher* waterfallSlots = BuildSwitcher(panel, "WaterfallSlotsSwitcher", {-760.0f, -410.0f});
  Switcher* reflectSlots = BuildSwitcher(panel, "ReflectSlotsSwitcher", {-480.0f, -410.0f});
  engine::Button* slotsDefault =
      KeyButton(panel, "SlotsDefault", {-200.0f, -410.0f}, {200.0f, 64.0f}, "LIVESETTINGS_DEFAULT");
  auto* slots = panel.AddComponent<SlotsDesignChanger>();
  // Two pickers here, not three: the bubble family has no slot design to choose.
  slots->SetParts(waterfallSlots, reflectSlots, slotsDefault);
  dialog->slots = slots;

  // Right: the tap sounds above the preview.
  KeyLabel(panel, "SoundsTitle", {420.0f, 340.0f}, {500.0f, 56.0f}, 36.0f, "LIVESETTINGS_SOUNDS");
  Switcher* soundSwitcher = BuildSwitcher(panel, "SoundSwitcher", {150.0f, 250.0f});
  engine::Button* tap = KeyButton(panel, "TapSoundButton", {370.0f, 250.0f}, {150.0f, 64.0f}, "LIVESETTINGS_TAP");
  engine::Button* hold = KeyButton(panel, "HoldSoundButton", {540.0f, 250.0f}, {150.0f, 64.0f}, "LIVESETTINGS_HOLD");
  engine::Button* swipe = KeyButton(panel, "SwipeSoundButton", {710.0f, 250.0f}, {150.0f, 64.0f}, "LIVESETTINGS_SWIPE");
  engine::Button* soundsDefault =
      KeyButton(panel, "SoundsDefault", {740.0f, 340.0f}, {200.0f, 64.0f}, "LIVESETTINGS_DEFAULT");
  auto* sounds = panel.AddComponent<SoundEffectChanger>();
  // The three sound buttons share a type, so their order of tap, hold and swipe is what ties each
  // one to its sound.
  sounds->SetParts(soundSwitcher, tap, hold, swipe, soundsDefault);
  dialog->sounds = sounds;

  // The preview: a small copy of the screen with the family's sample markers and slot row.
  engine::RectTransform* frame = PopupLayout::Rect(panel, "Preview", {430.0f, -170.0f}, {760.0f, 560.0f});
  auto* frameImage = frame->gameObject()->AddComponent<engine::Image>();
  frameImage->SetSprite("Tutorial/DemoFrame");
  frameImage->SetType(engine::ImageType::Sliced);
  engine::RectTransform* stage =
      PopupLayout::Rect(*frame->gameObject(), "PreviewStage", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  // The stage keeps a 1920 by 1080 layout, so the markers and slots can use full-screen
  // coordinates, and is shrunk as a whole. The factor is 0.375, which gives 720 by 405 inside the
  // 760 by 560 frame.
  const float scale = 720.0f / 1920.0f;
  stage->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
  PreviewScreen::Parts previewParts;
  // Made before the samples holder, so the slot row lies beneath the markers.
  previewParts.slotHolder = PopupLayout::Stretched(*stage->gameObject(), "SlotHolder")->gameObject();
  // The sample markers, over the slot row; the preview animations move and show them.
  GameObject* samples = PopupLayout::Stretched(*stage->gameObject(), "Samples")->gameObject();
  // They wake with the dialog; the preview's start switches them off until their animation shows them.
  const auto sample = [&](const char* markerTemplate) {
    // Markers are created by template name, so the marker templates have to be registered before
    // this builder runs.
    return engine::TemplateRegistry::Instantiate<QTEMarkers::BaseEventView>(markerTemplate, samples);
  };
  previewParts.tapLineGraphicComponent = sample(QTEMarkers::Line::WaterfallTemplates::TAP);
  previewParts.swipeLineGraphicComponent = sample(QTEMarkers::Line::WaterfallTemplates::SWIPE);
  previewParts.holdLineGraphicComponent = sample(QTEMarkers::Line::WaterfallTemplates::HOLD);
  previewParts.tapReflectGraphicComponent = sample(QTEMarkers::Reflect::ReflectTemplates::TAP);
  previewParts.tapBubbleGraphicComponent = sample(MarkerTemplates::BUBBLE_TAP);
  auto* preview = panel.AddComponent<PreviewScreen>();
  preview->SetParts(previewParts);
  dialog->preview = preview;
  // Wakes the finished tree. A part added later has to be created and wired above this line, or it
  // would miss the guarantee that the others rely on.
  root.SetActive(true);
}

void LiveSettingsDialog::OnInitialize() {
  // A missing button is skipped, which leaves the other one to close the dialog. The listeners
  // capture this dialog, so they must not be called after it is gone; the template keeps both
  // buttons under the dialog's own root.
  if (engine::Button* button = closeButton.Get()) {
    button->OnClick().AddListener([this] { Close(); });
  }
  if (engine::Button* button = overlayButton.Get()) {
    button->OnClick().AddListener([this] { Close(); });
  }
}

} // namespace Marivel::GUI
