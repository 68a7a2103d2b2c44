#pragma once

#include "platform/errors/errore.h"

#include <map>
#include <vector>

namespace platform {


// A control array such as Da_Anagrafico(0..31): controls sharing a name, reached by their own
// indexes, which need not be contiguous.
template <class T>
class ControlArray {
 public:
  T& add(T& control) {
    items_[control.index()] = &control;
    return control;
  }
  // Error 340 for an index the array does not hold.
  T& operator()(int index) const {
    const auto it = items_.find(index);
    if (it == items_.end())
      throw Errore(platform::codici::ElementoMatriceControlliInesistente,
                   QStringLiteral("L'elemento %1 della matrice di controlli non esiste").arg(index));
    return *it->second;
  }
  bool contains(int index) const { return items_.count(index) != 0; }
  int size() const { return static_cast<int>(items_.size()); }
  // The indexes in ascending order.
  std::vector<int> indexes() const {
    std::vector<int> result;
    for (const auto& [index, control] : items_) result.push_back(index);
    return result;
  }

 private:
  std::map<int, T*> items_;
};

}  // namespace platform
