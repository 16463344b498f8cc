/*
 * Copies a drawing element by element into a new document, resolving colours and links on the way.
 * Copy is the centre: a use becomes a group with the referenced part copied inside it, while other
 * references go through Define, which collects the definitions they need. Both paths return to
 * Copy through CopyReferenced, each level with a colour scope inside its referrer's. The collected
 * definitions join the root once copying is over, and Flatten then adds the root's defaults and
 * prints it.
 */
#include "art/flatten.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "support.h"

namespace tavin::bake {
namespace {

// Elements that draw nothing where they stand. They are copied when something refers to them.
constexpr std::array<std::string_view, 9> kDefinitions{
    "defs", "symbol", "linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker"};

bool Is(pugi::xml_node node, std::string_view name) { return node.name() == name; }

bool IsLink(pugi::xml_attribute attribute) {
  const std::string_view name = attribute.name();
  return name == "href" || name == "xlink:href";
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

std::string ToText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

double ReadPositive(pugi::xml_node root, const char* name) {
  const auto value = ParseNumber(root.attribute(name).value());
  if (!value || *value <= 0) Fail("{} must be a plain number above zero", name);
  return *value;
}

// A clip path may hold shapes only, so the groups that inlining leaves in it hand down their transforms.
void DissolveGroups(pugi::xml_node clip) {
  // Nested groups are handled by the same loop, since their copies land directly in the clip path
  // and are found on a later turn. The group's transform goes first, as it is the outer one:
  // translate(5 0) around scale(2) becomes translate(5 0) scale(2).
  while (auto group = clip.child("g")) {
    for (const auto child : group.children()) {
      const auto transform =
          fmt::format("{} {}", group.attribute("transform").value(), child.attribute("transform").value());
      SetAttribute(clip.append_copy(child), "transform", std::string(Trim(transform)));
    }
    clip.remove_child(group);
  }
}

class Flattener {
 public:
  explicit Flattener(const PartLibrary& parts) : m_parts(parts) {}

  pugi::xml_node CopyDrawing(const SvgSource& drawing, const ColourScope& palette) {
    auto root = Copy({&drawing, drawing.Root()}, palette, m_output);
    // Must follow the copying, because Define adds to the definitions while elements are copied.
    // What goes into the root is a copy of them, so later additions would not show up in it.
    root.prepend_copy(m_definitions);
    return root;
  }

 private:
  pugi::xml_node Copy(SourceElement element, const ColourScope& outer, pugi::xml_node parent) {
    ColourScope colours(&outer);
    // Handled ahead of the loop, so that the element's own names count for all its attributes,
    // whichever side of the style they stand on.
    const std::string style = colours.TakeNames(element.node.attribute("style").value());
    const bool isUse = Is(element.node, "use");

    auto copy = parent.append_child(isUse ? "g" : element.node.name());
    for (const auto attribute : element.node.attributes()) {
      const std::string_view name = attribute.name();
      const std::string value = colours.Resolve(name == "style" ? style.c_str() : attribute.value());
      // Ids are dropped because a part may be copied many times and an id must be unique in a
      // document. Define gives new ones to the elements that are still referred to.
      if (name == "id" || value.empty()) continue;
      if (!IsLink(attribute)) {
        SetAttribute(copy, attribute.name(), ResolveUrls(value, *element.source, colours));
      } else if (!value.starts_with('#')) {
        Fail("the link \"{}\" must start with #", value);
      } else if (isUse) {
        CopyReferenced(value.substr(1), *element.source, colours, copy);
      } else {
        SetAttribute(copy, "xlink:href",
                     fmt::format("#{}", Define(value.substr(1), *element.source, colours)));
      }
    }
    if (isUse) {
      FinishUse(copy);
    } else {
      CopyChildren(element, colours, copy);
    }
    if (Is(copy, "clipPath")) DissolveGroups(copy);
    return copy;
  }

  void CopyChildren(SourceElement element, const ColourScope& colours, pugi::xml_node copy) {
    for (const auto child : element.node.children()) {
      if (child.type() != pugi::node_element) {
        copy.append_child(pugi::node_pcdata).set_value(colours.Resolve(child.value()).c_str());
      } else if (std::ranges::find(kDefinitions, child.name()) == kDefinitions.end()) {
        Copy({element.source, child}, colours, copy);
      } else {
        // Nothing refers to a style sheet by id, so one that sits directly in a definition would
        // be lost if it were not copied here.
        for (const auto sheet : child.children("style")) Copy({element.source, sheet}, colours, copy);
      }
    }
  }

  // Gives the group that stands for a <use> the effect of that element's position and size.
  // A whole drawing is centred on the origin, as a sprite is.
  static void FinishUse(pugi::xml_node group) {
    // This must come before the symbol is handled: a symbol with a viewBox is renamed to svg
    // below, and would then be centred as if it were a whole drawing. A drawing of 40 by 20 gets x
    // = -20 and y = -10.
    if (auto drawing = group.child("svg")) {
      SetAttribute(drawing, "x", fmt::to_string(-ReadPositive(drawing, "width") / 2));
      SetAttribute(drawing, "y", fmt::to_string(-ReadPositive(drawing, "height") / 2));
      drawing.remove_attribute("data-density");
    }
    if (auto symbol = group.child("symbol")) {
      // Only an svg element can scale a viewBox to a width and height; a symbol without one needs
      // just a group. The size on the use replaces the symbol's own.
      symbol.set_name(symbol.attribute("viewBox") ? "svg" : "g");
      for (const char* name : {"width", "height"}) {
        if (const auto size = group.attribute(name)) SetAttribute(symbol, name, size.value());
      }
    }
    if (group.attribute("x") || group.attribute("y")) {
      // SVG applies a use's position inside its transform, so the shift goes last. With scale(2),
      // x = 10 and y = 5 the result is scale(2) translate(10 5), which moves the part by 20 and
      // 10.
      const auto transform = fmt::format("{} translate({} {})", group.attribute("transform").value(),
                                         group.attribute("x").as_double(), group.attribute("y").as_double());
      SetAttribute(group, "transform", std::string(Trim(transform)));
    }
    for (const char* name : {"x", "y", "width", "height"}) group.remove_attribute(name);
  }

  pugi::xml_node CopyReferenced(std::string_view id, const SvgSource& from, const ColourScope& colours,
                                pugi::xml_node parent) {
    const SourceElement element = m_parts.Find(id, from);
    // Without this check a part that refers to itself, directly or through others, would be copied
    // without end. Using a part again after its copy is finished is fine, as it has left the stack
    // by then.
    if (std::ranges::find(m_open, element.node) != m_open.end()) Fail("the part \"{}\" contains itself", id);
    m_open.push_back(element.node);
    const auto copy = Within(fmt::format("in \"{}\" of {}", id, element.source->Origin()),
                             [&] { return Copy(element, colours, parent); });
    m_open.pop_back();
    return copy;
  }

  // A gradient takes its colours from whatever it fills, so each different colouring is a definition of
  // its own. Returns that definition's id.
  std::string Define(std::string_view id, const SvgSource& from, const ColourScope& colours) {
    auto copy = CopyReferenced(id, from, colours, m_definitions);
    // The text is taken before an id is set, so equal copies give equal keys. Ids count up from
    // d0, and a repeat gets the first one's id while its copy is removed. Inner definitions are
    // settled during the copying, so equal ones already show the same ids here.
    const auto [known, isNew] = m_definedIds.emplace(ToText(copy), fmt::format("d{}", m_definedIds.size()));
    if (isNew) {
      SetAttribute(copy, "id", known->second);
    } else {
      m_definitions.remove_child(copy);
    }
    return known->second;
  }

  std::string ResolveUrls(std::string_view text, const SvgSource& from, const ColourScope& colours) {
    constexpr std::string_view kOpening = "url(#";
    std::string resolved;
    for (auto start = text.find(kOpening); start != text.npos; start = text.find(kOpening)) {
      // The text up to the opening is kept, the id is swapped and the bracket stays for the next
      // round: url(#shine) becomes url(#d0).
      resolved += text.substr(0, start + kOpening.size());
      text.remove_prefix(start + kOpening.size());
      const auto id = text.substr(0, text.find(')'));
      resolved += Define(id, from, colours);
      text.remove_prefix(id.size());
    }
    return resolved.append(text);
  }

  const PartLibrary& m_parts;
  pugi::xml_document m_output;
  // Needs m_output to be declared first, since members are initialised in that order.
  pugi::xml_node m_definitions = m_output.append_child("defs");
  std::map<std::string, std::string> m_definedIds;  // By the definition's text.
  std::vector<pugi::xml_node> m_open;               // The parts being copied, outermost first.
};

}  // namespace

FlatDrawing Flatten(const SvgSource& drawing, const PartLibrary& parts, const ColourScope& palette) {
  return Within(drawing.Origin(), [&] {
    Flattener flattener(parts);
    auto root = flattener.CopyDrawing(drawing, palette);
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    // Copy writes links as xlink:href, and recipes declare no namespaces, so both are set here.
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    if (!root.attribute("font-family")) SetAttribute(root, "font-family", "NanumSquareRound");
    if (!root.attribute("font-weight")) SetAttribute(root, "font-weight", "bold");
    return FlatDrawing{.width = ReadPositive(root, "width"),
                       .height = ReadPositive(root, "height"),
                       .density = root.attribute("data-density") ? ReadPositive(root, "data-density") : 1,
                       .svg = ToText(root)};
  });
}

}  // namespace tavin::bake
