/*
 * Cuts text into lines, then each line into fields, and keeps the fields as strings of their own,
 * so the source text may go once parsing ends. Rows from several files pile up in one object, and
 * m_widest covers them all.
 */
#include "core/csv.h"

#include <algorithm>

#include "engine/director.h"

namespace tavin {

void KCSVPARSE::openFile(std::string_view name) {
  engine::Director& director = engine::Director::Get();
  if (const std::optional<std::string> text = director.GetFiles().ReadAsset(name)) {
    Parse(*text);
  } else {
    director.GetAssets().Missing(name);
  }
}

void KCSVPARSE::Parse(std::string_view text) {
  for (const std::string_view line : StringSplit(text, '\n')) {
    m_rows.push_back(split(line));
    m_widest = std::max(m_widest, m_rows.back().size());
  }
}

const std::string& KCSVPARSE::getData(std::size_t row, std::size_t column) const {
  static const std::string kEmpty;
  return row < m_rows.size() && column < m_rows[row].size() ? m_rows[row][column] : kEmpty;
}

// Runs of separators count as one, so "a\n\nb\n" gives "a" and "b". The pieces are views into
// `text` and must not outlive it.
std::vector<std::string_view> KCSVPARSE::StringSplit(std::string_view text, char separator) {
  std::vector<std::string_view> lines;
  for (std::size_t begin = text.find_first_not_of(separator); begin != text.npos;) {
    const std::size_t end = std::min(text.find(separator, begin), text.size());
    lines.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separator, end);
  }
  return lines;
}

std::vector<std::string> KCSVPARSE::split(std::string_view line) const {
  std::vector<std::string> fields;
  // The bound is inclusive so that a separator at the end of the line yields a last empty field:
  // with commas, "a,b," gives three. The loop's increment steps over the separator.
  for (std::size_t position = 0; position <= line.size(); ++position) {
    std::string& field = fields.emplace_back();
    const bool quoted = line.substr(position).starts_with('"');
    position = quoted ? advquoted(line, position + 1, field) : advplain(line, position, field);
  }
  return fields;
}

std::size_t KCSVPARSE::advplain(std::string_view line, std::size_t position, std::string& field) const {
  const std::size_t end = std::min(line.find_first_of(m_separators, position), line.size());
  field += line.substr(position, end - position);
  return end;
}

// Starts just after the opening quote. `"a""b",c` gives a"b and stops at the comma. Text between
// the closing quote and the separator is appended too, and an unclosed quote takes the rest of the
// line.
std::size_t KCSVPARSE::advquoted(std::string_view line, std::size_t position, std::string& field) const {
  for (; position < line.size(); ++position) {
    // A doubled quote stands for one; a single one closes the quoted part.
    if (line[position] == '"' && !line.substr(++position).starts_with('"'))
      return advplain(line, position, field);
    field += line[position];
  }
  return line.size();
}

}  // namespace tavin
