// PermanentStoreText: writes the saved text of a PermanentStore straight into a string, with the
// same keys, order and number texts as the JSON object mapper (engine::json::ToText) but without
// building a document first, so the every-second autosave stays cheap on the main thread.
#pragma once

#include <string>

namespace Store {

class PermanentStore;

class PermanentStoreText {
 public:
  // The record's compact JSON text; identical to engine::json::ToText(store).
  static std::string Write(const PermanentStore& store);
};

}  // namespace Store
