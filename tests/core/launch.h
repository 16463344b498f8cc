// A launch with the real tables read, an empty save folder, a clock that stands still and a Java part that
// notes its calls.
#pragma once

#include <gmock/gmock.h>

#include "core/host.h"
#include "core/tables.h"
#include "support/bare_engine.h"

namespace tavin {

class Launch : public testing::Test, private JavaPart {
 protected:
  Launch() { Relaunch(); }

  void Relaunch() {
    BeginLaunch({[this] { return now; }, this});
    for (auto read : {ReadOBJCSV, ReadNaturalCSV, ReadHUMANCSV, ReadLifeListCSV, ReadQuestCSV, ReadSecretCSV})
      read();
  }

  engine::BareEngine machine{TAVIN_ASSET_DIR};
  std::int64_t now = 1'709'622'489'000;
  std::vector<std::string> javaCalls;
  bool javaWorks = true;

 private:
  bool Call(const JavaCall& call) override {
    javaCalls.push_back(std::string(call.method) + (call.number ? " " + std::to_string(*call.number) : ""));
    return javaWorks;
  }
};

}  // namespace tavin
