/*
 * Lays out a current set of dance attributes beside a candidate's three family totals, with an
 * arrow in each row between them. Build creates the objects and hands their references to the
 * view. Show passes the current value to the inner view and wipes the comparison, so
 * SetAttributesToCompare has to come after it. That call reads the inherited target as the current
 * side, then sets the candidate texts, their colours and the arrows.
 */
#include "character_menu/attributes/ComparedDanceAttributesView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

namespace {
// Row height and current width repeat the constants of DanceAttributesView.cpp; if they drift
// apart, the arrows and candidate totals no longer line up with the inner view's rows.
constexpr float ROW_HEIGHT = 72.0f;
constexpr float CURRENT_WIDTH = 360.0f;
constexpr float CANDIDATE_WIDTH = 140.0f;
constexpr float ARROW_WIDTH = 60.0f;
} // namespace

ComparedDanceAttributesView* ComparedDanceAttributesView::Build(engine::GameObject& parent, const std::string& name,
                                                                engine::Vector2 position) {
  // The columns add up to 560 and are placed around the centre: the current view at -100, the
  // arrows at 110 and the candidate totals at 210.
  const float width = CURRENT_WIDTH + ARROW_WIDTH + CANDIDATE_WIDTH;
  const float height = ROW_HEIGHT * 3.0f;
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {width, height});
  auto* view = rect->gameObject()->AddComponent<ComparedDanceAttributesView>();
  view->SetObjectToHide(rect->gameObject());
  view->danceAttributesView = DanceAttributesView::Build(
      *rect->gameObject(), "CurrentAttributes", {-width / 2.0f + CURRENT_WIDTH / 2.0f, 0.0f}, PowerLine::Hidden);
  const float arrowX = -width / 2.0f + CURRENT_WIDTH + ARROW_WIDTH / 2.0f;
  const float candidateX = width / 2.0f - CANDIDATE_WIDTH / 2.0f;
  const char* families[] = {"Bubble", "Waterfall", "Reflect"};
  // Pointers to the view's own fields, in the same order as the family names, so that the loop can
  // fill each one; reordering one list alone would put totals in the wrong rows.
  engine::Ref<engine::Text>* labels[] = {&view->newPersonnelBubbleText, &view->newPersonnelWaterfallText,
                                         &view->newPersonnelReflectText};
  for (int i = 0; i < 3; ++i) {
    // Gives 72, 0 and -72, the same heights as the inner view's three rows when its power line is
    // hidden.
    const float y = ROW_HEIGHT - ROW_HEIGHT * static_cast<float>(i);
    auto* arrow =
        PopupLayout::Rect(*rect->gameObject(), std::string("Arrow") + families[i], {arrowX, y}, {48.0f, 40.0f})
            ->gameObject();
    auto* arrowImage = arrow->AddComponent<engine::Image>();
    arrowImage->SetSprite("UI/Attributes/Arrow");
    arrowImage->SetRaycastTarget(false);
    arrow->SetActive(false);
    view->arrows.emplace_back(arrow);
    *labels[i] = PopupLayout::Label(*rect->gameObject(), std::string("New") + families[i] + "Text", {candidateX, y},
                                    {CANDIDATE_WIDTH, 60.0f}, 44.0f);
  }
  return view;
}

void ComparedDanceAttributesView::Show(const Social::DanceAttributes& current) {
  BaseTargetViewer::Show(current);
  if (DanceAttributesView* inner = danceAttributesView.Get()) {
    inner->Show(current);
  }
  ClearCompareValues();
}

void ComparedDanceAttributesView::ClearCompareValues() {
  // The list holds copies of the references, which still lead to the same labels.
  for (const auto& label : {newPersonnelBubbleText, newPersonnelWaterfallText, newPersonnelReflectText}) {
    if (engine::Text* text = label.Get()) {
      text->SetText("");
    }
  }
  SetArrowsEnabled(false);
}

void ComparedDanceAttributesView::SetAttributesToCompare(const Social::DanceAttributes& candidate) {
  const bool empty = DanceAttributesView::IsEmptyValue(target);
  // With no current value the candidate is compared against a default-constructed one, so its
  // totals are still written and coloured while the arrows stay off.
  const Social::DanceAttributes current = empty ? Social::DanceAttributes() : target;
  RefreshColorForNewPersonnelText(newPersonnelBubbleText.Get(), current.BubbleAttributes(),
                                  candidate.BubbleAttributes());
  RefreshColorForNewPersonnelText(newPersonnelWaterfallText.Get(), current.WaterfallAttributes(),
                                  candidate.WaterfallAttributes());
  RefreshColorForNewPersonnelText(newPersonnelReflectText.Get(), current.ReflectAttributes(),
                                  candidate.ReflectAttributes());
  SetArrowsEnabled(!empty);
}

void ComparedDanceAttributesView::RefreshColorForNewPersonnelText(engine::Text* label,
                                                                  const Social::Attributes& current,
                                                                  const Social::Attributes& candidate) const {
  if (label == nullptr) {
    return;
  }
  const int candidateTotal = candidate.TotalAttributes();
  label->SetText(std::to_string(candidateTotal));
  // Against a current total of 40, a candidate's 39 takes the lower colour, while 40 and 41 take
  // the higher one.
  label->SetColor(candidateTotal < current.TotalAttributes() ? newStatLowerColor : newStatHigherColor);
}

void ComparedDanceAttributesView::SetArrowsEnabled(bool enabled) {
  for (const auto& arrow : arrows) {
    if (engine::GameObject* object = arrow.Get()) {
      object->SetActive(enabled);
    }
  }
}

} // namespace Marivel
