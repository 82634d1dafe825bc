#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/tables/QTEType.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::MainMenu {

// The local account's statistics under one marker family's title; every label is optional.
class ModeStatsView : public Common::GUI::BaseTargetViewer<std::shared_ptr<PlayerAccount>> {
public:
  struct Labels {
    engine::Text* modeText = nullptr;
    engine::Text* chaptersText = nullptr;
    engine::Text* levelsText = nullptr;
    engine::Text* totalsText = nullptr;
    engine::Text* mpDancesText = nullptr;
    engine::Text* mpWinsText = nullptr;
    engine::Text* mpWinRate = nullptr;
    engine::Text* sText = nullptr;
    engine::Text* aText = nullptr;
    engine::Text* bText = nullptr;
    engine::Text* cText = nullptr;
  };

  void SetUp(QTEType value, const Labels& labels);
  // Reads the local account from the application (not the target) and fills the labels.
  void Show(const std::shared_ptr<PlayerAccount>& target) override;

private:
  QTEType mode = QTEType::Bubble;
  engine::Ref<engine::Text> modeText, chaptersText, levelsText, totalsText, mpDancesText, mpWinsText, mpWinRate;
  engine::Ref<engine::Text> sText, aText, bText, cText;
};

} // namespace Marivel::MainMenu
