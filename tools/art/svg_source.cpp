/*
 * Parses SVG text, indexes its elements by id and resolves references across a shared library.
 * Each part is stored with its source, so a part's own references are looked up where it was
 * written before the library is asked. Parts point into the sources, which therefore have to stay
 * in place; the deque does not move them as it grows.
 */
#include "art/svg_source.h"

#include <algorithm>

#include "support.h"

namespace tavin::bake {

SvgSource::SvgSource(std::string origin, std::string_view text) : m_origin(std::move(origin)) {
  const auto result = m_document.load_buffer(text.data(), text.size());
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    Fail("{}:{}: {}", m_origin, line, result.description());
  }
  if (std::string_view(Root().name()) != "svg") Fail("{}: the root is not <svg>", m_origin);
  Index(Root());
}

pugi::xml_node SvgSource::Find(std::string_view id) const {
  const auto found = m_elements.find(id);
  return found == m_elements.end() ? pugi::xml_node{} : found->second;
}

void SvgSource::Index(pugi::xml_node element) {
  // The map's key is a view of the id inside m_document, so the document must not be changed while
  // the index is in use.
  if (const auto id = element.attribute("id"); id && !m_elements.emplace(id.value(), element).second) {
    Fail("{}: the id \"{}\" is used twice", m_origin, id.value());
  }
  for (const auto child : element.children()) Index(child);
}

void PartLibrary::Add(std::string origin, std::string_view text) {
  const SvgSource& source = m_sources.emplace_back(std::move(origin), text);
  // Elements nested deeper are not shared, though references from within the same source still
  // find them.
  for (const auto defs : source.Root().children("defs")) {
    for (const auto node : defs.children()) {
      const std::string_view id = node.attribute("id").value();
      if (id.empty()) continue;
      if (const auto [part, isNew] = m_parts.emplace(id, SourceElement{&source, node}); !isNew) {
        Fail("{}: the part \"{}\" is already in {}", source.Origin(), id, part->second.source->Origin());
      }
    }
  }
}

const SvgSource& PartLibrary::AddDrawing(std::string id, std::string origin, std::string_view text) {
  const SvgSource& source = m_sources.emplace_back(std::move(origin), text);
  m_parts.emplace(std::move(id), SourceElement{&source, source.Root()});
  return source;
}

SourceElement PartLibrary::Find(std::string_view id, const SvgSource& from) const {
  // The source's own element wins, so a drawing may reuse a library part's id for something else.
  if (const auto own = from.Find(id)) return {&from, own};
  const auto part = m_parts.find(id);
  if (part == m_parts.end()) Fail("unknown part \"{}\"", id);
  return part->second;
}

}  // namespace tavin::bake
