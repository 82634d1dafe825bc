/*
 * Checks what an input field stores, raises and shows for a given text. Text set from code goes
 * through the same content filter and character limit that the tests expect of typing, and the
 * change event carries the filtered result.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// The label is a child object and has to be attached by hand, as the field shows its text through
// it.
InputField* MakeField() {
  GameObject* object = GameObject::Create("Field");
  object->AddComponent<RectTransform>();
  auto* field = object->AddComponent<InputField>();
  GameObject* label = GameObject::Create("Text", object);
  label->AddComponent<RectTransform>();
  field->SetTextComponent(label->AddComponent<Text>());
  return field;
}
} // namespace

TEST(InputField, CharacterLimitAppliesOnlyAboveZeroAndCountsCharacters) {
  InputField* field = MakeField();
  field->SetText("Ивановский");
  EXPECT_EQ(field->GetText(), "Ивановский");
  field->SetCharacterLimit(0);
  EXPECT_EQ(field->GetText(), "Ивановский");
  // The limit also cuts text already stored. Each Cyrillic letter takes two bytes in UTF-8, so
  // counting bytes would leave two letters, not four.
  field->SetCharacterLimit(4);
  EXPECT_EQ(field->GetText(), "Иван");
  field->TypeText("ов");
  EXPECT_EQ(field->GetText(), "Иван");
}

TEST(InputField, ContentTypeFiltersAndChangesAreRaisedOnce) {
  struct Case {
    InputContentType type;
    const char* typed;
    const char* kept;
  };
  // A minus counts only at the start and a second decimal point is dropped, while the digits after
  // it stay.
  const Case cases[] = {
      {InputContentType::DecimalNumber, "-12.5.3x", "-12.53"},
      {InputContentType::IntegerNumber, "4-2a", "42"},
      {InputContentType::Pin, "12ab34", "1234"},
      {InputContentType::Alphanumeric, "ab c_1", "abc1"},
      {InputContentType::Standard, "line\none", "lineone"},
  };
  for (const Case& c : cases) {
    InputField* field = MakeField();
    field->SetContentType(c.type);
    std::vector<std::string> raised;
    field->OnValueChanged().AddListener([&](const std::string& text) { raised.push_back(text); });
    field->SetText(c.typed);
    // Filtering gives the stored text again, so no second event may follow.
    field->SetText(c.typed);
    EXPECT_EQ(field->GetText(), c.kept) << c.typed;
    EXPECT_EQ(raised, (std::vector<std::string>{c.kept})) << c.typed;
  }
}

TEST(InputField, TypedMarkupIsShownAsTyped) {
  InputField* field = MakeField();
  field->SetText("<color=red>x</color>");
  EXPECT_EQ(field->TextComponent()->ShownText(), "<color=red>x</color>");
}
