// The desktop's stand-in for the Java part: it never signs in, and grants any pack without payment.
#pragma once

#include <optional>
#include <utility>

#include "core/java_part.h"

namespace tavin {

class FreeStore : public JavaPart {
 public:
  bool Call(const JavaCall& call) override {
    if (const std::optional<int> pack = PackBoughtBy(call)) m_order = pack;
    return true;
  }

  // Between steps: like a real store, it answers after the call has returned.
  void Deliver() {
    if (const std::optional<int> pack = std::exchange(m_order, {})) OnPurchaseSuccess(*pack);
  }

 private:
  std::optional<int> m_order;
};

}  // namespace tavin
