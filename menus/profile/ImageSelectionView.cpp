/*
 * Shows one picture as a selectable tile and reports its address when it is switched on.
 * RegisterTemplate describes the tile's objects, Show binds an address and listens to the toggle,
 * and Hide stops listening. A toggle change runs through OnToggleChanged, which updates the
 * highlight and raises the event.
 */
#include "menus/profile/ImageSelectionView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ImageSelectionView::RegisterTemplate() {
  if (engine::TemplateRegistry::Has(TEMPLATE)) {
    return;
  }
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200.0f, 200.0f});
    auto* frame = root.AddComponent<engine::Image>();
    frame->SetSprite("UI/Profile/PictureFrame");
    frame->SetType(engine::ImageType::Sliced);
    auto* view = root.AddComponent<ImageSelectionView>();
    view->imageToggle = root.AddComponent<engine::Toggle>();
    view->imageToggle->SetTargetGraphic(frame);
    auto* picture =
        PopupLayout::Rect(root, "Avatar", {0.0f, 0.0f}, {170.0f, 170.0f})->gameObject()->AddComponent<engine::Image>();
    picture->SetPreserveAspect(true);
    // The picture lies over the root, so it must let clicks through to the root's toggle. The
    // highlight does the same.
    picture->SetRaycastTarget(false);
    view->avatarImage = picture;
    auto* lit = PopupLayout::Stretched(root, "Highlight")->gameObject()->AddComponent<engine::Image>();
    lit->SetSprite("UI/Profile/PictureHighlight");
    lit->SetType(engine::ImageType::Sliced);
    lit->SetRaycastTarget(false);
    view->highlight = lit->gameObject();
    lit->gameObject()->SetActive(false);
  });
}

void ImageSelectionView::Show(const std::string& address) {
  BaseTargetViewer::Show(address);
  if (engine::Image* picture = avatarImage.Get()) {
    // Named by its address; the front end draws it from the art.
    picture->SetSprite(address);
  }
  // Clears the light left by an earlier address; SetToggle, called after Show, decides the new
  // state.
  if (engine::GameObject* lit = highlight.Get()) {
    lit->SetActive(false);
  }
  if (engine::Toggle* toggle = imageToggle.Get()) {
    // Showing a tile twice would otherwise leave two listeners and raise the event twice per
    // click.
    toggle->OnValueChanged().RemoveListener(toggleListener);
    toggleListener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleChanged(on); });
  }
}

void ImageSelectionView::Hide() {
  if (engine::Toggle* toggle = imageToggle.Get()) {
    toggle->OnValueChanged().RemoveListener(toggleListener);
  }
  toggleListener = 0;
  BaseTargetViewer::Hide();
}

void ImageSelectionView::OnDestroy() {
  if (engine::Toggle* toggle = imageToggle.Get()) {
    toggle->OnValueChanged().RemoveListener(toggleListener);
  }
  BaseTargetViewer::OnDestroy();
}

void ImageSelectionView::SetToggle(bool value) {
  if (engine::Toggle* toggle = imageToggle.Get()) {
    toggle->SetIsOn(value);
  }
}

// Both directions move the highlight, but only switching on raises the event. When the choice goes
// from picture A to picture B, the owner hears B's address and nothing about A.
void ImageSelectionView::OnToggleChanged(bool on) {
  if (engine::GameObject* lit = highlight.Get()) {
    lit->SetActive(on);
  }
  if (on) {
    OnAvatarSelectedEvent.Invoke(target);
  }
}

} // namespace Marivel
