#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/chapters/Chapter.h"

namespace Marivel::MainMenu {

// One story chapter's card in the carousel: picture, name, a lock while the chapter before it is
// not completed, and a highlight while it is the centred card. The card's body scales.
class ChapterView : public Common::GUI::BaseTargetViewer<Chapter> {
public:
  static constexpr const char* TEMPLATE = "Road/ChapterView";
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  Common::Event<Chapter> OnClickEvent;
  float scaleDuration = 0.15f;

  void Show(const Chapter& chapter) override;
  void Hide() override;
  // Chapter 1 of a mode is open; chapter n once chapter n - 1 is completed.
  bool IsUnlocked() const;
  void ShowHighlight(bool value);
  void SetBodyScale(float x, float y);

  engine::Button* CardButton() const { return button.Get(); }
  engine::GameObject* LockObject() const { return lockObject.Get(); }
  engine::GameObject* HighlightObject() const { return highlight.Get(); }
  engine::Text* NameText() const { return nameText.Get(); }

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> highlight;
  engine::Ref<engine::Image> chapterImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> lockObject;
};

} // namespace Marivel::MainMenu
