#include "stage/IdleGameController.h"

IdleGameController* IdleGameController::Instance() {
  return dynamic_cast<IdleGameController*>(IdleGameRegistry::Instance());
}
