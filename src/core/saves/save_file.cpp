#include "core/saves/save_file.h"

#include "engine/director.h"
#include "engine/log.h"

namespace tavin {
namespace {

constexpr std::size_t kLongestFile = 32 * 1024;

const engine::Files& Files() { return engine::Director::Get().GetFiles(); }

}  // namespace

bool SaveFile::Read() const {
  std::optional<std::string> bytes = Files().ReadWritable(name, kLongestFile);
  if (!bytes) return false;
  FieldStream stream(std::move(*bytes));
  fields(stream);
  if (stream.Repairs() > 0)
    engine::Log("%s: replaced %d values that were out of range", name, stream.Repairs());
  return true;
}

void SaveFile::Write() const {
  FieldStream stream;
  fields(stream);
  Files().WriteWritable(name, stream.Bytes());
}

void SaveFile::ReadOrCreate() const {
  if (!Read()) Write();
}

void SaveFile::CreateEmpty() const { Files().WriteWritable(name, {}); }

}  // namespace tavin
