/*
 * A player account held in plain public fields, which a test can set through the constructor or
 * change later.
 */
#pragma once

#include "foundation/application/IPlayerAccount.h"

#include <string>

namespace apptest {

// The least account the application layer reads.
class TestAccount : public Marivel::Application::IPlayerAccount {
public:
  // Inside the initialisers id and sex mean the parameters, which hide the fields of the same
  // name.
  explicit TestAccount(std::string id = "ABC123", bool sex = false) : id(std::move(id)), sex(sex) {}
  const std::string& PlayerId() const override { return id; }
  const std::string& PlayerName() const override { return name; }
  bool HasSex() const override { return sex; }
  engine::SystemLanguage Language() const override { return language; }
  void SetLanguage(engine::SystemLanguage value) override { language = value; }

  std::string id;
  std::string name = "Dancer";
  bool sex = false;
  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
};

} // namespace apptest
