// ItemBox: a box-shaped source object whose contents (the things shown on its top) can be hidden
// when other boxes are stacked on it, so a pile shows the contents of its top boxes only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ItemBox : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> boxContents;  // shown on top of the box

  // Each does nothing when the contents are already in that state.
  void ShowBoxContents();
  void HideBoxContents();
  bool IsShowingBoxContents() const { return _isShowingBoxContents; }

 private:
  void SetContentsActive(bool active);

  bool _isShowingBoxContents = true;  // the contents are shown (as the box is made)
};
