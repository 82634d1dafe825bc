/*
 * Tracks living labels in one list that the constructor appends to and the destructor erases from,
 * keeping creation order.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<TextMesh*>& Registry() {
  static std::vector<TextMesh*> all;
  return all;
}

} // namespace

TextMesh::TextMesh() { Registry().push_back(this); }

TextMesh::~TextMesh() { std::erase(Registry(), this); }

const std::vector<TextMesh*>& TextMesh::All() { return Registry(); }

} // namespace engine
