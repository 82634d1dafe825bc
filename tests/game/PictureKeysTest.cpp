// Guards the shipped art against the data and code that name pictures: a key without its file is
// drawn as a plain white shape. art/picture-keys.json says where keys are named (the same list
// scripts/make-art draws from); each key must resolve the way the front end looks sprites up.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Source = MARIVEL_SOURCE_DIR;

nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.erase(0, 3);
  }
  return nlohmann::json::parse(text, nullptr, false);
}

// Every string (or list of strings) under one of `fields`, anywhere in the document.
void CollectFields(const nlohmann::json& value, const std::set<std::string>& fields,
                   std::map<std::string, std::set<std::string>>& byField) {
  if (value.is_object()) {
    for (const auto& [name, inner] : value.items()) {
      if (fields.contains(name) && (inner.is_string() || inner.is_array())) {
        auto& found = byField[name];
        if (inner.is_string()) {
          found.insert(inner.get<std::string>());
        }
        for (const auto& item : inner.is_array() ? inner : nlohmann::json::array()) {
          if (item.is_string()) {
            found.insert(item.get<std::string>());
          }
        }
      } else {
        CollectFields(inner, fields, byField);
      }
    }
  } else if (value.is_array()) {
    for (const auto& inner : value) {
      CollectFields(inner, fields, byField);
    }
  }
}

std::vector<fs::path> RuleFiles(const nlohmann::json& rule) {
  if (rule.contains("file")) {
    return {Source / rule["file"].get<std::string>()};
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(Source / rule["under"].get<std::string>())) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  return files;
}

struct Named {
  std::string key;
  std::string by; // where the key is named, for the failure message
};

struct PictureKeys {
  std::vector<Named> keys;
  std::vector<std::string> staleFields; // a rule's field that names nothing any more
};

PictureKeys ReadPictureKeys() {
  const nlohmann::json spec = ReadJson(Source / "art" / "picture-keys.json");
  PictureKeys result;
  if (spec.is_discarded()) {
    ADD_FAILURE() << "art/picture-keys.json is not valid JSON";
    return result;
  }
  for (const auto& rule : spec["fields"]) {
    const std::set<std::string> fields = rule["fields"].get<std::set<std::string>>();
    const std::string prefix = rule.value("prefix", "");
    const std::string place = rule.value("file", rule.value("under", ""));
    std::set<std::string> seen;
    for (const fs::path& file : RuleFiles(rule)) {
      const nlohmann::json data = ReadJson(file);
      if (data.is_discarded()) {
        ADD_FAILURE() << file << " is not valid JSON";
        continue;
      }
      std::map<std::string, std::set<std::string>> byField;
      CollectFields(data, fields, byField);
      for (const auto& [field, values] : byField) {
        seen.insert(field);
        for (const std::string& value : values) {
          if (!value.empty()) {
            result.keys.push_back({prefix + value, fs::relative(file, Source).string() + " (" + field + ")"});
          }
        }
      }
    }
    for (const std::string& field : fields) {
      if (!seen.contains(field)) {
        result.staleFields.push_back(field + " under " + place);
      }
    }
  }
  for (const char* list : {"code", "ready"}) {
    for (const auto& key : spec[list]) {
      result.keys.push_back({key.get<std::string>(), std::string("art/picture-keys.json (") + list + ")"});
    }
  }
  // Each screen area lists the keys its code names in art/screens/<area>.json.
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(Source / "art" / "screens", missing)) {
    if (entry.path().extension() != ".json") {
      continue;
    }
    const nlohmann::json area = ReadJson(entry.path());
    if (area.is_discarded() || !area.contains("code")) {
      ADD_FAILURE() << entry.path() << " is not valid JSON with a \"code\" list";
      continue;
    }
    for (const auto& key : area["code"]) {
      result.keys.push_back({key.get<std::string>(), fs::relative(entry.path(), Source).string() + " (code)"});
    }
  }
  return result;
}

// The file the front end would load for `key`, in its order of candidates; empty when none.
fs::path ResolveSprite(const std::string& key) {
  const fs::path assets = Source / "assets";
  const std::array<std::string, 4> candidates{key, key + ".png", "Sprites/" + key, "Sprites/" + key + ".png"};
  for (const std::string& candidate : candidates) {
    std::error_code error;
    if (fs::is_regular_file(assets / candidate, error)) {
      return assets / candidate;
    }
  }
  return {};
}

bool IsPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 8> head{};
  in.read(head.data(), head.size());
  return in.gcount() == 8 && std::string(head.data(), 8) == "\x89PNG\r\n\x1a\n";
}

TEST(PictureKeys, EveryNamedPictureHasArt) {
  const PictureKeys named = ReadPictureKeys();
  ASSERT_FALSE(named.keys.empty());
  for (const Named& entry : named.keys) {
    const fs::path file = ResolveSprite(entry.key);
    if (file.empty()) {
      ADD_FAILURE() << "no art for \"" << entry.key << "\", named in " << entry.by << " (scripts/make-art draws it)";
    } else {
      EXPECT_TRUE(IsPng(file)) << file << " for \"" << entry.key << "\" is not a PNG picture";
    }
  }
}

TEST(PictureKeys, EveryFieldStillNamesPictures) {
  // A field renamed in the data would otherwise leave its pictures unchecked.
  for (const std::string& stale : ReadPictureKeys().staleFields) {
    ADD_FAILURE() << "art/picture-keys.json lists field " << stale << ", which no file has";
  }
}

} // namespace
