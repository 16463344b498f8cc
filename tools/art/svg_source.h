// SVG documents as artists write them, and the library of parts that they all share.
#pragma once

#include <deque>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tavin::bake {

// A parsed drawing or part library.
class SvgSource {
 public:
  // `origin` names the source in messages. Fails if `text` is not an SVG document.
  SvgSource(std::string origin, std::string_view text);

  const std::string& Origin() const { return m_origin; }
  pugi::xml_node Root() const { return m_document.document_element(); }
  // The element with this id at any depth, or an empty node.
  pugi::xml_node Find(std::string_view id) const;

 private:
  void Index(pugi::xml_node element);

  std::string m_origin;
  pugi::xml_document m_document;
  std::map<std::string_view, pugi::xml_node> m_elements;
};

// An element, and the source in which its own references are looked up first.
struct SourceElement {
  const SvgSource* source;
  pugi::xml_node node;
};

class PartLibrary {
 public:
  // Adds each direct child of the document's <defs> that has an id. Fails on an id already taken.
  void Add(std::string origin, std::string_view text);

  // Adds a whole drawing as the part `id`, so that one picture can show another.
  const SvgSource& AddDrawing(std::string id, std::string origin, std::string_view text);

  // What `id` means inside `from`: an element of its own, or else a part. Fails if there is neither.
  SourceElement Find(std::string_view id, const SvgSource& from) const;

 private:
  std::deque<SvgSource> m_sources;
  std::map<std::string, SourceElement, std::less<>> m_parts;
};

}  // namespace tavin::bake
