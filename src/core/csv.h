// Splits a packed CSV file into rows of text cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavin {

// A quoted field may hold separators and doubled quotes, but no line break. Empty lines vanish.
class KCSVPARSE {
 public:
  // Every character of `separators` separates fields.
  explicit KCSVPARSE(std::string separators) : m_separators(std::move(separators)) {}

  // Both append their rows. A missing file has none.
  void openFile(std::string_view name);
  void Parse(std::string_view text);

  // Empty when the row or the column is out of range. Row 0 is the first line.
  const std::string& getData(std::size_t row, std::size_t column) const;
  std::size_t RowCount() const { return m_rows.size(); }
  std::size_t Widest() const { return m_widest; }

 private:
  static std::vector<std::string_view> StringSplit(std::string_view text, char separator);
  std::vector<std::string> split(std::string_view line) const;
  // Both append to `field` and return the position of the separator that ends it, or the line's length.
  std::size_t advplain(std::string_view line, std::size_t position, std::string& field) const;
  std::size_t advquoted(std::string_view line, std::size_t position, std::string& field) const;

  std::string m_separators;
  std::vector<std::vector<std::string>> m_rows;
  std::size_t m_widest = 0;
};

}  // namespace tavin
